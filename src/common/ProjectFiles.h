// ProjectFiles.h - the names of a Varnel project's own files: for project P under
// root R the folder R\P and, beside each other in it, R\P\P.map, R\P\P.lck, R\P\P.msv,
// R\P\P.INI and R\P\P.txt. Every path to one of them is built here.
#pragma once

#include <string>
#include <string_view>

enum class ProjectFile {
    map,     // the mapping file, P.map
    lock,    // the lock file of the mapping file, P.lck
    save,    // the mapping file's save file, P.msv
    options, // the project options file, P.INI
    text,    // the text form of the mapping file, P.txt
};

// R\P: the folder that holds the project's files and its nodes folder.
std::string ProjectFolder(const std::string& projectRoot, const std::string& project);

// R\P\P followed by the ending of `file`.
std::string ProjectFilePath(const std::string& projectRoot, const std::string& project,
                            ProjectFile file);

// R\P\nodes: the folder of the node folders and of the circuits' and type circuits'
// folders.
std::string NodesFolder(const std::string& projectRoot, const std::string& project);
// R\P\nodes\N\N.ini: the object file of node N.
std::string NodeFilePath(const std::string& projectRoot, const std::string& project,
                         const std::string& node);
// R\P\nodes\pr_ci\cidata\C.ini: the object file of circuit or DB section C.
std::string CircuitFilePath(const std::string& projectRoot, const std::string& project,
                            const std::string& circuit);

// R\P\nodes\pr_tc\tcdata\N.ini: the file that tells whether type circuit N lives in
// project P itself, or is only referred to from another project.
std::string TypeCircuitFilePath(const std::string& projectRoot, const std::string& project,
                                const std::string& typeCircuit);

// The ini file that Varnel keeps for object N of type number 1 (a node:
// R\P\nodes\N\N.ini), 2 (a circuit: R\P\nodes\pr_ci\cidata\N.ini) or 3 (a type
// circuit, as above); it is there as long as the object is. Empty for other numbers.
std::string ObjectIniFilePath(const std::string& projectRoot, const std::string& project,
                              long typeNo, const std::string& name);

// Whether `name` names one entry of a folder: no path separator, no drive, and not
// "." or "..". Object names and data file names from the host must be such names,
// or a copy or a Varnel object could land outside the project folder.
bool IsPlainFileName(std::string_view name);
