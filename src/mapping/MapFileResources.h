// MapFileResources.h - ids of the messages the mapping file and its text form show.
#pragma once

#include "platform/WinTypes.h"

inline constexpr UINT IDM_MAP_FILE_MISSING = 2;   // "Mapping file \"%s\" does not exist. ..."
inline constexpr UINT IDM_MAP_FILE_LOCKED = 193;  // "Cannot open mapping file %s. ..."
inline constexpr UINT IDM_RETRY_QUESTION = 194;   // "Do you want to retry?"
inline constexpr UINT IDM_LOCK_FILE_FAILED = 195; // "Creation of .lck file failed."
inline constexpr UINT IDM_LOCK_FILE_EXISTS = 196; // "Lock file for the project's mapping ..."
inline constexpr UINT IDM_MAP_TOO_MANY_RECORDS =
    225;                                          // "... cannot hold more than 65535 records ..."
inline constexpr UINT IDM_MAP_NOT_IN_FORM = 226;  // "... ends early or is not ... form ..."
inline constexpr UINT IDM_MAP_WRITE_FAILED = 227; // "Mapping file %s could not be written. ..."

// "You have no permission to use the file %s as this command needs: ..."
inline constexpr UINT IDM_FILE_ACCESS_DENIED = 232;
// "File %s could not be opened. The command was not carried out."
inline constexpr UINT IDM_FILE_NOT_OPENED = 233;
