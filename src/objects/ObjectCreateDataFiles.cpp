// ObjectCreateDataFiles.cpp - data files of imported objects.
#include "objects/ObjectCreateDataFiles.h"

#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "platform/File.h"

#include <array>

namespace {

// Brings an imported object's data files into the project in two phases. ListDataFileCopies only
// collects pairs of source and target paths and can still refuse; CopyDataFiles carries them out.
// ImportObject calls Varnel's import method between the two, so a refused list leaves no object
// behind. Nodes collect files by wildcard, while circuits and type circuits look for one file
// named after the object.
struct NodeDataPattern {
    const char* wildcard;
    const char* folder; // below the node's folder
};

// The order of the copies matters only for the trace a person reads.
constexpr std::array<NodeDataPattern, 5> kNodeDataPatterns{{
    {"*.AAX", "pcdata"},
    {"*.TIX", "pcdata"},
    {"*.BAX", "DBDATA"},
    {"*.TBX", "DBDATA"},
    {"*.CFX", "DBDATA"},
}};

std::string Resource(UINT id) {
    std::string text;
    return GLoadString(id, text);
}

BOOL ListNodeDataFiles(const std::string& strDataFolder, const std::string& strName,
                       const std::string& strProjectFolder, std::vector<DataFileCopy>& copies) {
    const std::string nodeFolder =
        strProjectFolder + "\\" + Resource(IDS_NODES_FOLDER) + "\\" + strName;
    for (const NodeDataPattern& pattern : kNodeDataPatterns) {
        for (const std::string& file :
             platform::FindFiles(strDataFolder + "\\" + pattern.wildcard)) {
            // The found name is appended to the target path below, so one that is not a plain file
            // name refuses the whole import. Pairs found before it stay in the list, which the
            // caller must not use after FALSE.
            if (!IsPlainFileName(file)) {
                GErrorMessage(IDM_DATA_FILE_LEAVES_FOLDER, MB_OK, file.c_str(), strName.c_str());
                return FALSE;
            }
            // For node "N1", "A.BAX" goes to nodes\N1\DBDATA\A.BAX below the project folder.
            copies.push_back(
                {strDataFolder + "\\" + file, nodeFolder + "\\" + pattern.folder + "\\" + file});
        }
    }
    return TRUE;
}

// A circuit's or type circuit's one file, named after the object.
void ListObjectFile(const std::string& strDataFolder, const std::string& strFile,
                    const std::string& strTargetFolder, std::vector<DataFileCopy>& copies) {
    const std::string from = strDataFolder + "\\" + strFile;
    // A missing file is no error: nothing is listed and the object is imported without it.
    if (platform::FileExists(from))
        copies.push_back({from, strTargetFolder + "\\" + strFile});
}

} // namespace

BOOL ListDataFileCopies(int nAspTypeNo, const std::string& strDataFolder,
                        const std::string& strName, const std::string& strProjectFolder,
                        std::vector<DataFileCopy>& copies) {
    // Emptied before the early returns, so an import without a data folder gets an empty list, not
    // a previous one.
    copies.clear();
    if (strDataFolder.empty())
        return TRUE;
    if (!platform::DirectoryExists(strDataFolder)) {
        GErrorMessage(IDM_DATA_FOLDER_MISSING, MB_OK, strDataFolder.c_str(), strName.c_str());
        return FALSE;
    }
    if (nAspTypeNo == 1)
        return ListNodeDataFiles(strDataFolder, strName, strProjectFolder, copies);
    // Every type other than 1 and 2 is treated as a type circuit; ImportObject passes only numbers
    // from the kinds table.
    const bool circuit = nAspTypeNo == 2;
    const std::string targetFolder =
        strProjectFolder + "\\" + Resource(IDS_NODES_FOLDER) + "\\" +
        (circuit ? Resource(IDS_CI_PROJECT) + "\\" + Resource(IDS_CI_DATA)
                 : Resource(IDS_TC_PROJECT) + "\\" + Resource(IDS_TC_DATA));
    ListObjectFile(strDataFolder, strName + (circuit ? ".CIS" : ".TCS"), targetFolder, copies);
    return TRUE;
}

void CopyDataFiles(const std::vector<DataFileCopy>& copies) {
    for (const DataFileCopy& copy : copies)
        platform::CopyFile(copy.strFrom, copy.strTo, false);
}
