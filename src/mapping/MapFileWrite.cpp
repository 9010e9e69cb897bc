// MapFileWrite.cpp - writing the mapping records back to the project's mapping file,
// and the two changes made through it: a circuit's placement and a new aspect type.
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "mapping/VRNIMapping.h"

#include "common/Message.h"
#include "common/ResourceIds.h"

#include <optional>

namespace {

// The modes of UpdateMapRecord whose caller already holds the lock.
bool CallerHoldsLock(int mode) {
    return mode == 5 || mode == 6;
}

// Takes the exclusive sharing lock; while another client's lock forbids it, asks
// whether to try again. Nothing when the user gives up or when the file cannot be
// used for another reason, which is shown.
std::optional<platform::File> LockForWriting(const std::string& mapPath,
                                             mapfile::RetryQuestion& retry) {
    for (;;) {
        try {
            return mapfile::LockMapSharing(mapPath, platform::FileShare::exclusive);
        } catch (const CFileException& e) {
            if (mapfile::ReportFileError(e) || !retry.Ask()) {
                return std::nullopt;
            }
        }
    }
}

} // namespace

BOOL CVRNIMapping::WriteMapFile(BOOL bKeepLock) {
    // The list is about to differ from the file it was read from, unless it is stored,
    // and it may have changed since its index was made.
    m_MapFileHeld.reset();
    ForgetMapIndex();
    // A write that cannot be made is an abandoned change: the map stays as it was,
    // and a changer that meant to give the lock back does so, or nobody could
    // change the map again.
    const auto giveBackLock = [this, bKeepLock] {
        if (!bKeepLock) {
            mapfile::RemoveLockFile(m_szLockFileName);
            m_bHoldsMapLock = FALSE;
        }
    };
    if (!platform::FileExists(m_szFileName)) {
        giveBackLock();
        GErrorMessage(IDM_MAP_FILE_MISSING, MB_OK, m_szFileName.c_str());
        return FALSE;
    }
    mapfile::RetryQuestion retry(m_strHostTitle, IDM_MAP_FILE_LOCKED, m_szFileName, m_dwRetryPause);
    std::optional<platform::File> sharing = LockForWriting(m_szFileName, retry);
    if (!sharing) {
        giveBackLock();
        return FALSE;
    }
    const mapfile::StoreResult result = mapfile::StoreMapFile(m_szFileName, m_MapList);
    if (result == mapfile::StoreResult::stored) {
        // Still under the exclusive lock: the file there is the one just written.
        m_MapFileHeld = platform::GetFileIdentity(m_szFileName);
    }
    sharing.reset(); // the file is closed before anything is shown
    giveBackLock();
    switch (result) {
    case mapfile::StoreResult::stored:
        return TRUE;
    case mapfile::StoreResult::tooManyRecords:
        GErrorMessage(IDM_MAP_TOO_MANY_RECORDS, MB_OK, m_szFileName.c_str());
        return FALSE;
    case mapfile::StoreResult::failed:
        GErrorMessage(IDM_MAP_WRITE_FAILED, MB_OK, m_szFileName.c_str());
        return FALSE;
    }
    return FALSE;
}

BOOL CVRNIMapping::MapCanBeChanged() {
    if (!AwaitNoLockFile()) {
        return FALSE;
    }
    if (!platform::FileExists(m_szFileName)) {
        GErrorMessage(IDM_MAP_FILE_MISSING, MB_OK, m_szFileName.c_str());
        return FALSE;
    }
    mapfile::RetryQuestion retry(m_strHostTitle, IDM_MAP_FILE_LOCKED, m_szFileName, m_dwRetryPause);
    return LockForWriting(m_szFileName, retry) ? TRUE : FALSE;
}

BOOL CVRNIMapping::UpdateMapRecord(LONG lAspInstId, const std::string& strNodeName,
                                   const std::string& strPCProgItem,
                                   const std::string& strInstanceName, int nMode) {
    const bool holdsLock = CallerHoldsLock(nMode);
    if (!holdsLock && !ReadAgainMapFile(FALSE)) {
        return FALSE;
    }
    const auto record = FirstRecordOfInstance(lAspInstId);
    if (record == m_MapList.end()) {
        if (!holdsLock) {
            mapfile::RemoveLockFile(m_szLockFileName);
            m_bHoldsMapLock = FALSE;
        }
        return FALSE;
    }
    const auto found = m_MapList.erase(record, record); // the same place, to change
    auto placed = std::make_unique<CMapParam>(**found);
    placed->m_strNodeName = strNodeName;
    placed->m_strPCProgItem = strPCProgItem;
    placed->m_strInstanceName = strInstanceName;
    *found = std::move(placed);
    return WriteMapFile(holdsLock ? TRUE : FALSE);
}

BOOL CVRNIMapping::AddAspectTypeRecord(LONG lAspTypeId, LONG lAspTypeNo,
                                       const std::string& strName) {
    m_MapFileHeld.reset(); // stored without its sharing lock held afterwards: read again
    m_MapList.push_back(CMapParam::Unplaced(lAspTypeId, lAspTypeNo, 0, strName));

    // Project creation makes the file this way; nobody else can hold the new map, and
    // when the file cannot be written the caller reports it.
    const mapfile::StoreResult result = mapfile::LockAndStoreMapFile(m_szFileName, m_MapList);
    if (result == mapfile::StoreResult::stored) {
        return TRUE;
    }
    m_MapList.pop_back(); // the list keeps what the file holds
    if (result == mapfile::StoreResult::tooManyRecords) {
        GErrorMessage(IDM_MAP_TOO_MANY_RECORDS, MB_OK, m_szFileName.c_str());
    }
    return FALSE;
}
