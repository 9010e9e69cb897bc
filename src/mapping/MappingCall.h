// MappingCall.h - what an export hands the dispatcher: the session's strings, the
// host's identification of the aspect and the command's own values.
#pragma once

#include "platform/WinTypes.h"

#include <string>

struct NodeAttributes;

// Command codes of the dispatcher.
enum MappingCommand : int {
    CMD_CREATE = 0,
    CMD_DELETE = 1,
    CMD_OPEN = 2,
    CMD_PRINT = 3,
    CMD_DUPLICATE = 4,
    CMD_ATTACH = 5,
    CMD_CONVERT = 6,
    CMD_EXTRACT = 7,
    CMD_SPLIT = 8,
    CMD_UPDATE_PARAMETER = 9,
    CMD_GENERATE_DB = 10,
    CMD_LOCATE_CIRCUIT = 11,
    CMD_INITIALIZE = 12,
    CMD_CONCATENATE = 13,
    CMD_LOCK_UNLOCK = 14,
};

// Varnel aspect type numbers of the mapping records.
enum VarnelTypeNo : LONG {
    TYPE_PROJECT_DEFAULTS = 0,
    TYPE_NODE = 1,
    TYPE_CIRCUIT = 2,      // also DB sections
    TYPE_TYPE_CIRCUIT = 3, // also DB elements
};

// The dispatcher's parameters, in the order the exports give them.
struct MappingCall {
    int nMultiTarget = 0; // aspects of one multi-target host call; 0 for one aspect
    std::string strConnect;
    std::string strProject;
    std::string strEOName; // the host object's customer name, where the export has it
    LONG lAspTypeId = 0;
    LONG lAspInstId = 0;
    std::string strViewName;
    int nCommand = CMD_CREATE;
    std::string strProjectRoot;
    LONG lAspSrcId = 0;              // Duplicate in the same project: the source aspect
    std::string strAspInstDesc;      // "ASPINSTDESC" where the export reads it
    std::string strSrcProjectName;   // Duplicate from a library project
    std::string strSrcObjectName;    // … the Varnel object found in the library's map
    LONG lSrcTypeNo = 0;             // … its type number there
    NodeAttributes* pAttributes = nullptr; // Create only
};
