// VarnelObjects.cpp - making, copying, deleting and locking nodes, circuits and
// type circuits in the project tree.
#include "VarnelFailure.h"
#include "VarnelNodeList.h"
#include "VarnelProfile.h"
#include "VarnelRequests.h"
#include "VarnelStore.h"

#include "chart/ChartFile.h"
#include "chart/ChartPaths.h"
#include "platform/AsciiText.h"
#include "platform/File.h"

#include <algorithm>
#include <cctype>

namespace varnel {
namespace {

constexpr const char* kValuesSection = "Specification";
constexpr const char* kAdministration = "Administration";

void Set(ObjectValues& objectValues, const std::string& key, const std::string& value) {
    for (auto& [k, v] : objectValues) {
        if (k == key) {
            v = value;
            return;
        }
    }
    objectValues.emplace_back(key, value);
}

// "RK 820 with SW 4.0" is a node type followed by its version; the version keeps
// its leading blank, as the node type and its version are read back joined.
std::pair<std::string, std::string> SplitNodeType(const std::string& nodeType) {
    const std::size_t blank = nodeType.rfind(' ');
    if (blank == std::string::npos || blank + 1 == nodeType.size()) {
        return {nodeType, {}};
    }
    const std::string last = nodeType.substr(blank + 1);
    const bool isVersion = std::isdigit(static_cast<unsigned char>(last.front())) &&
                           last.find_first_not_of("0123456789.") == std::string::npos;
    return isVersion ? std::pair{nodeType.substr(0, blank), nodeType.substr(blank)}
                     : std::pair{nodeType, std::string()};
}

std::vector<std::string> ImportKeys(ObjectKind kind) {
    std::vector<std::string> keys;
    if (kind == ObjectKind::node) {
        keys = {"NetNode", "BusStation", "RNetRNode", "Position"};
    }
    for (const char* key : {"QDLVersion", "NodeType", "Comment"}) {
        keys.emplace_back(key);
    }
    for (int i = 1; i <= 15; ++i) {
        keys.push_back("Option" + std::to_string(i));
    }
    return keys;
}

// The files of an object that are not in a folder of its own (circuits, type
// circuits): every file of the kind's folder named after the object.
std::vector<std::string> ObjectFiles(const ProjectTree& tree, ObjectKind kind,
                                     const std::string& name) {
    return platform::FindFiles(tree.ObjectDir(kind, name) + "\\" + name + ".*");
}

std::string Renamed(const std::string& file, const std::string& from, const std::string& to) {
    const std::size_t dot = file.rfind('.');
    const std::string stem = file.substr(0, dot);
    return platform::EqualNoCase(stem, from)
               ? to + (dot == std::string::npos ? "" : file.substr(dot))
               : file;
}

void CopyOne(const std::string& from, const std::string& to) {
    SpendDiskWrite(to);
    if (!platform::CopyFile(from, to, true)) {
        throw VarnelFailure(fileFailure, "cannot copy " + from + " to " + to);
    }
}

void MakeDirectory(const std::string& path) {
    SpendDiskWrite(path);
    if (!platform::CreateDirectories(path)) {
        throw VarnelFailure(fileFailure, "cannot create the folder " + path);
    }
}

// A node folder with everything in it; the files named after the node are renamed
// after the copy (only at the top: data files keep their names).
void CopyFolder(const std::string& from, const std::string& to, const std::string& fromName,
                const std::string& toName) {
    MakeDirectory(to);
    for (const std::string& entry : platform::FindFiles(from + "\\*")) {
        if (entry == "." || entry == "..") {
            continue;
        }
        const std::string source = from + "\\" + entry;
        if (platform::DirectoryExists(source)) {
            CopyFolder(source, to + "\\" + entry, {}, {});
        } else {
            CopyOne(source,
                    to + "\\" + (fromName.empty() ? entry : Renamed(entry, fromName, toName)));
        }
    }
}

void RemoveObject(const ProjectTree& tree, ObjectKind kind, const std::string& name) {
    bool removed = true;
    if (kind == ObjectKind::node) {
        removed = platform::RemoveDirectoryTree(tree.NodeDir(name));
    } else {
        for (const std::string& file : ObjectFiles(tree, kind, name)) {
            removed = platform::DeleteFile(tree.ObjectDir(kind, name) + "\\" + file) && removed;
        }
    }
    if (!removed) {
        throw VarnelFailure(fileFailure,
                            std::string("cannot delete ") + KindWord(kind) + " " + name);
    }
}

// Runs the making of an object; when it fails, what was made goes again.
template <typename Make>
void MakeWhole(const ProjectTree& tree, ObjectKind kind, const std::string& name, Make make) {
    try {
        make();
    } catch (...) {
        try {
            RemoveObject(tree, kind, name);
        } catch (const VarnelFailure&) {
            // The first failure is the one to report.
        }
        throw;
    }
}

// An object is there as long as its ini file is. Files of the name without it are
// what an operation left that was cut short (the process killed while it made or
// deleted the object): they go before the object is made anew.
void RequireFree(const ProjectTree& tree, ObjectKind kind, const std::string& name) {
    CheckName(name, KindWord(kind));
    tree.RequireExists();
    if (tree.HasObject(kind, name)) {
        throw VarnelFailure(objectExists, std::string(KindWord(kind)) + " " + name + " exists");
    }
    if (kind != ObjectKind::node || platform::FileExists(tree.NodeDir(name))) {
        RemoveObject(tree, kind, name);
    }
}

void WriteEmptyFile(const std::string& path) {
    SpendDiskWrite(path);
    platform::ReplaceFileContent(path, "", 0);
}

// The chart files Quendal opens for an object: a node's or circuit's function
// chart, a type circuit's chart and its definition. Only files that are missing
// are written, so a copy keeps the charts it brought along.
void WriteInitialCharts(const ProjectTree& tree, ObjectKind kind, const std::string& name) {
    const auto write = [](const std::string& path, quendal::ChartKind chartKind) {
        if (!platform::FileExists(path)) {
            SpendDiskWrite(path);
            quendal::WriteChartFile(path, quendal::EmptyChart(chartKind));
        }
    };
    switch (kind) {
    case ObjectKind::node:
        write(quendal::ChartFile(tree.Root(), tree.Project(), quendal::ChartKind::node, name),
              quendal::ChartKind::node);
        break;
    case ObjectKind::circuit:
        write(quendal::ChartFile(tree.Root(), tree.Project(), quendal::ChartKind::circuit, name),
              quendal::ChartKind::circuit);
        break;
    case ObjectKind::typeCircuit:
        write(
            quendal::ChartFile(tree.Root(), tree.Project(), quendal::ChartKind::typeCircuit, name),
            quendal::ChartKind::typeCircuit);
        write(quendal::TypeCircuitFile(tree.Root(), tree.Project(), name),
              quendal::ChartKind::typeCircuit);
        break;
    }
}

} // namespace

ObjectValues DefaultObjectValues(ObjectKind kind) {
    ObjectValues objectValues{{"QDLVersion", "4.6/0"},
                              {"NodeType", "RK 820 with SW ZT19-MOR63*"},
                              {"NodeTypeVers", " 4.0"}};
    if (kind == ObjectKind::node) {
        objectValues.emplace_back("Address", "1,1,1");
    }
    return objectValues;
}

ObjectValues ImportedObjectValues(ObjectKind kind, const std::vector<std::string>& values) {
    const std::vector<std::string> keys = ImportKeys(kind);
    ObjectValues objectValues = DefaultObjectValues(kind);
    std::string netNode;
    std::string busStation;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const std::string& key = keys[i];
        const std::string& value = values[i];
        if (key == "QDLVersion" || key == "NodeType") {
            // An empty tool version or node type would leave an object no tool can open.
            if (value.empty()) {
                continue;
            }
            if (key == "NodeType") {
                const auto [type, version] = SplitNodeType(value);
                Set(objectValues, "NodeType", type);
                if (!version.empty()) {
                    Set(objectValues, "NodeTypeVers", version);
                }
                continue;
            }
        }
        netNode = key == "NetNode" ? value : netNode;
        busStation = key == "BusStation" ? value : busStation;
        Set(objectValues, key, value);
    }
    if (!netNode.empty()) {
        Set(objectValues, "Address", netNode + "," + (busStation.empty() ? "0" : busStation));
    }
    return objectValues;
}

void CreateObject(const ProjectTree& tree, ObjectKind kind, const std::string& name,
                  const ObjectValues& objectValues) {
    if (kind == ObjectKind::typeCircuit) {
        CheckName(name, KindWord(kind));
        tree.RequireExists();
        if (tree.HasObject(kind, name)) {
            return; // shared: it stays as it is
        }
    }
    RequireFree(tree, kind, name);
    MakeWhole(tree, kind, name, [&] {
        const std::string dir = tree.ObjectDir(kind, name);
        MakeDirectory(dir);
        const std::string ini = tree.ObjectIni(kind, name);
        for (const auto& [key, value] : objectValues) {
            WriteProfileValue(ini, kValuesSection, key, value);
        }
        WriteInitialCharts(tree, kind, name);
        if (kind == ObjectKind::node) {
            MakeDirectory(dir + "\\pcdata");
            MakeDirectory(dir + "\\DBDATA");
        } else if (kind == ObjectKind::circuit) {
            WriteEmptyFile(dir + "\\" + name + ".CIS");
        }
        if (kind == ObjectKind::node) {
            AddToNodeList(tree, name);
        }
    });
}

void CopyObject(const ProjectTree& source, const std::string& sourceName, const ProjectTree& target,
                const std::string& targetName, ObjectKind kind) {
    source.RequireObject(kind, sourceName);
    RequireFree(target, kind, targetName);
    MakeWhole(target, kind, targetName, [&] {
        if (kind == ObjectKind::node) {
            CopyFolder(source.NodeDir(sourceName), target.NodeDir(targetName), sourceName,
                       targetName);
            return;
        }
        const std::string from = source.ObjectDir(kind, sourceName);
        const std::string to = target.ObjectDir(kind, targetName);
        MakeDirectory(to);
        for (const std::string& file : ObjectFiles(source, kind, sourceName)) {
            CopyOne(from + "\\" + file, to + "\\" + Renamed(file, sourceName, targetName));
        }
    });
    MakeWhole(target, kind, targetName, [&] {
        WriteInitialCharts(target, kind, targetName);
        if (kind == ObjectKind::node) {
            AddToNodeList(target, targetName);
        }
    });
}

void DeleteObject(const ProjectTree& tree, ObjectKind kind, const std::string& name) {
    tree.RequireObject(kind, name);
    RemoveObject(tree, kind, name);
    if (kind == ObjectKind::node) {
        RemoveFromNodeList(tree, name);
    }
}

bool LockUnlock(const ProjectTree& tree, ObjectKind kind, const std::string& name) {
    tree.RequireObject(kind, name);
    const std::string ini = tree.ObjectIni(kind, name);
    const bool locked = ReadProfileValue(ini, kAdministration, "Locked") != "1";
    WriteProfileValue(ini, kAdministration, "Locked", locked ? "1" : "0");
    return locked;
}

void RecordNodeOperation(const ProjectTree& tree, const std::string& node,
                         const std::string& operation) {
    tree.RequireObject(ObjectKind::node, node);
    const std::string ini = tree.ObjectIni(ObjectKind::node, node);
    WriteProfileValue(ini, kAdministration, "LastOperation", operation);
    if (operation == "Convert") {
        WriteProfileValue(ini, kValuesSection, "VRNVersion", kVarnelVersion);
    }
}

} // namespace varnel
