// ExportAspectTypes.h - what the export does differently for each aspect type it is
// given by its presentation name.
#pragma once

#include "platform/WinTypes.h"

#include <string>

enum class ExportKind { project, node, circuit, typeCircuit };

struct ExportAspectType {
    const char* presentation; // "Node Control Software", "Circuit", ...
    ExportKind kind;
    LONG copyType; // CopyObject's type number
};

// The type of that presentation name (compared exactly); nullptr for any other.
const ExportAspectType* FindExportAspectType(const std::string& presentation);

// The ini file of object `name` of the project in `root`; empty for the project's
// own aspect, which has none.
std::string ExportObjectIniFile(const ExportAspectType& type, const std::string& root,
                                const std::string& project, const std::string& name);
