// ObjectCreateCall.h - the working values of one call of the create worker, and
// what differs between the kinds of objects it makes (nodes, circuits, type
// circuits).
#pragma once

#include "clients/ProjectAdmin.h"
#include "common/EOOptions.h"
#include "common/ResourceId.h"
#include "objects/NodeAttributes.h"
#include "platform/WinTypes.h"

#include <string>
#include <utility>

struct ObjectKind {
    int nAspTypeNo;
    const char* kindWord;       // in messages: "node", "circuit", "type circuit"
    const char* generatedTrace; // trace label of a generated name
    UINT (CEOOptions::*generateOption)() const;
    BOOL(ProjectAdmin::*create)
    (const std::string& project, const std::string& root, const std::string& name);
    ResourceId<> idCreateFailed;                  // the import method failed
    ResourceId<MessageArg::text> idAlreadyExists; // the new name is mapped already
};

// The kind of type number 1 to 3; nullptr for any other.
const ObjectKind* FindObjectKind(int nAspTypeNo);

struct ObjectCreateCall {
    ObjectCreateCall(std::string project, std::string root, std::string eoName,
                     std::string aspInstDescr, int aspTypeNo, const NodeAttributes& values)
        : strProject(std::move(project)), strProjectRoot(std::move(root)),
          strEOName(std::move(eoName)), strAspInstDescr(std::move(aspInstDescr)),
          nAspTypeNo(aspTypeNo), attributes(values) {}

    std::string strProject;
    std::string strProjectRoot;
    std::string strEOName;
    std::string strAspInstDescr;
    int nAspTypeNo = 0;
    const NodeAttributes& attributes;
    CEOOptions options;
    // "Data5" is "EXPORT": the object comes back from the project's help project.
    bool bReimport = false;
    // The root of the help project: "Data4" without its last two levels.
    std::string strExportRoot;

    const std::string& Name() const { return attributes[ATTR_NAME]; }
    const std::string& DataFolder() const { return attributes[ATTR_DATA4]; }
};
