// MapFileRead.cpp - reloading the mapping records from the project's mapping file, to
// read them or, under the lock file, to change them.
#include "mapping/ArchiveString.h"
#include "mapping/MapFileContent.h"
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "mapping/VRNIMapping.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Environment.h"

#include <optional>

namespace {

// The map, taken while its sharing lock is held; the lock stays with `sharing` until
// it is dropped. A reader that may not open the companion file reads without the
// lock. `content` is nothing when the file is the one the list already holds.
struct LockedMap {
    std::optional<platform::File> sharing;
    std::optional<platform::FileIdentity> identity;
    std::optional<std::vector<std::uint8_t>> content;
};

// Takes the sharing lock and reads the map unless it is the file `held`; while
// another client's lock forbids it, asks whether to try again. Nothing when the user
// gives up or when the file cannot be used for another reason, which is shown.
std::optional<LockedMap> OpenMapFile(const std::string& mapPath, platform::FileShare share,
                                     const std::optional<platform::FileIdentity>& held,
                                     mapfile::RetryQuestion& retry) {
    for (;;) {
        try {
            LockedMap map;
            map.sharing =
                share == platform::FileShare::exclusive
                    ? std::optional<platform::File>(mapfile::LockMapSharing(mapPath, share))
                    : mapfile::LockMapForReading(mapPath);
            // The identity is taken before the content: a reader without the lock may
            // meet a newer file in between, and then only parses the next time again.
            map.identity = platform::GetFileIdentity(mapPath);
            if (!map.identity || map.identity != held) {
                map.content = platform::ReadWholeFile(mapPath);
            }
            return map;
        } catch (const CFileException& e) {
            if (mapfile::ReportFileError(e) || !retry.Ask()) {
                return std::nullopt;
            }
        }
    }
}

} // namespace

void CVRNIMapping::ReplaceMapList(std::vector<std::uint8_t> content,
                                  const std::optional<platform::FileIdentity>& identity) {
    m_MapFileHeld.reset();
    ForgetMapIndex();
    m_MapList.Defer(MapFileContent(m_szFileName, std::move(content)));
    m_MapFileHeld = identity;
}

BOOL CVRNIMapping::AwaitNoLockFile() {
    mapfile::RetryQuestion retry(m_strHostTitle, IDM_LOCK_FILE_EXISTS, m_szFileName,
                                 m_dwRetryPause);
    // A lock whose holder is gone is offered once; declined, it is waited for as any
    // other.
    bool offered = false;
    while (platform::FileExists(m_szLockFileName)) {
        if (!offered) {
            offered = true;
            if (mapfile::OfferToTakeOverAbandonedLock(m_szFileName, m_szLockFileName,
                                                       m_strHostTitle)) {
                continue;
            }
        }
        if (!retry.Ask()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CVRNIMapping::Serialize(CArchive& ar) {
    SerializeMapList(ar, m_MapList);
}

BOOL CVRNIMapping::ReadAgainMapFile(BOOL bReadOnly) {
    TraceMessage("ReadAgainMapFile: ich bin IN ReadAgainMapFile");
    const bool changing = !bReadOnly;
    if (changing) {
        if (!AwaitNoLockFile()) {
            return FALSE;
        }
        TraceMessage("ReadAgainMapFile: ich bin vor GetStatus");
    }
    if (!platform::FileExists(m_szFileName)) {
        GErrorMessage(IDM_MAP_FILE_MISSING, MB_OK, m_szFileName.c_str());
        return FALSE;
    }
    mapfile::RetryQuestion retry(m_strHostTitle, IDM_MAP_FILE_LOCKED, m_szFileName, m_dwRetryPause);
    std::optional<LockedMap> map = OpenMapFile(
        m_szFileName, changing ? platform::FileShare::exclusive : platform::FileShare::denyWrite,
        m_MapFileHeld, retry);
    if (!map) {
        return FALSE;
    }
    if (changing) {
        // Two changers may both have found no lock file; only one of them gets the
        // exclusive open at a time, and it creates its lock file before it lets the
        // open go. So the later one, once it has the open, finds that lock file here
        // and gives up instead of both going on. Clients that wait a second between
        // the open and this look (m_dwLockRaceWait) hold the open all that time, and
        // no lock file can appear or go while any changer holds it: the look gives
        // the same answer with the wait as without, for them and for us. No wait is
        // needed where the exclusive open excludes, which the platform's sharing
        // modes promise on every system we build for.
        if (m_dwLockRaceWait != 0) {
            Sleep(m_dwLockRaceWait);
        }
        if (platform::FileExists(m_szLockFileName)) {
            return FALSE;
        }
        if (!mapfile::CreateLockFile(m_szLockFileName)) {
            GErrorMessage(IDM_LOCK_FILE_FAILED, MB_OK);
            return FALSE;
        }
        m_bHoldsMapLock = TRUE;
        // What writers killed before their rename left beside the map: under the
        // exclusive sharing lock no live writer has a temporary file there.
        mapfile::RemoveLeftoverTemporaryFiles(m_szFileName);
    }
    map->sharing.reset(); // the file is closed before anything is shown
    // The same file as last time holds the records the list holds: only its parsing
    // is skipped, the lock protocol above has run in full.
    if (map->content) {
        try {
            ReplaceMapList(std::move(*map->content), map->identity);
        } catch (const CArchiveException& e) {
            if (changing) {
                mapfile::RemoveLockFile(m_szLockFileName);
                m_bHoldsMapLock = FALSE;
            }
            GErrorMessage(IDM_MAP_NOT_IN_FORM, MB_OK, e.FileName().c_str());
            return FALSE;
        }
    }
    TraceMessage("ReadAgainMapFile: ich bin nach GetStatus");
    return TRUE;
}
