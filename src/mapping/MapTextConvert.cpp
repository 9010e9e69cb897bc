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

#include <optional>

namespace {

const char* const kNoSourceFile = "\n mapping file does not exist ";
const char* const kCannotOpen = "Could not open file.";

// Opens a conversion's target before anything is written to it; a target that cannot
// be opened is reported and the conversion list emptied.
template <typename Target>
std::optional<Target> OpenTarget(const std::string& path, CMapList& list) {
    try {
        return std::optional<Target>(std::in_place, path);
    } catch (const CFileException&) {
        list.clear();
        AfxMessageBox(kCannotOpen);
        return std::nullopt;
    }
}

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
        const std::optional<platform::File> sharing = mapfile::LockMapForReading(m_szFileName);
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
    // Written beside and renamed over: a failed write leaves the old text file.
    std::optional<platform::FileReplacement> target =
        OpenTarget<platform::FileReplacement>(textPath, m_ConvertList);
    if (!target) {
        return FALSE;
    }
    AfxMessageBox("ConvertBinaryToText: I am before CArchive befor write txt");
    AfxMessageBox("ConvertBinaryToText: I am before SerializeText");
    CArchive ar(textPath);
    SerializeText(ar);
    m_ConvertList.clear();
    try {
        target->Write(ar.Bytes().data(), ar.Bytes().size());
        target->Commit();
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
    std::optional<mapfile::MapFileTarget> target =
        OpenTarget<mapfile::MapFileTarget>(m_szFileName, m_ConvertList);
    if (!target) {
        return FALSE;
    }
    AfxMessageBox("ConvertTextToBinary: I am before CArchive for write map");
    AfxMessageBox("ConvertTextToBinary: I am before Serialize");
    const mapfile::StoreResult result = target->Store(m_ConvertList);
    target.reset(); // the map's sharing lock goes before anything is shown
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
