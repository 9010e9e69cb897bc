// StringTable.cpp - the library's string table, kept sorted by id for a binary search.
//
// The texts are the user's view of the library: message ids appear in box titles, so an
// id never changes its meaning. Format strings are handed to the message formatter with
// the caller's arguments and must hold only the directives the callers supply.
#include "common/StringTable.h"

#include <algorithm>
#include <iterator>

namespace eovrn {
namespace {

struct StringResource {
    unsigned id;
    const char* text;
};

constexpr StringResource kStrings[] = {
    // Mapping file access and the look-up in a library project's map
    {1, "Could not open mapping file \"%s\"."},
    {2, "Mapping file \"%s\" does not exist. You can not work with this project."},
    // Print: the project's lists
    {3, "Node List could not be printed."},
    {4, "Circuit List  could not be printed."},
    {5, "Type Circuit List  could not be printed."},
    // Open, Print and Update Parameter: a view name the command does not know
    {6, "View name  \"%s\" could not be found."},
    // Circuit usage list
    {7, "Could not open  file \"%s\".  "},
    // Print: the documents of an object
    {8,
     "View Documents for node could not be printed. \nMake sure that aspect data are available."},
    {9, "View  Node Structure Documents  could not be printed. \n Make sure that aspect data are "
        "available."},
    {10, "View Documents for circuit could not be printed.  \n Make sure that aspect data are "
         "available."},
    {11, "View Documents for type circuit could not be printed.  \n Make sure that aspect data are "
         "available."},
    // Function-chart tool: already running for Print, locked, hand-over file not writable
    {19, "QDL is started already. Please use File/Print of QDL."},
    {20, "QDL is locked. Please try again later."},
    {21, "Error writing \"%s\"."},
    // Object create (24 also duplicate and name generation; 30 every worker checking the type)
    {23, "VRN Node Control Software could not be created."},
    {24, "Last Number can not be written in  \"%s\".ini."},
    {25, "VRN node  \"%s\"  already exists."},
    {26, "VRN Circuit could not be created."},
    {27, "VRN Type Circuit could not be created."},
    {28, "VRN circuit  \"%s\"  already exists."},
    {29, "VRN type circuit  \"%s\"  already exists."},
    {30, "VRN aspect type is not valid ( VRNNR= \"%d\" )."},
    // Object delete
    {31, "Delete  Project TMX Defaults  aspect is not allowed."},
    {35, "Initialize Circuit or DB Section aspect failed."},
    // Drop handler registration (Open) and removal (session end)
    {36, "Drop handler could not be registered."},
    {37, "Drop handler could not be unregistered."},
    // Open views
    {40, "View  Node Function Chart could not be opened."},
    {44, "This Circuit aspect is not used in a node."},
    {45, "View  Function Chart could not be opened."},
    {46, "View  Summary Form could not be opened."},
    {47, "View  Source Text could not be opened."},
    // Object duplicate
    {48, "Duplicate for Project TMX Defaults is not allowed."},
    // Attach, Convert, Extract and Split
    {51, "Attach cannot be performed.\n Please reset BulkData Option with the SetOptions\n Command "
         "of the ProjectTMXDefaults Aspect."},
    {54, "Only Node Control Software is allowed."},
    // Initialize (66 and 67 also Locate Circuit, Update Parameter and Generate DB)
    {60, "View Function Chart is not yet implemented."},
    {64, "Aspect type DBElement is not found."},
    {65, "DBElement aspects of current DBSection aspect could not be found."},
    {66, "Instance name could not be found."},
    {67, "Save to ODB was not successful."},
    {68, "Command terminated without success due to an escape from a temporary project lock. "
         "Please use File|Skip Modifications in QDL and try again."},
    {69, "Instance name \"%s\"  could not be deleted."},
    // Concatenate
    {71, "Aspect Type must be a Node Control Software."},
    // Name generation
    {74, "Only Node Control Software or Circuit or Type Circuit  is allowed."},
    // Update Parameter: confirmation and views not implemented
    {75, "Do you really want to update parameters for %s of object %s? \nUpdate Dependent TC "
         "Symbols is switched  \"%s\"  and Update TC Connections is switched  \"%s\"."},
    {76, "You can change settings in Section [EOOptions] of file  \"%s\"."},
    {77, "View  Node Function Chart is not yet implemented."},
    // Host data queries: aspect type id and aspect instance data
    {78, "Cannot select  Aspect Type  Id successfully."},
    {79, "Could not get  Prefix, RelRefDesign and Description of aspect instance. "},
    // Generate DB, Locate Circuit and drag and drop: summary of potential problems
    {80, "Potential problems in retrieving parameter values recognized during Update Parameter. \n "
         "Number of potential problems : \"%s\" \n Do you want to inspect the log file  %s \\ "
         "parqdl.log  ?"},
    // Host data queries: customer identity
    {81, "Could not get basic property name and description of category Customer ID."},
    // Update Parameter of circuits and nodes (85 also Generate DB and Initialize)
    {82, "Potential problems in retrieving parameter values recognized during Update Parameter. \n "
         "Number of potential problems : \"%s\" \n Do you want to inspect the log file  %s \\ "
         "parqdl.log  ?"},
    {83, "View  Node Structure Function Chart  is not yet implemented."},
    {84, "Update Parameter  for Circuit failed."},
    {85, "Select all DBElements for current DBSection aspect failed or \nDBSection aspect has no "
         "DBElements aspects assigned."},
    {86, "Circuit Source Code could not be generated."},
    {87, "Aspect is not used in a node."},
    // Node charts: virtual connections switched on
    {88, "Switch on VirtualConnectionsInNM failed."},
    {89, "Switch on KeepPCDBConnAsVirtConn failed."},
    // Update Parameter: instance names
    {90, "InstanceName \"%s\"  Could not be found."},
    {91, "InstanceName \"%s\"  could not be updated."},
    // Generate DB in a node chart
    {92, "Cannot Initialize successfully."},
    {93, "Type Circuit instantiation failed."},
    // Update Parameter: the type-circuit loop and the source code of all circuits
    {94, "GetElemInstNameFromMap for Instance  \"%s\" failed."},
    {95, "Aspect is not Used in a Node:Cannot be Handled by Update Parameter."},
    {96, "InstanceName \"%s\"  Could not be found in QDL."},
    {97, "Update of Instance Names and Parameters Failed."},
    {98, "Circuit Source Code could not be generated."},
    {99, "Could not switch on Default Values for the Symbols."},
    // Source code generation of circuits and DB sections
    {101, "Circuit source code could not be generated. Make sure that aspect data exist."},
    // Generate DB: type circuit names and the target circuit
    {102, "Could not get TC name from map."},
    {103, "Cannot execute InstantiateTC successfully."},
    {104, "Cannot execute InitializeTarget successfully."},
    // Failure reports of the function-chart tool
    {105, "Update parameters of Type Circuit instance failed.\n "},
    {106, "QDL Code: \"%d\"\n "},
    {107, "Reason: \"%s\"\n"},
    {108, "See List File: \"%s\"\n"},
    {109, "Do you want to continue?"},
    // Generate DB: insertion of DB type circuits
    {110, "DB type circuit  \"%s\"  cannot be inserted.\n"},
    {111, "Symbol context for DB type circuit \" %s\"  cannot be built.\n"},
    {112, "Make sure that a correct type circuit file exists."},
    {113, "DB type circuit with instance name \" %s\"  cannot be inserted.\n"},
    // Locate Circuit: insertion of circuits
    {114, "Symbol context for circuit with aspect description \"%s\" and file name \"%s\" of "
          "object \"%s\" cannot be built.\n"},
    {115, "Make sure that a correct circuit file exists.\n Maybe that QDL was started before the "
          "circuit was created."},
    {116, "Circuit with aspect description \"%s\" and file name \"%s\" of object \"%s\" cannot be "
          "inserted.\n"},
    // Drag and drop: tool window and drop location
    {117, "QDL is not started. Start QDL and try again."},
    {119, "Could not evaluate drop location."},
    // Generate DB and Locate Circuit: reading symbol information
    {120, "Could not read  next symbol information."},
    // Locate Circuit and drag and drop: instance symbol and virtual connections
    {121, "Circuit or DBSection with aspect description \"%s\" and file name \"%s\" of object "
          "\"%s\" has no symbol 'finstance'.\n Press <Ctrl> key during drag and drop to insert it "
          "nevertheless."},
    {122, "Could not set value for symbol finstance."},
    {123, "Could not switch on function to allow virtual connections in Node Mode."},
    {124, "Could not switch on function to keep PCDB-connections as virtual connections."},
    // Chart commands: mapping record update refused by the lock
    {125, "Command terminated without success due to an escape from a temporary project "
          "lock.Please use File|Skip Modifications in QDL and try again."},
    // Drag and drop: handler without its mapping object
    {126, "CVRNASIhandler not found in DropHandler."},
    // Project create
    {128, "Could not connect to Administrative Data Base."},
    {129, "Could not register command and view."},
    {131, "Could not write aspect type to map."},
    // Project delete
    {132, "Delete option for nodes or circuits or type circuits is set.\n\nDo you want to  d e l e "
          "t e  the project nevertheless?"},
    {133, "Do you really want to delete all nodes, circuits and type circuits?"},
    {134, "VRN project could not be deleted."},
    // Project import
    {135, "May be that the VRN tool was not installed at the exportion time for that project or "
          "that the project is corrupted."},
    // Drag and drop: transfer data
    {137, "Could not register Clipboard Format."},
    {138, "Could not execute GlobalLock successfully."},
    {139, "Could not execute GlobalFree successfully."},
    {140, "GetItem:  m_hMemory==NULL"},
    // Open, Print and Attach of a type circuit that is only referenced
    {142, "Command not possible.  Type circuit \"%s\"  is not available locally in current "
          "project. Probably it is a reference to a library project."},
    // Command dispatcher
    {143, "Command terminated without success due to an escape from a temporary project lock. "
          "Please try again."},
    {144, "Aspect Type  was not found in mapping file."},
    {145, "Project TMX Defaults aspect already exists."},
    {146, "Project TMX Defaults aspect does not exist."},
    {147, "Delete  Project TMX Defaults aspect is not allowed."},
    {148, "VRN Project not found."},
    {149, "Aspect Type  DBElement could not be found."},
    {150, "Update Parameter on Type Circuit Aspect is not possible."},
    {151, "Aspect is not of Type DBElement, DBSection or Circuit."},
    {152, "Aspect Type is not Node Control Software."},
    {153, "VRN object name  is empty."},
    {154, "Command was not found."},
    // Log file
    {155, "Could not write logfile."},
    // Session start and project-level exports
    {158, "ProjectRoot not found in eoprod.ini"},
    {159, "Could not connect to Administrative Data Base."},
    // Object duplicate
    {160, "Aspect Type is not registered in destination project."},
    // Function-chart tool connection through the ODB
    {161, "Failed to start QDL with mode: \"%s\"\n on project \"%s\" and object \"%s\"."},
    // Update Parameter on several aspects
    {162, "Do you really want to update parameters for selected aspects. \nUpdate Dependent TC "
          "Symbols is switched  \"%s\"  and Update TC Connections is switched  \"%s\".             "
          "     \n\nPlease switch on log-file parqdl.log in TESSARENV directory."},
    // Update Parameter: symbol values
    {166, "Circuit=\"%s\" has no type circuit or type circuit has no symbols"},
    {167, "Could not retrieve Symbol Value from Abs.Ref.Designation."},
    {168, "Could not retrieve Symbol Value from Pelgrin."},
    {169, "The value \"%s\" for symbol \"%s\" could not be set. It might be that the symbol does "
          "not exist or the value is wrong."},
    {170, "GetSymbName failed."},
    {171, "GetSymbolCountForNextTC failed."},
    // Generate DB
    {172, "Generate DB failed."},
    {173, "Generate DB performed  successfully."},
    {174, "Retrieving absolute reference designation of DBSection aspect failed."},
    {175, "Update Parameter failed."},
    {176, "Do you really want to generate DB for %s of object %s ?"},
    // Initialize: confirmation
    {177, "Do you really want to initialize %s of object %s ?"},
    // Object duplicate: copy refused
    {178, "Node %s could not be copied. Make sure  that it does not already exist in the "
          "destination project or switch on Generate Name option in Set Options."},
    {179, "Circuit %s could not be copied. Make sure that it does not already exist in the "
          "destination project or switch on Generate Name option in Set Options."},
    {180, "Type Circuit %s could not be copied. Make sure that it does not already exist in the "
          "destination project or switch on Generate Name option in Set Options"},
    // Generate DB: summary of potential problems
    {181,
     "Potential problems in retrieving parameter values recognized during Generate DB. \nNumber of "
     "potential problems : \"%s\" \n Do you want to inspect the log file  %s \\ parqdl.log  ?"},
    // Update Parameter: success
    {182, "Update Parameter performed successfully."},
    // Locate Circuit and drag and drop: circuits already inserted or without aspect
    {183, "Circuit with aspect description \"%s\" and file name \"%s\" of object \"%s\"  is "
          "already inserted.\nMake sure that the objects you select for drag and drop each  "
          "contain only a not inserted circuit."},
    {185, "Object(s) without Circuit aspects could not be inserted. \nNumber of not inserted "
          "objects: %s"},
    // Initialize: success
    {186, "Initialize performed successfully"},
    // Command dispatcher: removal of a host aspect that Varnel declined
    {188, "Cannot delete aspect from ADM Database."},
    // Function-chart tool version of an object
    {189, "It is no QDL Version in <object>.ini file."},
    // Parent node search by absolute reference designation
    {190,
     "Some Node  has  empty  Absolute Reference Designation.\n Please insert it and try again."},
    {191, "More than one Node  has the Absolute Reference Designation  :  %s \nor a Node without "
          "Relativ Reference Designation exist.\nPlease insert a unique  Absolute Reference "
          "Designation and try again."},
    {192, "For this DB Section or Circuit the parent Node Control Software was not found."},
    // Mapping file lock and retry question
    {193, "Cannot open mapping file %s. Probably it is currently locked by another user on another "
          "client."},
    {194, "Do you want to retry?"},
    {195, "Creation of .lck file failed."},
    {196, "Lock file for the project\xB4"
          "s mapping file exists. Probably the mapping file is currently locked by another "
          "user/client."},
    // Function-chart tool start by prog id
    {197, "Quendal version %s could not be started.\n"},
    {198, "QDL version is wrong.\nPlease check this and try again."},
    {199, "QDL is locked by another user.\nPlease check this and try again"},
    // Varnel project administration server start
    {200, "Varnel version %s could not be started.\n"},
    // Locate Circuit: confirmation
    {201, "Do you really want to locate the circuit  for %s of object %s ?"},
    // Command dispatcher: Initialize on an unsuitable aspect
    {202, "Aspect is not of Type Node Control Software or Circuit."},
    // Function-chart tool already running
    {204, "QDL is started already. \nPlease exit all QDL instances and try again."},
    {205, "QDL is started already. \nPlease exit all QDL instances except the one that is needed "
          "and try again."},
    // Initialize, Generate DB and Locate Circuit on several aspects
    {207, "Do you really want to initialize selected aspects ?"},
    {208, "Do you really want to generate DB for selected aspects?\n Please switch on log-file "
          "parqdl.log in TESSARENV directory."},
    {209, "Do you really want to locate the circuit  for selected aspects? \nPlease switch on "
          "log-file parqdl.log in TESSARENV directory."},
    {210, "Locate Circuit performed successfully"},
    // Object create: re-import of exported objects
    {211, "Cannot read NumOfRoots from file Product.ini."},
    {212, "Cannot read Project Root \"%s\" from file Product.ini."},
    {213, "Cannot write Project Root \"%s\" to file Product.ini."},
    {214, "Cannot write NumOfRoots to file Product.ini."},
    {215, "Cannot write BulkData-option to file \"%s\"."},
    {216, "Cannot copy object between project \"eovrn\" and \"%s\". Probably %s with name \"%s\" "
          "already exists."},
    // Failure reports of the function-chart tool: list file
    {217, "Do you want to inspect the list file?"},
    // Command dispatcher: aspect instance not mapped
    {218, "Aspect instance  was not found in mapping file."},
    // Locate Circuit: mapping record update refused by the lock
    {219, "Command terminated without success due to an escape from a temporary project lock. "
          "Please delete the circuit contents in QDL and  try again."},
    // Object create: reference to an existing type circuit
    {221, "Do you want to create a  reference to type circuit %s ?"},
    // Update Parameter: PC page break
    {222, "PC Page Break of circuit with  InstanceName \"%s\"  could not be updated. Please check "
          "the value of Page_Number and the length of Headline."},
    // Drag and drop: success
    {223, "Drag & Drop performed successfully"},
    // Command dispatcher: Generate DB on the project
    {224, "GenerateDB on Project TMX Defaults  is not yet implemented."},
    // Mapping file: a map the file cannot hold, a damaged file, a failed write
    {225, "Mapping file %s cannot hold more than 65535 records. The change was not saved; the "
          "file is unchanged."},
    {226, "File %s ends early or is not in the form of a mapping file. It was not read."},
    {227, "Mapping file %s could not be written. The change was not saved; the file is "
          "unchanged."},
    // Object create: names and data files from the host that would leave the project
    {228, "The object name \"%s\" is not allowed: it would lead out of the project folder. The "
          "object was not created."},
    {229, "The data file \"%s\" of object \"%s\" is not allowed: its name would lead out of "
          "the project folder. The object was not created."},
    {230, "The folder \"%s\" with the data files of object \"%s\" does not exist. The object "
          "was not created."},
    // Mapping file: a file this user may not use, a file that cannot be opened
    {232, "You have no permission to use the file %s as this command needs: reading it "
          "to work with the project, changing it to change the project. Ask the project's "
          "owner for the rights."},
    {233, "File %s could not be opened. The command was not carried out."},
    // Chart commands on a selection: aspects that were not processed; a lock file whose
    // holder no longer runs
    {240, "%s of the %s selected aspects were not processed: see the messages shown "
          "before and the log file %s\\parqdl.log."},
    {241, "Lock file %s was left by process %u of this computer (%s), which no longer "
          "runs.\nDo you want to take the lock over?"},
    // Commands whose worker this version does not carry.
    // Suite and project files, project administration server prog id
    {1001, "vrn.ini"},
    {1002, "c:\\tessarenv"},
    {1003, "product.ini"},
    {1004, "VRN32.ProjectAdmin."},
    {1007, "qdl.ini"},
    // Aspect type names and descriptions registered with the host
    {1008, "PROJECT_TMX_DEFAULTS"},
    {1009, "Project TMX Defaults"},
    {1010, "NODE_CONTROL_SOFTWARE"},
    {1011, "Node Control Software"},
    {1012, "CIRCUIT"},
    {1013, "Circuit"},
    {1014, "TYPE_CIRCUIT"},
    {1015, "Type Circuit"},
    {1016, "DBELEMENT"},
    {1017, "DBElement"},
    {1018, "DBSECTION"},
    {1019, "DBSection"},
    // Log file name
    {1020, "parqdl.log"},
    // Host tool title and the project roots file
    {1023, "Orvani - LPS"},
    {1024, "eoprod.ini"},
    // Log and trace switches of the suite options file, environment variable
    {2001, "SetVrnMessage"},
    {2002, "SetVrnMsg"},
    {2003, "TESSARENV"},
    // Mapping file ending
    {2006, ".map"},
    // Print view names
    {2007, "NODE_LIST"},
    {2008, "CIRCUIT_LIST"},
    {2009, "TYPE_CIRCUIT_LIST"},
    {2010, "DOCUMENTS"},
    // Project tree: nodes folder and ini ending
    {2011, "nodes"},
    {2012, ".ini"},
    // Print view name
    {2013, "NODE_STRUCTURE_DOCUMENTS"},
    // Project tree: circuit folders
    {2014, "pr_ci"},
    {2015, "cidata"},
    // Hand-over file of the function-chart tool: section and keys
    {2016, "Automation"},
    {2017, "ObjectDir"},
    {2018, "ObjectIniFileName"},
    {2019, "QDLMode"},
    // Open view names
    {2020, "SUMMARY_FORM"},
    {2021, "SOURCE_TEXT"},
    {2022, "NODE_FUNCTION_CHART"},
    {2023, "NOTES_TEXT"},
    {2024, "NODE_STRUCTURE_FUNCTION_CHART"},
    {2025, "ONLINE"},
    {2026, "COMMUNICATION_CONFIGURATION"},
    {2027, "FUNCTION_CHART"},
    // Command name
    {2028, "OPEN"},
    // Aspect-type record name of circuits
    {2032, "Circuit Aspect"},
    // Trace box title
    {2034, "Varnel"},
    // Update switches shown in the confirmation
    {2036, "ON"},
    {2037, "OFF"},
    // Function-chart tool connection modes
    {2040, "N"},
    {2041, "CI"},
    // Reference symbols: markers, kinds, labels, name rules and separator modes
    {2042, "$$REF"},
    {2043, "_REF"},
    {2044, "$$REF.CUSTOMER ID.NAME"},
    {2045, "$NAME"},
    {2046, "$$REF.CUSTOMER ID.DESCRIPTION"},
    {2048, "$DESCRIPTION"},
    {2049, "$ABS"},
    {2050, ".== TMX-STRUCTURE.ABS"},
    {2051, "PARAMETER."},
    {2052, ".= FUNCTION STRUCTURE.ABS"},
    {2053, "binstance"},
    {2054, "sinstance"},
    {2056, "DOT_SEP"},
    {2057, "NO_SEP"},
    // Function-chart tool window title
    {2058, "Quendal"},
    // Locate Circuit: element kind, instance symbol, usage text
    {2059, "DBCI"},
    {2060, "finstance"},
    {2061, "Inserted"},
    // Command names and menu texts of the registrations
    {2065, "&Open"},
    {2066, "&Summary Form"},
    {2067, "Notes Te&xt"},
    {2068, "&Node Function Chart"},
    {2069, "Source &Text"},
    {2070, "Node Structure &Function Chart"},
    {2071, "&Online"},
    {2072, "&Function Chart"},
    {2073, "&Communication Configuration"},
    {2074, "PRINT"},
    {2075, "&Print"},
    {2076, "&Node List"},
    {2077, "&Circuit List"},
    {2078, "&Type Circuit List"},
    {2079, "Node Str&ucture Documents"},
    {2080, "&Documents"},
    {2081, "ATTACH"},
    {2082, "&Attach"},
    {2083, "DEFAULT"},
    {2084, "Default"},
    {2085, "UPDATEPARAMETER"},
    {2086, "&Update Parameter"},
    {2087, "CONVERT"},
    {2088, "Conver&t"},
    {2089, "EXTRACT"},
    {2090, "&Extract"},
    {2091, "SPLIT"},
    {2092, "Sp&lit"},
    {2093, "SETOPTIONS"},
    {2094, "Set Optio&ns"},
    {2095, "GENERATEDB"},
    {2096, "&Generate DB"},
    {2097, "CONCATENATE"},
    {2098, "&Concatenate"},
    {2099, "INITIALIZE"},
    {2100, "Initiali&ze"},
    {2101, "LOCKUNLOCK"},
    {2102, "Loc&kUnlock"},
    // Project tree: type circuit folders
    {2103, "pr_tc"},
    {2104, "tcdata"},
    // Log switch key
    {2105, "PrintLogfile"},
    // Aspect-type record names
    {2106, "Conf.Aspect"},
    {2107, "Node Aspect"},
    {2108, "Type Cir.Aspect"},
    {2109, "DBS.Aspect"},
    {2110, "DBE.Aspect"},
    // Project roots section and count key
    {2111, "Project Roots"},
    {2112, "NumOfRoots"},
    // Varnel window title
    {2113, "Varnel"},
    // Tool version key of object ini files
    {2114, "Specification"},
    {2115, "QDLVersion"},
    // Reference symbols: circuit name rule
    {2116, "cirinstance"},
    // Circuit usage list view and menu text
    {2117, "CIRCUIT_USAGE_LIST"},
    {2118, "C&ircuit Usage List"},
    // Message module: box titles, fatal error and exception reports, file exception causes
    {0x6901, "%s #%05u"},
    {0x6905, "%s %s\nModule: %s, Line %d\nAdditional Information: %d %d %d %d"},
    {0x6906, "Fatal Error"},
    {0x6907, "FatalError"},
    {0x6908, "Line"},
    {0x6909, "<Unknown application>"},
    {0x690A, "%s\nModule: %s, Line %d%s%s"},
    {0x690B, "Cause: %d"},
    {0x690C, "Not enough memory! Terminate other applications and retry."},
    {0x690D, "No error occured."},
    {0x690E, "An unspecified error occurred."},
    {0x690F, "Cannot locate the file."},
    {0x6910, "All or part of the path is invalid."},
    {0x6911, "The maximum of open files is reached."},
    {0x6912, "Cannot access the file."},
    {0x6913, "An invalid file handle is used."},
    {0x6914, "Cannot remove the current working directory."},
    {0x6915, "There are no more directory entries."},
    {0x6916, "Trying to set the file pointer failed."},
    {0x6917, "There is an unspecified hardware error."},
    {0x6918, "SHARE.EXE is not loaded, or a shared region is locked."},
    {0x6919, "A region was attempted to lock that is already locked."},
    {0x691A, "The disk is full."},
    {0x691B, "The end of file is reached"},
    // Reference symbols: signal group name rules
    {0xE001, "fgbinstance"},
    {0xE002, "fgsinstance"},
    // Help and Defaults views
    {0xE003, "HELP"},
    {0xE004, "&Help"},
    {0xE005, "DEFAULTS"},
    {0xE006, "&Defaults"},
    // Lock file and save file endings
    {0xE007, ".lck"},
    {0xE008, ".msv"},
    // Locate Circuit command and menu text
    {0xE00B, "LOCATECIRCUIT"},
    {0xE00C, "Locate Ci&rcuit"},
    // Function-chart tool window title parts
    {0xE00E, " - Node: "},
    {0xE00F, " - Circuit: "},
    {0xE010, " - Type Circuit: "},
    // Update QDL Data command and menu text
    {0xE011, "UPDATEQDLDATA"},
    {0xE012, "Update &QDL Data"},
};

constexpr bool IsSortedWithoutDuplicates() {
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) {
            return false;
        }
    }
    return true;
}

static_assert(IsSortedWithoutDuplicates(), "string table ids must be ascending and unique");

} // namespace

const char* FindStringResource(unsigned id) {
    const auto* found = std::lower_bound(
        std::begin(kStrings), std::end(kStrings), id,
        [](const StringResource& entry, unsigned wanted) { return entry.id < wanted; });
    if (found == std::end(kStrings) || found->id != id) {
        return nullptr;
    }
    return found->text;
}

} // namespace eovrn
