// QdlConnection.h - how a connection to the function-chart tool is prepared: the
// object files of a node or circuit, the hand-over file qdl.ini, the tool version
// of an object and the tool windows already open.
//
// ConnectQdl, DisconnectQdl and ReportQdlFailure are members of the mapping object,
// which holds the connection.
#pragma once

#include "mapping/QdlConnectKinds.h"
#include "platform/WinTypes.h"

#include <string>

// The files of the object a connection is made for.
struct QdlObjectFiles {
    std::string directory; // ends with a backslash
    std::string iniFile;
    std::string odbFile;
    std::string sourceFile; // the code the tool generates: circuits only
};

// root\project\nodes\node\ with node.ini and node.ODB.
QdlObjectFiles QdlNodeFiles(const std::string& root, const std::string& project,
                            const std::string& node);
// root\project\nodes\pr_ci\ with cidata\circuit.ini, cidata\circuit.odb and the
// generated cidata\circuit.cis.
QdlObjectFiles QdlCircuitFiles(const std::string& root, const std::string& project,
                               const std::string& circuit);
// The mode string the tool reads from qdl.ini: "N" or "CI".
std::string QdlModeString(QdlMode mode);
// The hand-over file in the suite's environment directory.
std::string QdlIniPath(const std::string& environmentDirectory);

// Section "Automation" of qdl.ini: ObjectDir, ObjectIniFileName and QDLMode, in
// this order; FALSE as soon as one cannot be written.
BOOL WriteQdlIniFile(const std::string& objectDirectory, const std::string& objectIniFile,
                     const std::string& mode, const std::string& qdlIniFile);

// The tool version of an object ("QDLVersion" of section "Specification" of its ini
// file, at most 29 characters) and the prog id "QDL32.ODB." + version. FALSE, and
// both left as they were, when the object names no version.
BOOL GetQdlProgId(const std::string& objectIniFile, std::string& progId, std::string& version);

// Versions 4.4 and 4.5 of the tool are started by prog id and show one window per
// running tool; later ones are bound through the object's ODB file.
bool StartsByProgId(const std::string& version);

// The title of the tool's window on an object: "Quendal", the title part of the
// object's kind (" - Node: ", string `titlePart`), project, "/" and object.
std::string QdlWindowTitle(UINT titlePart, const std::string& project, const std::string& object);

// The tool windows open on the desktop (titles that contain "Quendal"): 0 none; 1
// exactly one, and it has the wanted title; 2 any other case.
int CountQdlWindows(const std::string& wantedTitle);

// Text in upper case, as the tool shows project and object names.
std::string UpperCase(std::string text);
