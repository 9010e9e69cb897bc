// SuiteResourceIds.h - ids of the string resources that name the suite's files,
// sections, keys and variables, and of the messages the support code shows.
#pragma once

#include "platform/WinTypes.h"

inline constexpr UINT IDS_VRN_INI = 1001;             // "vrn.ini"
inline constexpr UINT IDS_ENV_DEFAULT_DIR = 1002;     // "c:\tessarenv"
inline constexpr UINT IDS_LOG_FILE = 1020;            // "parqdl.log"
inline constexpr UINT IDS_EOPROD_INI = 1024;          // "eoprod.ini"
inline constexpr UINT IDS_VRN_MESSAGE_SECTION = 2001; // "SetVrnMessage"
inline constexpr UINT IDS_TRACE_SWITCH = 2002;        // "SetVrnMsg"
inline constexpr UINT IDS_ENV_VARIABLE = 2003;        // "TESSARENV"
inline constexpr UINT IDS_TRACE_TITLE = 2034;         // "Varnel"
inline constexpr UINT IDS_LOG_SWITCH = 2105;          // "PrintLogfile"
inline constexpr UINT IDS_ROOTS_SECTION = 2111;       // "Project Roots"
inline constexpr UINT IDS_NUM_OF_ROOTS = 2112;        // "NumOfRoots"

inline constexpr UINT IDM_LOG_WRITE_FAILED = 155; // "Could not write logfile."
