// ResourceIds.h - ids of the library's messages and string resources, each named once.
#pragma once

#include "platform/WinTypes.h"

// Project delete and import.
inline constexpr UINT IDM_DELETE_OPTION_SET = 132;   // "Delete option for nodes or circuits ..."
inline constexpr UINT IDM_DELETE_ALL_QUESTION = 133; // "Do you really want to delete all ..."
inline constexpr UINT IDM_PROJECT_NOT_DELETED = 134; // "VRN project could not be deleted."
inline constexpr UINT IDM_IMPORT_MAP_MISSING = 135;  // "May be that the VRN tool was not ..."
