// ExportLine.cpp - one aspect's line of the export's CSV file, from the aspect's
// mapping record and the "Specification" section of its object's ini files.
#include "mapping/VRNIMapping.h"

#include "common/ProjectFiles.h"
#include "export/CsvLine.h"
#include "export/ExportAspectTypes.h"
#include "platform/Profile.h"

#include <array>
#include <tuple>

namespace {

constexpr DWORD kValueSize = 1024;
constexpr const char* kObjectValuesSection = "Specification";
// What a type circuit without its own node type is made for.
constexpr const char* kDefaultNodeType = "RK 820 with SW ZT19-MOR63*";
constexpr const char* kDefaultNodeTypeVersion = " 4.0";

// The key's value; FALSE when no characters were read.
BOOL ReadObjectValue(const std::string& iniFile, const char* key, std::string& value) {
    if (iniFile.empty()) {
        return FALSE;
    }
    std::array<char, kValueSize> buffer{};
    if (GetPrivateProfileStringA(kObjectValuesSection, key, "", buffer.data(), kValueSize,
                                 iniFile.c_str()) == 0) {
        return FALSE;
    }
    value = buffer.data();
    return TRUE;
}

std::string AddressKeyError(const std::string& iniFile) {
    return "Cannot read Address-key from ini-file '" + iniFile + "'!";
}

// The text before the second comma of the node's "Address" (net, node, station).
BOOL ReadNetNode(const std::string& iniFile, std::string& netNode, std::string& error) {
    std::string address;
    if (!ReadObjectValue(iniFile, "Address", address)) {
        error = AddressKeyError(iniFile);
        return FALSE;
    }
    const std::size_t first = address.find(',');
    const std::size_t second = first == std::string::npos ? first : address.find(',', first + 1);
    if (second == std::string::npos) {
        error = "Cannot read net and node information from ini-file '" + iniFile + "'!";
        return FALSE;
    }
    netNode = address.substr(0, second);
    return TRUE;
}

// The node type followed by its version; a type circuit without them is one of
// the default node type.
BOOL ReadNodeType(const std::string& iniFile, bool typeCircuit, std::string& nodeType,
                  std::string& error) {
    std::string type;
    std::string version;
    for (auto [key, value, fallback] :
         {std::tuple{"NodeType", &type, kDefaultNodeType},
          std::tuple{"NodeTypeVers", &version, kDefaultNodeTypeVersion}}) {
        if (ReadObjectValue(iniFile, key, *value)) {
            continue;
        }
        if (!typeCircuit) {
            error = AddressKeyError(iniFile);
            return FALSE;
        }
        *value = fallback;
    }
    nodeType = type + version;
    return TRUE;
}

} // namespace

BOOL CVRNIMapping::FindAspInstRecord(LONG lAspInstId, std::string& strName,
                                     std::string& strNodeName, std::string& strPCProgItem,
                                     std::string& strInstanceName) const {
    // Records that no aspect is bound to (the version and aspect-type records carry 0)
    // never stand for an exported aspect.
    if (lAspInstId < 1) {
        return FALSE;
    }
    const auto found = FirstRecordOfInstance(lAspInstId);
    if (found == m_MapList.end()) {
        return FALSE;
    }
    const CMapParam& record = **found;
    strName = record.m_strName;
    strNodeName = record.m_strNodeName;
    strPCProgItem = record.m_strPCProgItem;
    strInstanceName = record.m_strInstanceName;
    return TRUE;
}

BOOL CVRNIMapping::MakeExportLine(const std::string& strAspTypePres, std::string& strLine,
                                  std::string& strObjectName, std::string& strEOName,
                                  std::string& strEONameCategory, std::string& strAspDescription,
                                  LONG /*lNumber*/, LONG lAspInstId, ExportErrors& errors,
                                  int& nErrorCount) {
    const auto fail = [&](const std::string& error) {
        errors.push_back(error);
        ++nErrorCount;
        return FALSE;
    };
    std::string name;
    std::string nodeName;
    std::string progItem;
    std::string instanceName;
    // The name becomes part of paths in the project: one that is not a plain file name
    // names no object of it.
    if (!FindAspInstRecord(lAspInstId, name, nodeName, progItem, instanceName) || name.empty() ||
        !IsPlainFileName(name)) {
        return fail("Cannot export aspect '" + strAspDescription +
                    "'! VRN object name cannot be find out.");
    }
    const ExportAspectType* type = FindExportAspectType(strAspTypePres);
    const std::string iniFile =
        type ? ExportObjectIniFile(*type, m_strProjectRoot, m_strProject, name) : std::string();
    const bool isNode = type && type->kind == ExportKind::node;
    const bool isProject = type && type->kind == ExportKind::project;
    const bool isTypeCircuit = type && type->kind == ExportKind::typeCircuit;

    std::string error;
    std::string netNode;
    if (isNode && !ReadNetNode(iniFile, netNode, error)) {
        return fail(error);
    }
    std::string nodeType;
    if (!isProject && !ReadNodeType(iniFile, isTypeCircuit, nodeType, error)) {
        return fail(error);
    }

    std::string aspTypePres = strAspTypePres;
    strObjectName = name;
    for (std::string* value : {&strEOName, &strEONameCategory, &aspTypePres, &strAspDescription,
                               &name, &netNode, &nodeType, &nodeName, &progItem, &instanceName}) {
        QuoteCsvField(*value);
    }
    CsvColumns columns;
    columns[0] = strEOName;
    columns[1] = strEONameCategory;
    columns[3] = "EOVRN";
    columns[4] = aspTypePres;
    columns[6] = strAspDescription;
    columns[10] = ".\\";
    columns[11] = "EXPORT";
    columns[12] = name;
    columns[13] = netNode;
    columns[14] = nodeType;
    columns[35] = nodeName;
    columns[36] = progItem;
    columns[37] = instanceName;
    strLine = JoinCsvColumns(columns);
    return TRUE;
}
