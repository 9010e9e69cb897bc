// ResourceIds.h - ids of the library's messages and resource strings.
//
// One name for each id; the texts are in the string table (StringTable.cpp).
#pragma once

#include "platform/WinTypes.h"

// The function-chart tool's connection and its failures.
inline constexpr UINT IDM_QDL_LOCKED = 20;           // "QDL is locked. Please try again later."
inline constexpr UINT IDM_ERROR_WRITING = 21;        // "Error writing \"%s\"."
inline constexpr UINT IDM_QDL_CODE = 106;            // "QDL Code: \"%d\"\n "
inline constexpr UINT IDM_QDL_REASON = 107;          // "Reason: \"%s\"\n"
inline constexpr UINT IDM_QDL_LIST_FILE = 108;       // "See List File: \"%s\"\n"
inline constexpr UINT IDM_CONTINUE_QUESTION = 109;   // "Do you want to continue?"
inline constexpr UINT IDM_QDL_MONIKER_FAILED = 161;  // "Failed to start QDL with mode: ..."
inline constexpr UINT IDM_NO_QDL_VERSION = 189;      // "It is no QDL Version in <object>.ini file."
inline constexpr UINT IDM_QDL_NOT_STARTED = 197;     // "Quendal version %s could not be started.\n"
inline constexpr UINT IDM_QDL_WRONG_VERSION = 198;   // "QDL version is wrong.\nPlease check ..."
inline constexpr UINT IDM_QDL_LOCKED_BY_OTHER = 199; // "QDL is locked by another user.\n..."
inline constexpr UINT IDM_QDL_EXIT_OTHERS = 205;     // "... except the one that is needed ..."
inline constexpr UINT IDM_INSPECT_LIST_FILE = 217;   // "Do you want to inspect the list file?"
inline constexpr UINT IDS_QDL_INI = 1007;            // "qdl.ini"
inline constexpr UINT IDS_AUTOMATION_SECTION = 2016; // "Automation"
inline constexpr UINT IDS_OBJECT_DIR_KEY = 2017;     // "ObjectDir"
inline constexpr UINT IDS_OBJECT_INI_KEY = 2018;     // "ObjectIniFileName"
inline constexpr UINT IDS_QDL_MODE_KEY = 2019;       // "QDLMode"
inline constexpr UINT IDS_NODE_MODE = 2040;          // "N"
inline constexpr UINT IDS_CIRCUIT_MODE = 2041;       // "CI"
inline constexpr UINT IDS_QDL_WINDOW = 2058;         // "Quendal"
inline constexpr UINT IDS_SPECIFICATION_SECTION = 2114; // "Specification"
inline constexpr UINT IDS_QDL_VERSION_KEY = 2115;       // "QDLVersion"
inline constexpr UINT IDS_NODE_TITLE = 0xE00E;          // " - Node: "
inline constexpr UINT IDS_CIRCUIT_TITLE = 0xE00F;       // " - Circuit: "
inline constexpr UINT IDS_TYPE_CIRCUIT_TITLE = 0xE010;  // " - Type Circuit: "

// Views: opening them.
inline constexpr UINT IDM_VIEW_NOT_FOUND = 6;           // "View name  \"%s\" could not be found."
inline constexpr UINT IDM_DROP_NOT_REGISTERED = 36;     // "Drop handler could not be registered."
inline constexpr UINT IDM_NODE_CHART_NOT_OPENED = 40;   // "View  Node Function Chart could not ..."
inline constexpr UINT IDM_CIRCUIT_NOT_IN_NODE = 44;     // "This Circuit aspect is not used in ..."
inline constexpr UINT IDM_CHART_NOT_OPENED = 45;        // "View  Function Chart could not be ..."
inline constexpr UINT IDM_SUMMARY_FORM_NOT_OPENED = 46; // "View  Summary Form could not be ..."
inline constexpr UINT IDM_SOURCE_TEXT_NOT_OPENED = 47;  // "View  Source Text could not be ..."
inline constexpr UINT IDM_QDL_NOT_RUNNING = 117;        // "QDL is not started. Start QDL and ..."
inline constexpr UINT IDM_TYPE_CIRCUIT_NOT_LOCAL = 142; // "Command not possible.  Type circuit ..."
inline constexpr UINT IDS_SUMMARY_FORM_VIEW = 2020;     // "SUMMARY_FORM"
inline constexpr UINT IDS_SOURCE_TEXT_VIEW = 2021;      // "SOURCE_TEXT"
inline constexpr UINT IDS_NOTES_TEXT_VIEW = 2023;       // "NOTES_TEXT"
inline constexpr UINT IDS_NODE_STRUCTURE_CHART_VIEW = 2024; // "NODE_STRUCTURE_FUNCTION_CHART"
inline constexpr UINT IDS_ONLINE_VIEW = 2025;               // "ONLINE"
inline constexpr UINT IDS_COMMUNICATION_VIEW = 2026;        // "COMMUNICATION_CONFIGURATION"
inline constexpr UINT IDS_FUNCTION_CHART_VIEW = 2027;       // "FUNCTION_CHART"
inline constexpr UINT IDS_CIRCUIT_USAGE_LIST_VIEW = 2117;   // "CIRCUIT_USAGE_LIST"

// Views: printing them.
inline constexpr UINT IDM_NODE_LIST_NOT_PRINTED = 3;         // "Node List could not be printed."
inline constexpr UINT IDM_CIRCUIT_LIST_NOT_PRINTED = 4;      // "Circuit List  could not be ..."
inline constexpr UINT IDM_TYPE_CIRCUIT_LIST_NOT_PRINTED = 5; // "Type Circuit List  could not ..."
inline constexpr UINT IDM_NODE_DOCUMENTS_NOT_PRINTED = 8;    // "View Documents for node could ..."
inline constexpr UINT IDM_STRUCTURE_DOCUMENTS_NOT_PRINTED =
    9; // "View  Node Structure Documents ..."
inline constexpr UINT IDM_CIRCUIT_DOCUMENTS_NOT_PRINTED = 10; // "View Documents for circuit ..."
inline constexpr UINT IDM_TYPE_CIRCUIT_DOCUMENTS_NOT_PRINTED = 11; // "... for type circuit ..."
inline constexpr UINT IDM_QDL_PRINT_IN_TOOL =
    19;                                       // "QDL is started already. Please use File/Print ..."
inline constexpr UINT IDM_QDL_EXIT_ALL = 204; // "QDL is started already. \nPlease exit all ..."
inline constexpr UINT IDS_NODE_LIST_VIEW = 2007;                // "NODE_LIST"
inline constexpr UINT IDS_CIRCUIT_LIST_VIEW = 2008;             // "CIRCUIT_LIST"
inline constexpr UINT IDS_TYPE_CIRCUIT_LIST_VIEW = 2009;        // "TYPE_CIRCUIT_LIST"
inline constexpr UINT IDS_DOCUMENTS_VIEW = 2010;                // "DOCUMENTS"
inline constexpr UINT IDS_NODE_STRUCTURE_DOCUMENTS_VIEW = 2013; // "NODE_STRUCTURE_DOCUMENTS"

// Project delete and import.
inline constexpr UINT IDM_DELETE_OPTION_SET = 132;   // "Delete option for nodes or circuits ..."
inline constexpr UINT IDM_DELETE_ALL_QUESTION = 133; // "Do you really want to delete all ..."
inline constexpr UINT IDM_PROJECT_NOT_DELETED = 134; // "VRN project could not be deleted."
inline constexpr UINT IDM_IMPORT_MAP_MISSING = 135;  // "May be that the VRN tool was not ..."
