// CircuitUsageList.cpp - the circuit usage list of a project: the circuits that are
// not located in a node, then node by node those that are, written from the mapping
// records and the host's data into CiStatus.txt and shown in the Varnel tool's editor.
#include "mapping/VRNIMapping.h"

#include "charts/QdlConnection.h"
#include "common/Message.h"
#include "common/ProjectFiles.h"
#include "common/ResourceIds.h"
#include "platform/AsciiText.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The name is fixed and the file is created anew on each run, so a project folder holds just the
// latest list.
constexpr const char* kListFile = "CiStatus.txt";
// One Varnel node name a line, kept by the Varnel tool as nodes come and go.
constexpr const char* kNodeListFile = "nodes.dat";
constexpr UINT kUsageListBox = MB_ICONEXCLAMATION;
constexpr const char* kEditorNotStarted = "Brennik Editor could not be started.";
// This number and the next are compared with a map record's m_lAspTypeNo: 2 picks circuit records,
// 1 node records. For circuits the number alone does not decide; the host's type id must match
// too.
constexpr LONG kCircuitTypeNo = 2;
constexpr LONG kNodeTypeNo = 1;

std::string ListHead(const std::string& project) {
    return "------------------------------------------------------------"
           "\nProject Name         :  " +
           project + "\nCreated              :  " + platform::LocalTimeText() +
           "\n------------------------------------------------------------"
           "\n---------------------  Circuit Usage List ------------------\n";
}

// A circuit of the list: an instance record of the host's Circuit aspect type.
bool IsCircuit(const CMapParam& record, LONG circuitTypeId) {
    return record.m_lAspTypeNo == kCircuitTypeNo && record.m_lAspInstId > 0 &&
           record.m_lAspTypeId == circuitTypeId;
}

// The node list names nodes in upper case; a circuit's node name may be in any case.
bool IsLocatedIn(const CMapParam& record, const std::string& nodeLine) {
    // Only the record's name is raised to upper case: a record with "Pc1" matches the line "PC1",
    // but a line "pc1" would match no record. Records without a node name are ruled out first, so
    // an empty line cannot collect them.
    return !IsNoNodeName(record.m_strNodeName) && UpperCase(record.m_strNodeName) == nodeLine;
}

// Shows the error itself, so a caller only has to pass FALSE on.
BOOL SearchCircuitTypeId(CTwConnection& host, LONG& circuitTypeId) {
    if (!host.SearchCirTypeId(circuitTypeId)) {
        GErrorMessage(IDM_ASPECT_TYPE_ID_NOT_SELECTED, MB_OK);
        return FALSE;
    }
    return TRUE;
}

// The object an aspect belongs to, by its customer identity, and the aspect's
// description.
struct HostAspect {
    std::string objectName;
    std::string description;
};

// Asks in two steps, because the prefix and relRefDes handed to the identity query come from the
// aspect query. The id is taken by value: its address goes to the host, and a map record's own id
// stays untouched. An empty result means the user has already seen the reason.
std::optional<HostAspect> ReadHostAspect(CTwConnection& host, LONG aspInstId) {
    HostAspect aspect;
    std::string prefix;
    std::string relRefDes;
    if (!host.GetAspectInstanceData(&aspInstId, prefix, relRefDes, aspect.description)) {
        GErrorMessage(IDM_NO_ASPECT_DATA, MB_OK);
        return std::nullopt;
    }
    std::string customerDescription;
    if (!host.GetEOCustomerIdentity(aspInstId, prefix, relRefDes, aspect.objectName,
                                    customerDescription)) {
        GErrorMessage(IDM_NO_CUSTOMER_ID, MB_OK);
        return std::nullopt;
    }
    return aspect;
}

// Begins with a line break and ends without one, so NodeLines can be joined directly. The caller
// adds the closing break, which leaves a blank line between entries.
std::string CircuitLines(const HostAspect& circuit, const CMapParam& record) {
    return "\nObject:                 " + circuit.objectName +
           "\nCircuitAspectDescr:     " + circuit.description +
           "\nCircuitFileNAme:        " + record.m_strName;
}

// The program item comes from the circuit's record, since it belongs to the placement; the file
// name comes from the node's own record.
std::string NodeLines(const HostAspect& node, const CMapParam& nodeRecord,
                      const CMapParam& circuitRecord) {
    return "\nNode Object:            " + node.objectName +
           "\nNodeAspectDescr:        " + node.description +
           "\nNodeFileNAme:           " + nodeRecord.m_strName +
           "\nPCProgItemDesign:       " + circuitRecord.m_strPCProgItem;
}

// The instance record of the node named `nodeName`.
const CMapParam* FindNodeRecord(const CMapList& list, const std::string& nodeName) {
    // The first match wins. The returned pointer still belongs to the list and is valid only while
    // that record stays in it.
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) {
        return record->m_lAspTypeNo == kNodeTypeNo && record->m_lAspInstId > 0 &&
               platform::EqualNoCase(record->m_strName, nodeName);
    });
    return found == list.end() ? nullptr : found->get();
}

void WriteText(platform::File& file, const std::string& text) {
    file.Write(text.data(), text.size());
}

} // namespace

// Works on m_MapList as it stands and does not read the map again. The two parts are independent:
// if one fails, a box reports it and the list is still finished and shown. FALSE comes back only
// when the list file cannot be opened or the editor does not start.
BOOL CVRNIMapping::WriteCircuitUsageList(const std::string& project, const std::string& root, LONG,
                                         const std::string&, LONG, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) {
    const std::string path = ProjectFolder(root, project) + "\\" + kListFile;
    // Opening reports failure by an exception; the optional lets the file be made inside the try
    // block and used after it.
    std::optional<platform::File> file;
    try {
        file.emplace(path, platform::FileAccess::write, platform::FileShare::denyNone,
                     platform::FileCreation::createAlways);
    } catch (const CFileException&) {
        SessionBox("Unable open file " + path + ".dat ", kUsageListBox);
        return FALSE;
    }
    WriteText(*file, ListHead(project));
    if (!ListCircuitsNotLocated(*file)) {
        SessionBox("GetCircuitNoLocate was not successfully", kUsageListBox);
    }
    if (!ListLocatedCircuits(project, root, *file)) {
        SessionBox("GetCircuitLocateInNode was not successfully", kUsageListBox);
    }
    // Closed before the editor is started, so that it finds the complete text.
    file->Close();
    if (!m_IProjectAdmin.ShowFile(path)) {
        SessionBox(kEditorNotStarted, kUsageListBox);
        return FALSE;
    }
    return TRUE;
}

BOOL CVRNIMapping::ListCircuitsNotLocated(platform::File& file) {
    LONG circuitTypeId = 0;
    if (!SearchCircuitTypeId(m_Host, circuitTypeId)) {
        return FALSE;
    }
    for (const auto& record : m_MapList) {
        // Circuits with a node name are left to the second part.
        if (!IsCircuit(*record, circuitTypeId) || !IsNoNodeName(record->m_strNodeName)) {
            continue;
        }
        // A failed host query ends this part; entries written before it stay in the file.
        const std::optional<HostAspect> circuit = ReadHostAspect(m_Host, record->m_lAspInstId);
        if (!circuit) {
            return FALSE;
        }
        WriteText(file, CircuitLines(*circuit, *record) + "\n");
    }
    return TRUE;
}

BOOL CVRNIMapping::ListLocatedCircuits(const std::string& project, const std::string& root,
                                       platform::File& file) {
    const std::string path = ProjectFolder(root, project) + "\\" + kNodeListFile;
    // A missing node list gets its own box and counts as success, so the caller adds no second
    // one. A list that exists but cannot be read returns FALSE.
    if (!platform::FileExists(path)) {
        SessionBox("File  " + path + " does not exist ", kUsageListBox);
        return TRUE;
    }
    std::vector<std::uint8_t> content;
    try {
        content = platform::ReadWholeFile(path);
    } catch (const CFileException&) {
        GErrorMessage(IDM_FILE_CANNOT_OPEN, MB_OK, path.c_str());
        return FALSE;
    }
    // The node list, not the map, sets which nodes appear and in what order. A node that fails is
    // reported and the next one is still tried.
    for (const std::string& node : platform::TextLines(content)) {
        if (!ListCircuitsOfNode(node, file)) {
            SessionBox("Can't find Node " + node + "  ", kUsageListBox);
        }
    }
    return TRUE;
}

BOOL CVRNIMapping::ListCircuitsOfNode(const std::string& nodeName, platform::File& file) {
    // The host is asked only for a node that has circuits: most lines of a large
    // project's node list name none.
    std::vector<const CMapParam*> located;
    for (const auto& record : m_MapList) {
        if (record->m_lAspTypeNo == kCircuitTypeNo && record->m_lAspInstId > 0 &&
            IsLocatedIn(*record, nodeName)) {
            // These pointers refer into m_MapList, so the list must not be reloaded or changed
            // before the loop below is done.
            located.push_back(record.get());
        }
    }
    if (located.empty()) {
        return TRUE;
    }
    LONG circuitTypeId = 0;
    if (!SearchCircuitTypeId(m_Host, circuitTypeId)) {
        return FALSE;
    }
    for (const CMapParam* record : located) {
        // The collecting loop tested just the type number, which needs no host call; the type id
        // is checked here, once it is known.
        if (!IsCircuit(*record, circuitTypeId)) {
            continue;
        }
        const std::optional<HostAspect> circuit = ReadHostAspect(m_Host, record->m_lAspInstId);
        if (!circuit) {
            return FALSE;
        }
        // Looked up only after a circuit has passed the type test, so a node without a record of
        // its own is an error only if a circuit would be listed under it.
        const CMapParam* nodeRecord = FindNodeRecord(m_MapList, nodeName);
        if (nodeRecord == nullptr) {
            SessionBox("Cannot execute GetEobAspInstIDFromMap for NODE successfully",
                       kUsageListBox);
            return FALSE;
        }
        const std::optional<HostAspect> node = ReadHostAspect(m_Host, nodeRecord->m_lAspInstId);
        if (!node) {
            return FALSE;
        }
        // Written in one piece after both host queries have succeeded, so a failure leaves no half
        // entry in the list.
        WriteText(file,
                  CircuitLines(*circuit, *record) + NodeLines(*node, *nodeRecord, *record) + "\n");
    }
    return TRUE;
}
