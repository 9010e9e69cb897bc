// MapTextConvert.cpp - converting a project's mapping file into its text form beside
// it, and back. Neither conversion takes the lock file or touches m_MapList; both
// work on the conversion list, which is empty before and after.
#include "mapping/ArchiveString.h"
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "mapping/VRNIMapping.h"

#include "common/Log.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"

namespace {

const char* const kNoSourceFile = "\n mapping file does not exist ";
const char* const kCannotOpen = "Could not open file.";

void TraceConversion(const char* name, const std::string& project, const std::string& root) {
    const std::string text =
        std::string(name) + "\nProject name: " + project + "\nProj.Root : " + root;
    TraceMessage(text.c_str());
}

} // namespace

BOOL CVRNIMapping::ConvertBinaryToText(const std::string& strProject,
                                       const std::string& strProjectRoot) {
    TraceConversion("ConvertBinaryToText: ", strProject, strProjectRoot);
    m_szFileName = ProjectFilePath(strProjectRoot, strProject, ProjectFile::map);
    if (!platform::FileExists(m_szFileName)) {
        AfxMessageBox(kNoSourceFile);
        return FALSE;
    }
    std::vector<std::uint8_t> content;
    try {
        // The map is written whole by a rename; the deny-write lock only keeps a
        // writer from starting while it is read.
        platform::File sharing =
            mapfile::LockMapSharing(m_szFileName, platform::FileShare::denyWrite);
        content = platform::ReadWholeFile(m_szFileName);
    } catch (const CFileException&) {
        AfxMessageBox(kCannotOpen);
        return FALSE;
    }
    AfxMessageBox("ConvertBinaryToText: I am before CArchive befor read map");
    AfxMessageBox("ConvertBinaryToText: I am before Serialize");
    try {
        m_ConvertList = mapfile::ParseMapFile(m_szFileName, std::move(content));
    } catch (const CArchiveException& e) {
        GErrorMessage(IDM_MAP_NOT_IN_FORM, MB_OK, e.FileName().c_str());
        return FALSE;
    }

    const std::string textPath = ProjectFilePath(strProjectRoot, strProject, ProjectFile::text);
    AfxMessageBox("ConvertBinaryToText: I am before CArchive befor write txt");
    AfxMessageBox("ConvertBinaryToText: I am before SerializeText");
    CArchive ar(textPath);
    SerializeText(ar);
    m_ConvertList.clear();
    try {
        // Written beside and renamed over: a failed write leaves the old text file.
        platform::ReplaceFileContent(textPath, ar.Bytes().data(), ar.Bytes().size());
    } catch (const CFileException&) {
        AfxMessageBox(kCannotOpen);
        return FALSE;
    }
    return TRUE;
}

BOOL CVRNIMapping::ConvertTextToBinary(const std::string& strProject,
                                       const std::string& strProjectRoot) {
    TraceConversion("ConvertTextToBinary: ", strProject, strProjectRoot);
    const std::string textPath = ProjectFilePath(strProjectRoot, strProject, ProjectFile::text);
    if (!platform::FileExists(textPath)) {
        AfxMessageBox(kNoSourceFile);
        return FALSE;
    }
    std::vector<std::uint8_t> content;
    try {
        content = platform::ReadWholeFile(textPath);
    } catch (const CFileException&) {
        AfxMessageBox(kCannotOpen);
        return FALSE;
    }
    AfxMessageBox("ConvertTextToBinary: I am before CArchive for read txt");
    AfxMessageBox("ConvertTextToBinary: I am before SerializeText");
    try {
        CArchive ar(textPath, std::move(content));
        SerializeText(ar);
        ar.ExpectEnd();
    } catch (const CArchiveException& e) {
        m_ConvertList.clear();
        GErrorMessage(IDM_MAP_NOT_IN_FORM, MB_OK, e.FileName().c_str());
        return FALSE;
    }

    m_szFileName = ProjectFilePath(strProjectRoot, strProject, ProjectFile::map);
    AfxMessageBox("ConvertTextToBinary: I am before CArchive for write map");
    AfxMessageBox("ConvertTextToBinary: I am before Serialize");
    const mapfile::StoreResult result = mapfile::LockAndStoreMapFile(m_szFileName, m_ConvertList);
    m_ConvertList.clear();
    switch (result) {
    case mapfile::StoreResult::stored:
        return TRUE;
    case mapfile::StoreResult::tooManyRecords:
        GErrorMessage(IDM_MAP_TOO_MANY_RECORDS, MB_OK, m_szFileName.c_str());
        return FALSE;
    case mapfile::StoreResult::failed:
        AfxMessageBox(kCannotOpen);
        return FALSE;
    }
    return FALSE;
}
