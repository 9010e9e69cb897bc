// SessionResources.h - ids of the strings and messages of the session start and the
// dispatcher.
#pragma once

#include "platform/WinTypes.h"

inline constexpr UINT IDS_HOST_TITLE = 1023;         // "Orvani - LPS"
inline constexpr UINT IDS_PRODUCT_INI = 1003;        // "product.ini"
inline constexpr UINT IDS_PROJECT_ADMIN_PROG = 1004; // "VRN32.ProjectAdmin."
inline constexpr UINT IDS_MAP_ENDING = 2006;         // ".map"
inline constexpr UINT IDS_LOCK_ENDING = 0xE007;      // ".lck"
inline constexpr UINT IDS_SAVE_ENDING = 0xE008;      // ".msv"
inline constexpr UINT IDS_VARNEL_WINDOW = 2113;      // "Varnel"
inline constexpr UINT IDS_ADMIN_NOT_STARTED = 200;   // "Varnel version %s could not be started.\n"
inline constexpr UINT IDM_DROP_NOT_UNREGISTERED = 37;

inline constexpr UINT IDS_NODES = 2011;              // "nodes"
inline constexpr UINT IDS_INI_ENDING = 2012;         // ".ini"
inline constexpr UINT IDS_NODE_FUNCTION_CHART = 2022;
inline constexpr UINT IDS_CIRCUIT_ASPECT = 2032;     // "Circuit Aspect"
inline constexpr UINT IDS_PR_TC = 2103;              // "pr_tc"
inline constexpr UINT IDS_TCDATA = 2104;             // "tcdata"
inline constexpr UINT IDS_TYPE_CIRCUIT_ASPECT = 2108; // "Type Cir.Aspect"
inline constexpr UINT IDS_HELP_VIEW = 0xE003;        // "HELP"
