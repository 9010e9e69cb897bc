// ResourceIds.h - the one name of every string resource: the messages (IDM_, shown in boxes
// whose title carries the id), the message module's own texts (IPPG_) and the further
// resource strings (IDS_: file names, sections, keys, view and command names).
//
// Every id the string table holds has exactly one name here, with the start of its text
// beside it; tests/common/ResourceIdsTest.cpp reads this file and checks both directions.
#pragma once

#include "platform/WinTypes.h"

// Mapping file access and the look-up in a library project's map
inline constexpr UINT IDM_MAP_CANNOT_OPEN = 1;  // "Could not open mapping file \"%s\"."
inline constexpr UINT IDM_MAP_FILE_MISSING = 2; // "Mapping file \"%s\" does not exist. You can..."

// Print: the project's lists
inline constexpr UINT IDM_NODE_LIST_NOT_PRINTED = 3;         // "Node List could not be printed."
inline constexpr UINT IDM_CIRCUIT_LIST_NOT_PRINTED = 4;      // "Circuit List  could not be prin..."
inline constexpr UINT IDM_TYPE_CIRCUIT_LIST_NOT_PRINTED = 5; // "Type Circuit List  could not be..."

// Open, Print and Update Parameter: a view name the command does not know
inline constexpr UINT IDM_VIEW_NOT_FOUND = 6; // "View name  \"%s\" could not be found."

// Circuit usage list
inline constexpr UINT IDM_FILE_CANNOT_OPEN = 7; // "Could not open  file \"%s\".  "

// Print: the documents of an object
inline constexpr UINT IDM_NODE_DOCUMENTS_NOT_PRINTED = 8;           // "View Documents for node..."
inline constexpr UINT IDM_NODE_STRUCTURE_DOCUMENTS_NOT_PRINTED = 9; // "View  Node Structure Doc..."
inline constexpr UINT IDM_CIRCUIT_DOCUMENTS_NOT_PRINTED = 10;       // "View Documents for circu..."
inline constexpr UINT IDM_TYPE_CIRCUIT_DOCUMENTS_NOT_PRINTED = 11;  // "View Documents for type..."

// Function-chart tool: already running for Print, locked, hand-over file not writable
inline constexpr UINT IDM_QDL_STARTED_USE_PRINT = 19; // "QDL is started already. Please use Fil..."
inline constexpr UINT IDM_QDL_LOCKED = 20;            // "QDL is locked. Please try again later."
inline constexpr UINT IDM_WRITE_ERROR = 21;           // "Error writing \"%s\"."

// Object create (24 also duplicate and name generation; 30 every worker checking the type)
inline constexpr UINT IDM_NODE_NOT_CREATED = 23;         // "VRN Node Control Software could not..."
inline constexpr UINT IDM_LAST_NUMBER_NOT_WRITTEN = 24;  // "Last Number can not be written in..."
inline constexpr UINT IDM_NODE_EXISTS = 25;              // "VRN node  \"%s\"  already exists."
inline constexpr UINT IDM_CIRCUIT_NOT_CREATED = 26;      // "VRN Circuit could not be created."
inline constexpr UINT IDM_TYPE_CIRCUIT_NOT_CREATED = 27; // "VRN Type Circuit could not be created."
inline constexpr UINT IDM_CIRCUIT_EXISTS = 28;           // "VRN circuit  \"%s\"  already exists."
inline constexpr UINT IDM_TYPE_CIRCUIT_EXISTS = 29;      // "VRN type circuit  \"%s\"  already e..."
inline constexpr UINT IDM_BAD_ASPECT_TYPE_NUMBER = 30;   // "VRN aspect type is not valid ( VRNN..."

// Object delete
inline constexpr UINT IDM_DEFAULTS_NOT_DELETABLE = 31;   // "Delete  Project TMX Defaults  aspec..."
inline constexpr UINT IDM_INITIALIZE_ASPECT_FAILED = 35; // "Initialize Circuit or DB Section as..."

// Drop handler registration (Open) and removal (session end)
inline constexpr UINT IDM_DROP_NOT_REGISTERED = 36;   // "Drop handler could not be registered."
inline constexpr UINT IDM_DROP_NOT_UNREGISTERED = 37; // "Drop handler could not be unregistered."

// Open views
inline constexpr UINT IDM_NODE_FUNCTION_CHART_NOT_OPENED = 40; // "View  Node Function Chart cou..."
inline constexpr UINT IDM_CIRCUIT_NOT_IN_NODE = 44;            // "This Circuit aspect is not us..."
inline constexpr UINT IDM_FUNCTION_CHART_NOT_OPENED = 45;      // "View  Function Chart could no..."
inline constexpr UINT IDM_SUMMARY_FORM_NOT_OPENED = 46;        // "View  Summary Form could not..."
inline constexpr UINT IDM_SOURCE_TEXT_NOT_OPENED = 47;         // "View  Source Text could not b..."

// Object duplicate
inline constexpr UINT IDM_DUPLICATE_DEFAULTS_NOT_ALLOWED = 48; // "Duplicate for Project TMX Def..."

// Attach, Convert, Extract and Split
inline constexpr UINT IDM_ATTACH_BULK_DATA = 51; // "Attach cannot be performed.\n Please reset..."
inline constexpr UINT IDM_ONLY_NODE = 54;        // "Only Node Control Software is allowed."

// Initialize (66 and 67 also Locate Circuit, Update Parameter and Generate DB)
inline constexpr UINT IDM_FUNCTION_CHART_NOT_IMPLEMENTED = 60; // "View Function Chart is not ye..."
inline constexpr UINT IDM_DBELEMENT_TYPE_MISSING = 64;         // "Aspect type DBElement is not..."
inline constexpr UINT IDM_DBELEMENTS_NOT_FOUND = 65;           // "DBElement aspects of current..."
inline constexpr UINT IDM_INSTANCE_NAME_NOT_FOUND = 66;        // "Instance name could not be fo..."
inline constexpr UINT IDM_ODB_NOT_SAVED = 67;                  // "Save to ODB was not successful."
inline constexpr UINT IDM_QDL_LOCK_ESCAPE = 68;                // "Command terminated without su..."
inline constexpr UINT IDM_INSTANCE_NOT_DELETED = 69;           // "Instance name \"%s\"  could n..."

// Concatenate
inline constexpr UINT IDM_CONCATENATE_NOT_NODE = 71; // "Aspect Type must be a Node Control Soft..."

// Name generation
inline constexpr UINT IDM_NOT_NODE_CIRCUIT_OR_TYPE_CIRCUIT = 74; // "Only Node Control Software..."

// Update Parameter: confirmation and views not implemented
inline constexpr UINT IDM_UPDATE_PARAMETER_QUESTION = 75;           // "Do you really want to up..."
inline constexpr UINT IDM_OPTIONS_HINT = 76;                        // "You can change settings..."
inline constexpr UINT IDM_NODE_FUNCTION_CHART_NOT_IMPLEMENTED = 77; // "View  Node Function Char..."

// Host data queries: aspect type id and aspect instance data
inline constexpr UINT IDM_ASPECT_TYPE_ID_NOT_SELECTED = 78; // "Cannot select  Aspect Type  Id s..."
inline constexpr UINT IDM_NO_ASPECT_DATA = 79;              // "Could not get  Prefix, RelRefDes..."

// Generate DB, Locate Circuit and drag and drop: summary of potential problems
inline constexpr UINT IDM_POTENTIAL_PROBLEMS_QUESTION = 80; // "Potential problems in retrieving..."

// Host data queries: customer identity
inline constexpr UINT IDM_NO_CUSTOMER_ID = 81; // "Could not get basic property name and descrip..."

// Update Parameter of circuits and nodes (85 also Generate DB and Initialize)
inline constexpr UINT IDM_UPDATE_PARAMETER_PROBLEMS_QUESTION = 82;            // "Potential prob..."
inline constexpr UINT IDM_NODE_STRUCTURE_FUNCTION_CHART_NOT_IMPLEMENTED = 83; // "View  Node Str..."
inline constexpr UINT IDM_CIRCUIT_UPDATE_PARAMETER_FAILED = 84;               // "Update Paramet..."
inline constexpr UINT IDM_DBELEMENTS_NOT_SELECTED = 85;                       // "Select all DBE..."
inline constexpr UINT IDM_CIRCUIT_SOURCE_NOT_GENERATED = 86;                  // "Circuit Source..."
inline constexpr UINT IDM_ASPECT_NOT_IN_NODE = 87;                            // "Aspect is not..."

// Node charts: virtual connections switched on
inline constexpr UINT IDM_VIRTUAL_CONNECTIONS_FAILED = 88;   // "Switch on VirtualConnectionsInN..."
inline constexpr UINT IDM_KEEP_PCDB_CONNECTIONS_FAILED = 89; // "Switch on KeepPCDBConnAsVirtCon..."

// Update Parameter: instance names
inline constexpr UINT IDM_INSTANCE_NAME_MISSING = 90;     // "InstanceName \"%s\"  Could not be..."
inline constexpr UINT IDM_INSTANCE_NAME_NOT_UPDATED = 91; // "InstanceName \"%s\"  could not be..."

// Generate DB in a node chart
inline constexpr UINT IDM_INITIALIZE_FAILED = 92;                 // "Cannot Initialize successf..."
inline constexpr UINT IDM_TYPE_CIRCUIT_INSTANTIATION_FAILED = 93; // "Type Circuit instantiation..."

// Update Parameter: the type-circuit loop and the source code of all circuits
inline constexpr UINT IDM_ELEMENT_INSTANCE_NAME_FAILED = 94;      // "GetElemInstNameFromMap for..."
inline constexpr UINT IDM_UPDATE_PARAMETER_NOT_IN_NODE = 95;      // "Aspect is not Used in a No..."
inline constexpr UINT IDM_INSTANCE_NAME_NOT_IN_QDL = 96;          // "InstanceName \"%s\"  Could..."
inline constexpr UINT IDM_INSTANCE_NAMES_NOT_UPDATED = 97;        // "Update of Instance Names a..."
inline constexpr UINT IDM_ALL_CIRCUIT_SOURCES_NOT_GENERATED = 98; // "Circuit Source Code could..."
inline constexpr UINT IDM_DEFAULT_VALUES_NOT_SWITCHED = 99;       // "Could not switch on Defaul..."

// Source code generation of circuits and DB sections
inline constexpr UINT IDM_CIRCUIT_SOURCE_NO_ASPECT_DATA = 101; // "Circuit source code could not..."

// Generate DB: type circuit names and the target circuit
inline constexpr UINT IDM_TC_NAME_NOT_IN_MAP = 102;       // "Could not get TC name from map."
inline constexpr UINT IDM_INSTANTIATE_TC_FAILED = 103;    // "Cannot execute InstantiateTC succe..."
inline constexpr UINT IDM_INITIALIZE_TARGET_FAILED = 104; // "Cannot execute InitializeTarget su..."

// Failure reports of the function-chart tool
inline constexpr UINT IDM_QDL_TC_UPDATE_FAILED = 105; // "Update parameters of Type Circuit inst..."
inline constexpr UINT IDM_QDL_CODE = 106;             // "QDL Code: \"%d\"\n "
inline constexpr UINT IDM_QDL_REASON = 107;           // "Reason: \"%s\"\n"
inline constexpr UINT IDM_QDL_LIST_FILE = 108;        // "See List File: \"%s\"\n"
inline constexpr UINT IDM_CONTINUE_QUESTION = 109;    // "Do you want to continue?"

// Generate DB: insertion of DB type circuits
inline constexpr UINT IDM_DB_TC_NOT_INSERTED = 110;          // "DB type circuit  \"%s\"  cannot..."
inline constexpr UINT IDM_DB_TC_CONTEXT_NOT_BUILT = 111;     // "Symbol context for DB type circ..."
inline constexpr UINT IDM_TYPE_CIRCUIT_FILE_HINT = 112;      // "Make sure that a correct type c..."
inline constexpr UINT IDM_DB_TC_INSTANCE_NOT_INSERTED = 113; // "DB type circuit with instance n..."

// Locate Circuit: insertion of circuits
inline constexpr UINT IDM_CIRCUIT_CONTEXT_NOT_BUILT = 114; // "Symbol context for circuit with..."
inline constexpr UINT IDM_CIRCUIT_FILE_HINT = 115;    // "Make sure that a correct circuit file..."
inline constexpr UINT IDM_CIRCUIT_NOT_INSERTED = 116; // "Circuit with aspect description \"%s\"..."

// Drag and drop: tool window and drop location
inline constexpr UINT IDM_QDL_NOT_STARTED = 117;       // "QDL is not started. Start QDL and try..."
inline constexpr UINT IDM_DROP_LOCATION_UNKNOWN = 119; // "Could not evaluate drop location."

// Generate DB and Locate Circuit: reading symbol information
inline constexpr UINT IDM_SYMBOL_INFO_UNREADABLE = 120; // "Could not read  next symbol informat..."

// Locate Circuit and drag and drop: instance symbol and virtual connections
inline constexpr UINT IDM_NO_FINSTANCE_SYMBOL = 121;                  // "Circuit or DBSection w..."
inline constexpr UINT IDM_FINSTANCE_NOT_SET = 122;                    // "Could not set value fo..."
inline constexpr UINT IDM_NODE_MODE_VIRTUAL_CONNECTIONS_FAILED = 123; // "Could not switch on fu..."
inline constexpr UINT IDM_PCDB_VIRTUAL_CONNECTIONS_FAILED = 124;      // "Could not switch on fu..."

// Chart commands: mapping record update refused by the lock
inline constexpr UINT IDM_CHART_LOCK_ESCAPE = 125; // "Command terminated without success due to..."

// Drag and drop: handler without its mapping object
inline constexpr UINT IDM_DROP_HANDLER_WITHOUT_MAPPING = 126; // "CVRNASIhandler not found in Dr..."

// Project create
inline constexpr UINT IDM_HOST_CONNECT_FAILED = 128;    // "Could not connect to Administrative..."
inline constexpr UINT IDM_COMMAND_VIEW_FAILED = 129;    // "Could not register command and view."
inline constexpr UINT IDM_ASPECT_TYPE_NOT_MAPPED = 131; // "Could not write aspect type to map."

// Project delete
inline constexpr UINT IDM_PROJECT_DELETE_OPTION_QUESTION = 132; // "Delete option for nodes or c..."
inline constexpr UINT IDM_PROJECT_DELETE_ALL_QUESTION = 133;    // "Do you really want to delete..."
inline constexpr UINT IDM_PROJECT_NOT_DELETED = 134;            // "VRN project could not be del..."

// Project import
inline constexpr UINT IDM_PROJECT_IMPORT_FAILED = 135; // "May be that the VRN tool was not inst..."

// Drag and drop: transfer data
inline constexpr UINT IDM_CLIPBOARD_FORMAT_FAILED = 137; // "Could not register Clipboard Format."
inline constexpr UINT IDM_GLOBAL_LOCK_FAILED = 138;      // "Could not execute GlobalLock succes..."
inline constexpr UINT IDM_GLOBAL_FREE_FAILED = 139;      // "Could not execute GlobalFree succes..."
inline constexpr UINT IDM_DROP_NO_MEMORY = 140;          // "GetItem:  m_hMemory==NULL"

// Open, Print and Attach of a type circuit that is only referenced
inline constexpr UINT IDM_TYPE_CIRCUIT_ONLY_REFERENCED = 142; // "Command not possible.  Type ci..."

// Command dispatcher
inline constexpr UINT IDM_LOCK_ESCAPE = 143;            // "Command terminated without success d..."
inline constexpr UINT IDM_TYPE_NOT_FOUND = 144;         // "Aspect Type  was not found in mappin..."
inline constexpr UINT IDM_DEFAULTS_EXIST = 145;         // "Project TMX Defaults aspect already..."
inline constexpr UINT IDM_DEFAULTS_MISSING = 146;       // "Project TMX Defaults aspect does not..."
inline constexpr UINT IDM_DELETE_DEFAULTS = 147;        // "Delete  Project TMX Defaults aspect..."
inline constexpr UINT IDM_PROJECT_NOT_FOUND = 148;      // "VRN Project not found."
inline constexpr UINT IDM_DBE_TYPE_NOT_FOUND = 149;     // "Aspect Type  DBElement could not be..."
inline constexpr UINT IDM_UPDATE_ON_TYPE_CIRCUIT = 150; // "Update Parameter on Type Circuit Asp..."
inline constexpr UINT IDM_NOT_DB_OR_CIRCUIT = 151;      // "Aspect is not of Type DBElement, DBS..."
inline constexpr UINT IDM_NOT_NODE = 152;               // "Aspect Type is not Node Control Soft..."
inline constexpr UINT IDM_NAME_EMPTY = 153;             // "VRN object name  is empty."
inline constexpr UINT IDM_COMMAND_NOT_FOUND = 154;      // "Command was not found."

// Log file
inline constexpr UINT IDM_LOG_WRITE_FAILED = 155; // "Could not write logfile."

// Session start and project-level exports
inline constexpr UINT IDM_ROOT_NOT_FOUND = 158;         // "ProjectRoot not found in eoprod.ini"
inline constexpr UINT IDM_SESSION_CONNECT_FAILED = 159; // "Could not connect to Administrative..."

// Object duplicate
inline constexpr UINT IDM_TYPE_NOT_IN_DESTINATION = 160; // "Aspect Type is not registered in de..."

// Function-chart tool connection through the ODB
inline constexpr UINT IDM_QDL_START_FAILED = 161; // "Failed to start QDL with mode: \"%s\"\n on..."

// Update Parameter on several aspects
inline constexpr UINT IDM_UPDATE_PARAMETER_SELECTED_QUESTION = 162; // "Do you really want to up..."

// Update Parameter: symbol values
inline constexpr UINT IDM_CIRCUIT_WITHOUT_TC_SYMBOLS = 166; // "Circuit=\"%s\" has no type circu..."
inline constexpr UINT IDM_SYMBOL_FROM_ABS_REF_FAILED = 167; // "Could not retrieve Symbol Value..."
inline constexpr UINT IDM_SYMBOL_FROM_PELGRIN_FAILED = 168; // "Could not retrieve Symbol Value..."
inline constexpr UINT IDM_SYMBOL_VALUE_NOT_SET = 169;       // "The value \"%s\" for symbol \"%s..."
inline constexpr UINT IDM_SYMBOL_NAME_FAILED = 170;         // "GetSymbName failed."
inline constexpr UINT IDM_SYMBOL_COUNT_FAILED = 171;        // "GetSymbolCountForNextTC failed."

// Generate DB
inline constexpr UINT IDM_GENERATE_DB_FAILED = 172;       // "Generate DB failed."
inline constexpr UINT IDM_GENERATE_DB_DONE = 173;         // "Generate DB performed  successfully."
inline constexpr UINT IDM_DBSECTION_ABS_REF_FAILED = 174; // "Retrieving absolute reference desi..."
inline constexpr UINT IDM_UPDATE_PARAMETER_FAILED = 175;  // "Update Parameter failed."
inline constexpr UINT IDM_GENERATE_DB_QUESTION = 176;     // "Do you really want to generate DB..."

// Initialize: confirmation
inline constexpr UINT IDM_INITIALIZE_QUESTION = 177; // "Do you really want to initialize %s of..."

// Object duplicate: copy refused
inline constexpr UINT IDM_NODE_NOT_COPIED = 178;         // "Node %s could not be copied. Make s..."
inline constexpr UINT IDM_CIRCUIT_NOT_COPIED = 179;      // "Circuit %s could not be copied. Mak..."
inline constexpr UINT IDM_TYPE_CIRCUIT_NOT_COPIED = 180; // "Type Circuit %s could not be copied..."

// Generate DB: summary of potential problems
inline constexpr UINT IDM_GENERATE_DB_PROBLEMS_QUESTION = 181; // "Potential problems in retriev..."

// Update Parameter: success
inline constexpr UINT IDM_UPDATE_PARAMETER_DONE = 182; // "Update Parameter performed successfully."

// Locate Circuit and drag and drop: circuits already inserted or without aspect
inline constexpr UINT IDM_CIRCUIT_ALREADY_INSERTED = 183; // "Circuit with aspect description \"..."
inline constexpr UINT IDM_OBJECTS_WITHOUT_CIRCUIT = 185;  // "Object(s) without Circuit aspects..."

// Initialize: success
inline constexpr UINT IDM_INITIALIZE_DONE = 186; // "Initialize performed successfully"

// Command dispatcher: removal of a host aspect that Varnel declined
inline constexpr UINT IDM_CANNOT_DELETE_ASPECT = 188; // "Cannot delete aspect from ADM Database."

// Function-chart tool version of an object
inline constexpr UINT IDM_NO_QDL_VERSION = 189; // "It is no QDL Version in <object>.ini file."

// Parent node search by absolute reference designation
inline constexpr UINT IDM_NODE_WITHOUT_ABS_REF = 190;  // "Some Node  has  empty  Absolute Refer..."
inline constexpr UINT IDM_ABS_REF_NOT_UNIQUE = 191;    // "More than one Node  has the Absolute..."
inline constexpr UINT IDM_PARENT_NODE_NOT_FOUND = 192; // "For this DB Section or Circuit the pa..."

// Mapping file lock and retry question
inline constexpr UINT IDM_MAP_FILE_LOCKED = 193;  // "Cannot open mapping file %s. Probably it i..."
inline constexpr UINT IDM_RETRY_QUESTION = 194;   // "Do you want to retry?"
inline constexpr UINT IDM_LOCK_FILE_FAILED = 195; // "Creation of .lck file failed."
inline constexpr UINT IDM_LOCK_FILE_EXISTS = 196; // "Lock file for the project\xB4s mapping fil..."

// Function-chart tool start by prog id
inline constexpr UINT IDM_QDL_VERSION_NOT_STARTED = 197; // "Quendal version %s could not be sta..."
inline constexpr UINT IDM_QDL_VERSION_WRONG = 198;       // "QDL version is wrong.\nPlease check..."
inline constexpr UINT IDM_QDL_LOCKED_BY_USER = 199;      // "QDL is locked by another user.\nPle..."

// Varnel project administration server start
inline constexpr UINT IDM_ADMIN_NOT_STARTED = 200; // "Varnel version %s could not be started.\n"

// Locate Circuit: confirmation
inline constexpr UINT IDM_LOCATE_CIRCUIT_QUESTION = 201; // "Do you really want to locate the ci..."

// Command dispatcher: Initialize on an unsuitable aspect
inline constexpr UINT IDM_NOT_NODE_OR_CIRCUIT = 202; // "Aspect is not of Type Node Control Soft..."

// Function-chart tool already running
inline constexpr UINT IDM_QDL_RUNNING = 204;            // "QDL is started already. \nPlease exi..."
inline constexpr UINT IDM_QDL_RUNNING_EXCEPT_ONE = 205; // "QDL is started already. \nPlease exi..."

// Initialize, Generate DB and Locate Circuit on several aspects
inline constexpr UINT IDM_INITIALIZE_SELECTED_QUESTION = 207;     // "Do you really want to init..."
inline constexpr UINT IDM_GENERATE_DB_SELECTED_QUESTION = 208;    // "Do you really want to gene..."
inline constexpr UINT IDM_LOCATE_CIRCUIT_SELECTED_QUESTION = 209; // "Do you really want to loca..."
inline constexpr UINT IDM_LOCATE_CIRCUIT_DONE = 210;              // "Locate Circuit performed s..."

// Object create: re-import of exported objects
inline constexpr UINT IDM_NUM_OF_ROOTS_UNREADABLE = 211;  // "Cannot read NumOfRoots from file P..."
inline constexpr UINT IDM_ROOT_UNREADABLE = 212;          // "Cannot read Project Root \"%s\" fr..."
inline constexpr UINT IDM_ROOT_NOT_WRITTEN = 213;         // "Cannot write Project Root \"%s\" t..."
inline constexpr UINT IDM_NUM_OF_ROOTS_NOT_WRITTEN = 214; // "Cannot write NumOfRoots to file Pr..."
inline constexpr UINT IDM_BULK_DATA_NOT_WRITTEN = 215;    // "Cannot write BulkData-option to fi..."
inline constexpr UINT IDM_REIMPORT_COPY_FAILED = 216;     // "Cannot copy object between project..."

// Failure reports of the function-chart tool: list file
inline constexpr UINT IDM_LIST_FILE_QUESTION = 217; // "Do you want to inspect the list file?"

// Command dispatcher: aspect instance not mapped
inline constexpr UINT IDM_INSTANCE_NOT_FOUND = 218; // "Aspect instance  was not found in mappin..."

// Locate Circuit: mapping record update refused by the lock
inline constexpr UINT IDM_LOCATE_LOCK_ESCAPE = 219; // "Command terminated without success due t..."

// Object create: reference to an existing type circuit
inline constexpr UINT IDM_REFERENCE_TYPE_CIRCUIT = 221; // "Do you want to create a  reference t..."

// Update Parameter: PC page break
inline constexpr UINT IDM_PAGE_BREAK_NOT_UPDATED = 222; // "PC Page Break of circuit with  Insta..."

// Drag and drop: success
inline constexpr UINT IDM_DROP_DONE = 223; // "Drag & Drop performed successfully"

// Command dispatcher: Generate DB on the project
inline constexpr UINT IDM_GENERATE_DB_ON_DEFAULTS = 224; // "GenerateDB on Project TMX Defaults..."

// Mapping file: a map the file cannot hold, a damaged file, a failed write
inline constexpr UINT IDM_MAP_TOO_MANY_RECORDS = 225; // "Mapping file %s cannot hold more than..."
inline constexpr UINT IDM_MAP_NOT_IN_FORM = 226;      // "File %s ends early or is not in the fo..."
inline constexpr UINT IDM_MAP_WRITE_FAILED = 227;     // "Mapping file %s could not be written...."

// Object create: names and data files from the host that would leave the project
inline constexpr UINT IDM_NAME_LEAVES_PROJECT = 228;     // "The object name \"%s\" is not allow..."
inline constexpr UINT IDM_DATA_FILE_LEAVES_FOLDER = 229; // "The data file \"%s\" of object \"%s..."
inline constexpr UINT IDM_DATA_FOLDER_MISSING = 230;     // "The folder \"%s\" with the data fil..."

// Mapping file: a file this user may not use, a file that cannot be opened
inline constexpr UINT IDM_FILE_ACCESS_DENIED = 232; // "You have no permission to use the file %..."
inline constexpr UINT IDM_FILE_NOT_OPENED = 233;    // "File %s could not be opened. The command..."

// Chart commands on a selection: aspects that were not processed; a lock file whose
// holder no longer runs
inline constexpr UINT IDM_SELECTION_NOT_ALL_DONE = 240; // "%s of the %s selected aspects were ..."
inline constexpr UINT IDM_LOCK_HOLDER_GONE = 241;       // "Lock file %s was left by process %u..."

// Commands whose worker this version does not carry.

// Suite and project files, project administration server prog id
inline constexpr UINT IDS_VRN_INI = 1001;            // "vrn.ini"
inline constexpr UINT IDS_ENV_DEFAULT_DIR = 1002;    // "c:\\tessarenv"
inline constexpr UINT IDS_PRODUCT_INI = 1003;        // "product.ini"
inline constexpr UINT IDS_PROJECT_ADMIN_PROG = 1004; // "VRN32.ProjectAdmin."
inline constexpr UINT IDS_QDL_INI = 1007;            // "qdl.ini"

// Aspect type names and descriptions registered with the host
inline constexpr UINT IDS_DEFAULTS_TYPE_NAME = 1008;            // "PROJECT_TMX_DEFAULTS"
inline constexpr UINT IDS_DEFAULTS_TYPE_DESCRIPTION = 1009;     // "Project TMX Defaults"
inline constexpr UINT IDS_NODE_TYPE_NAME = 1010;                // "NODE_CONTROL_SOFTWARE"
inline constexpr UINT IDS_NODE_TYPE_DESCRIPTION = 1011;         // "Node Control Software"
inline constexpr UINT IDS_CIRCUIT_TYPE_NAME = 1012;             // "CIRCUIT"
inline constexpr UINT IDS_CIRCUIT_TYPE_DESCRIPTION = 1013;      // "Circuit"
inline constexpr UINT IDS_TYPE_CIRCUIT_TYPE_NAME = 1014;        // "TYPE_CIRCUIT"
inline constexpr UINT IDS_TYPE_CIRCUIT_TYPE_DESCRIPTION = 1015; // "Type Circuit"
inline constexpr UINT IDS_DBELEMENT_TYPE_NAME = 1016;           // "DBELEMENT"
inline constexpr UINT IDS_DBELEMENT_TYPE_DESCRIPTION = 1017;    // "DBElement"
inline constexpr UINT IDS_DBSECTION_TYPE_NAME = 1018;           // "DBSECTION"
inline constexpr UINT IDS_DBSECTION_TYPE_DESCRIPTION = 1019;    // "DBSection"

// Log file name
inline constexpr UINT IDS_LOG_FILE = 1020; // "parqdl.log"

// Host tool title and the project roots file
inline constexpr UINT IDS_HOST_TITLE = 1023; // "Orvani - LPS"
inline constexpr UINT IDS_EOPROD_INI = 1024; // "eoprod.ini"

// Log and trace switches of the suite options file, environment variable
inline constexpr UINT IDS_VRN_MESSAGE_SECTION = 2001; // "SetVrnMessage"
inline constexpr UINT IDS_TRACE_SWITCH = 2002;        // "SetVrnMsg"
inline constexpr UINT IDS_ENV_VARIABLE = 2003;        // "TESSARENV"

// Mapping file ending
inline constexpr UINT IDS_MAP_ENDING = 2006; // ".map"

// Print view names
inline constexpr UINT IDS_NODE_LIST_VIEW = 2007;         // "NODE_LIST"
inline constexpr UINT IDS_CIRCUIT_LIST_VIEW = 2008;      // "CIRCUIT_LIST"
inline constexpr UINT IDS_TYPE_CIRCUIT_LIST_VIEW = 2009; // "TYPE_CIRCUIT_LIST"
inline constexpr UINT IDS_DOCUMENTS_VIEW = 2010;         // "DOCUMENTS"

// Project tree: nodes folder and ini ending
inline constexpr UINT IDS_NODES_FOLDER = 2011; // "nodes"
inline constexpr UINT IDS_INI_ENDING = 2012;   // ".ini"

// Print view name
inline constexpr UINT IDS_NODE_STRUCTURE_DOCUMENTS_VIEW = 2013; // "NODE_STRUCTURE_DOCUMENTS"

// Project tree: circuit folders
inline constexpr UINT IDS_CI_PROJECT = 2014; // "pr_ci"
inline constexpr UINT IDS_CI_DATA = 2015;    // "cidata"

// Hand-over file of the function-chart tool: section and keys
inline constexpr UINT IDS_QDL_AUTOMATION_SECTION = 2016; // "Automation"
inline constexpr UINT IDS_QDL_OBJECT_DIR = 2017;         // "ObjectDir"
inline constexpr UINT IDS_QDL_OBJECT_INI_FILE = 2018;    // "ObjectIniFileName"
inline constexpr UINT IDS_QDL_MODE = 2019;               // "QDLMode"

// Open view names
inline constexpr UINT IDS_SUMMARY_FORM_VIEW = 2020;                  // "SUMMARY_FORM"
inline constexpr UINT IDS_SOURCE_TEXT_VIEW = 2021;                   // "SOURCE_TEXT"
inline constexpr UINT IDS_NODE_FUNCTION_CHART_VIEW = 2022;           // "NODE_FUNCTION_CHART"
inline constexpr UINT IDS_NOTES_TEXT_VIEW = 2023;                    // "NOTES_TEXT"
inline constexpr UINT IDS_NODE_STRUCTURE_FUNCTION_CHART_VIEW = 2024; // "NODE_STRUCTURE_FUNCTION..."
inline constexpr UINT IDS_ONLINE_VIEW = 2025;                        // "ONLINE"
inline constexpr UINT IDS_COMMUNICATION_CONFIGURATION_VIEW = 2026;   // "COMMUNICATION_CONFIGURA..."
inline constexpr UINT IDS_FUNCTION_CHART_VIEW = 2027;                // "FUNCTION_CHART"

// Command name
inline constexpr UINT IDS_OPEN_COMMAND = 2028; // "OPEN"

// Aspect-type record name of circuits
inline constexpr UINT IDS_CIRCUIT_ASPECT = 2032; // "Circuit Aspect"

// Trace box title
inline constexpr UINT IDS_TRACE_TITLE = 2034; // "Varnel"

// Update switches shown in the confirmation
inline constexpr UINT IDS_SWITCH_ON = 2036;  // "ON"
inline constexpr UINT IDS_SWITCH_OFF = 2037; // "OFF"

// Function-chart tool connection modes
inline constexpr UINT IDS_QDL_MODE_NODE = 2040;    // "N"
inline constexpr UINT IDS_QDL_MODE_CIRCUIT = 2041; // "CI"

// Reference symbols: markers, kinds, labels, name rules and separator modes
inline constexpr UINT IDS_REF_MARKER = 2042;                 // "$$REF"
inline constexpr UINT IDS_REF_SUFFIX = 2043;                 // "_REF"
inline constexpr UINT IDS_REF_CUSTOMER_NAME = 2044;          // "$$REF.CUSTOMER ID.NAME"
inline constexpr UINT IDS_REF_NAME = 2045;                   // "$NAME"
inline constexpr UINT IDS_REF_CUSTOMER_DESCRIPTION = 2046;   // "$$REF.CUSTOMER ID.DESCRIPTION"
inline constexpr UINT IDS_REF_DESCRIPTION = 2048;            // "$DESCRIPTION"
inline constexpr UINT IDS_REF_ABS = 2049;                    // "$ABS"
inline constexpr UINT IDS_REF_TMX_STRUCTURE_ABS = 2050;      // ".== TMX-STRUCTURE.ABS"
inline constexpr UINT IDS_REF_PARAMETER = 2051;              // "PARAMETER."
inline constexpr UINT IDS_REF_FUNCTION_STRUCTURE_ABS = 2052; // ".= FUNCTION STRUCTURE.ABS"
inline constexpr UINT IDS_BINSTANCE = 2053;                  // "binstance"
inline constexpr UINT IDS_SINSTANCE = 2054;                  // "sinstance"
inline constexpr UINT IDS_DOT_SEP = 2056;                    // "DOT_SEP"
inline constexpr UINT IDS_NO_SEP = 2057;                     // "NO_SEP"

// Function-chart tool window title
inline constexpr UINT IDS_QDL_WINDOW = 2058; // "Quendal"

// Locate Circuit: element kind, instance symbol, usage text
inline constexpr UINT IDS_DBCI = 2059;      // "DBCI"
inline constexpr UINT IDS_FINSTANCE = 2060; // "finstance"
inline constexpr UINT IDS_INSERTED = 2061;  // "Inserted"

// Command names and menu texts of the registrations
inline constexpr UINT IDS_OPEN_TEXT = 2065;                          // "&Open"
inline constexpr UINT IDS_SUMMARY_FORM_TEXT = 2066;                  // "&Summary Form"
inline constexpr UINT IDS_NOTES_TEXT_TEXT = 2067;                    // "Notes Te&xt"
inline constexpr UINT IDS_NODE_FUNCTION_CHART_TEXT = 2068;           // "&Node Function Chart"
inline constexpr UINT IDS_SOURCE_TEXT_TEXT = 2069;                   // "Source &Text"
inline constexpr UINT IDS_NODE_STRUCTURE_FUNCTION_CHART_TEXT = 2070; // "Node Structure &Functio..."
inline constexpr UINT IDS_ONLINE_TEXT = 2071;                        // "&Online"
inline constexpr UINT IDS_FUNCTION_CHART_TEXT = 2072;                // "&Function Chart"
inline constexpr UINT IDS_COMMUNICATION_CONFIGURATION_TEXT = 2073;   // "&Communication Configur..."
inline constexpr UINT IDS_PRINT_COMMAND = 2074;                      // "PRINT"
inline constexpr UINT IDS_PRINT_TEXT = 2075;                         // "&Print"
inline constexpr UINT IDS_NODE_LIST_TEXT = 2076;                     // "&Node List"
inline constexpr UINT IDS_CIRCUIT_LIST_TEXT = 2077;                  // "&Circuit List"
inline constexpr UINT IDS_TYPE_CIRCUIT_LIST_TEXT = 2078;             // "&Type Circuit List"
inline constexpr UINT IDS_NODE_STRUCTURE_DOCUMENTS_TEXT = 2079;      // "Node Str&ucture Documents"
inline constexpr UINT IDS_DOCUMENTS_TEXT = 2080;                     // "&Documents"
inline constexpr UINT IDS_ATTACH_COMMAND = 2081;                     // "ATTACH"
inline constexpr UINT IDS_ATTACH_TEXT = 2082;                        // "&Attach"
inline constexpr UINT IDS_DEFAULT_COMMAND = 2083;                    // "DEFAULT"
inline constexpr UINT IDS_DEFAULT_TEXT = 2084;                       // "Default"
inline constexpr UINT IDS_UPDATE_PARAMETER_COMMAND = 2085;           // "UPDATEPARAMETER"
inline constexpr UINT IDS_UPDATE_PARAMETER_TEXT = 2086;              // "&Update Parameter"
inline constexpr UINT IDS_CONVERT_COMMAND = 2087;                    // "CONVERT"
inline constexpr UINT IDS_CONVERT_TEXT = 2088;                       // "Conver&t"
inline constexpr UINT IDS_EXTRACT_COMMAND = 2089;                    // "EXTRACT"
inline constexpr UINT IDS_EXTRACT_TEXT = 2090;                       // "&Extract"
inline constexpr UINT IDS_SPLIT_COMMAND = 2091;                      // "SPLIT"
inline constexpr UINT IDS_SPLIT_TEXT = 2092;                         // "Sp&lit"
inline constexpr UINT IDS_SET_OPTIONS_COMMAND = 2093;                // "SETOPTIONS"
inline constexpr UINT IDS_SET_OPTIONS_TEXT = 2094;                   // "Set Optio&ns"
inline constexpr UINT IDS_GENERATE_DB_COMMAND = 2095;                // "GENERATEDB"
inline constexpr UINT IDS_GENERATE_DB_TEXT = 2096;                   // "&Generate DB"
inline constexpr UINT IDS_CONCATENATE_COMMAND = 2097;                // "CONCATENATE"
inline constexpr UINT IDS_CONCATENATE_TEXT = 2098;                   // "&Concatenate"
inline constexpr UINT IDS_INITIALIZE_COMMAND = 2099;                 // "INITIALIZE"
inline constexpr UINT IDS_INITIALIZE_TEXT = 2100;                    // "Initiali&ze"
inline constexpr UINT IDS_LOCK_UNLOCK_COMMAND = 2101;                // "LOCKUNLOCK"
inline constexpr UINT IDS_LOCK_UNLOCK_TEXT = 2102;                   // "Loc&kUnlock"

// Project tree: type circuit folders
inline constexpr UINT IDS_TC_PROJECT = 2103; // "pr_tc"
inline constexpr UINT IDS_TC_DATA = 2104;    // "tcdata"

// Log switch key
inline constexpr UINT IDS_LOG_SWITCH = 2105; // "PrintLogfile"

// Aspect-type record names
inline constexpr UINT IDS_DEFAULTS_ASPECT = 2106;     // "Conf.Aspect"
inline constexpr UINT IDS_NODE_ASPECT = 2107;         // "Node Aspect"
inline constexpr UINT IDS_TYPE_CIRCUIT_ASPECT = 2108; // "Type Cir.Aspect"
inline constexpr UINT IDS_DBSECTION_ASPECT = 2109;    // "DBS.Aspect"
inline constexpr UINT IDS_DBELEMENT_ASPECT = 2110;    // "DBE.Aspect"

// Project roots section and count key
inline constexpr UINT IDS_ROOTS_SECTION = 2111; // "Project Roots"
inline constexpr UINT IDS_NUM_OF_ROOTS = 2112;  // "NumOfRoots"

// Varnel window title
inline constexpr UINT IDS_VARNEL_WINDOW = 2113; // "Varnel"

// Tool version key of object ini files
inline constexpr UINT IDS_OBJECT_VALUES_SECTION = 2114; // "Specification"
inline constexpr UINT IDS_QDL_VERSION_KEY = 2115;       // "QDLVersion"

// Reference symbols: circuit name rule
inline constexpr UINT IDS_CIRINSTANCE = 2116; // "cirinstance"

// Circuit usage list view and menu text
inline constexpr UINT IDS_CIRCUIT_USAGE_LIST_VIEW = 2117; // "CIRCUIT_USAGE_LIST"
inline constexpr UINT IDS_CIRCUIT_USAGE_LIST_TEXT = 2118; // "C&ircuit Usage List"

// Message module: box titles, fatal error and exception reports, file exception causes
inline constexpr UINT IPPG_TITLE_FORMAT = 0x6901;              // "%s #%05u"
inline constexpr UINT IPPG_FATAL_FORMAT = 0x6905;              // "%s %s\nModule: %s, Line %d\nA..."
inline constexpr UINT IPPG_FATAL_TITLE = 0x6906;               // "Fatal Error"
inline constexpr UINT IPPG_FATAL_SECTION = 0x6907;             // "FatalError"
inline constexpr UINT IPPG_FATAL_ENTRY = 0x6908;               // "Line"
inline constexpr UINT IPPG_UNKNOWN_APPLICATION = 0x6909;       // "<Unknown application>"
inline constexpr UINT IPPG_EXCEPTION_FORMAT = 0x690A;          // "%s\nModule: %s, Line %d%s%s"
inline constexpr UINT IPPG_CAUSE_FORMAT = 0x690B;              // "Cause: %d"
inline constexpr UINT IPPG_MEMORY_TEXT = 0x690C;               // "Not enough memory! Terminate..."
inline constexpr UINT IPPG_CAUSE_NONE = 0x690D;                // "No error occured."
inline constexpr UINT IPPG_CAUSE_GENERIC = 0x690E;             // "An unspecified error occurred."
inline constexpr UINT IPPG_CAUSE_FILE_NOT_FOUND = 0x690F;      // "Cannot locate the file."
inline constexpr UINT IPPG_CAUSE_BAD_PATH = 0x6910;            // "All or part of the path is in..."
inline constexpr UINT IPPG_CAUSE_TOO_MANY_OPEN_FILES = 0x6911; // "The maximum of open files is..."
inline constexpr UINT IPPG_CAUSE_ACCESS_DENIED = 0x6912;       // "Cannot access the file."
inline constexpr UINT IPPG_CAUSE_INVALID_FILE = 0x6913;        // "An invalid file handle is used."
inline constexpr UINT IPPG_CAUSE_REMOVE_CURRENT_DIR = 0x6914;  // "Cannot remove the current wor..."
inline constexpr UINT IPPG_CAUSE_DIRECTORY_FULL = 0x6915;      // "There are no more directory e..."
inline constexpr UINT IPPG_CAUSE_BAD_SEEK = 0x6916;            // "Trying to set the file pointe..."
inline constexpr UINT IPPG_CAUSE_HARD_IO = 0x6917;             // "There is an unspecified hardw..."
inline constexpr UINT IPPG_CAUSE_SHARING_VIOLATION = 0x6918;   // "SHARE.EXE is not loaded, or a..."
inline constexpr UINT IPPG_CAUSE_LOCK_VIOLATION = 0x6919;      // "A region was attempted to loc..."
inline constexpr UINT IPPG_CAUSE_DISK_FULL = 0x691A;           // "The disk is full."
inline constexpr UINT IPPG_CAUSE_END_OF_FILE = 0x691B;         // "The end of file is reached"

// Reference symbols: signal group name rules
inline constexpr UINT IDS_FGBINSTANCE = 0xE001; // "fgbinstance"
inline constexpr UINT IDS_FGSINSTANCE = 0xE002; // "fgsinstance"

// Help and Defaults views
inline constexpr UINT IDS_HELP_VIEW = 0xE003;     // "HELP"
inline constexpr UINT IDS_HELP_TEXT = 0xE004;     // "&Help"
inline constexpr UINT IDS_DEFAULTS_VIEW = 0xE005; // "DEFAULTS"
inline constexpr UINT IDS_DEFAULTS_TEXT = 0xE006; // "&Defaults"

// Lock file and save file endings
inline constexpr UINT IDS_LOCK_ENDING = 0xE007; // ".lck"
inline constexpr UINT IDS_SAVE_ENDING = 0xE008; // ".msv"

// Locate Circuit command and menu text
inline constexpr UINT IDS_LOCATE_CIRCUIT_COMMAND = 0xE00B; // "LOCATECIRCUIT"
inline constexpr UINT IDS_LOCATE_CIRCUIT_TEXT = 0xE00C;    // "Locate Ci&rcuit"

// Function-chart tool window title parts
inline constexpr UINT IDS_QDL_TITLE_NODE = 0xE00E;         // " - Node: "
inline constexpr UINT IDS_QDL_TITLE_CIRCUIT = 0xE00F;      // " - Circuit: "
inline constexpr UINT IDS_QDL_TITLE_TYPE_CIRCUIT = 0xE010; // " - Type Circuit: "

// Update QDL Data command and menu text
inline constexpr UINT IDS_UPDATE_QDL_DATA_COMMAND = 0xE011; // "UPDATEQDLDATA"
inline constexpr UINT IDS_UPDATE_QDL_DATA_TEXT = 0xE012;    // "Update &QDL Data"
