// ObjectCreateResources.h - ids of the string resources that the create worker and name
// generation use: folder names of the Varnel project tree, suite file names and the
// messages they show.
#pragma once

#include "mapping/SessionResources.h" // also names "product.ini"
#include "platform/WinTypes.h"

// Files and folders.
inline constexpr UINT IDS_NODES_FOLDER = 2011; // "nodes"
inline constexpr UINT IDS_CI_PROJECT = 2014;   // "pr_ci"
inline constexpr UINT IDS_CI_DATA = 2015;      // "cidata"
inline constexpr UINT IDS_TC_PROJECT = 2103;   // "pr_tc"
inline constexpr UINT IDS_TC_DATA = 2104;      // "tcdata"

// Object create and name generation.
inline constexpr UINT IDM_NODE_NOT_CREATED = 23;        // "VRN Node Control Software could not ..."
inline constexpr UINT IDM_LAST_NUMBER_NOT_WRITTEN = 24; // "Last Number can not be written in ..."
inline constexpr UINT IDM_NODE_EXISTS = 25;             // "VRN node  \"%s\"  already exists."
inline constexpr UINT IDM_CIRCUIT_NOT_CREATED = 26;     // "VRN Circuit could not be created."
inline constexpr UINT IDM_TYPE_CIRCUIT_NOT_CREATED = 27;  // "VRN Type Circuit could not be ..."
inline constexpr UINT IDM_CIRCUIT_EXISTS = 28;            // "VRN circuit  \"%s\"  already exists."
inline constexpr UINT IDM_TYPE_CIRCUIT_EXISTS = 29;       // "VRN type circuit  \"%s\"  already ..."
inline constexpr UINT IDM_BAD_ASPECT_TYPE_NUMBER = 30;    // "VRN aspect type is not valid ..."
inline constexpr UINT IDM_NOT_NODE_OR_CIRCUIT = 74;       // "Only Node Control Software or ..."
inline constexpr UINT IDM_NUM_OF_ROOTS_UNREADABLE = 211;  // "Cannot read NumOfRoots from ..."
inline constexpr UINT IDM_ROOT_UNREADABLE = 212;          // "Cannot read Project Root \"%s\" ..."
inline constexpr UINT IDM_ROOT_NOT_WRITTEN = 213;         // "Cannot write Project Root \"%s\" ..."
inline constexpr UINT IDM_NUM_OF_ROOTS_NOT_WRITTEN = 214; // "Cannot write NumOfRoots to ..."
inline constexpr UINT IDM_BULK_DATA_NOT_WRITTEN = 215;    // "Cannot write BulkData-option ..."
inline constexpr UINT IDM_REIMPORT_COPY_FAILED = 216;   // "Cannot copy object between project ..."
inline constexpr UINT IDM_REFERENCE_TYPE_CIRCUIT = 221; // "Do you want to create a  reference ..."
inline constexpr UINT IDM_NAME_LEAVES_PROJECT = 228; // "The object name \"%s\" is not allowed ..."
inline constexpr UINT IDM_DATA_FILE_LEAVES_FOLDER = 229; // "The data file \"%s\" of object ..."
inline constexpr UINT IDM_DATA_FOLDER_MISSING = 230; // "The folder \"%s\" of the data files ..."
