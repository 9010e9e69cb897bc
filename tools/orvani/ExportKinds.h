// ExportKinds.h - how the host calls each export: which arguments it passes, and
// which host parameters the export reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class ExportKind {
    init,          // out session, host error handle, parameters
    exit,          // session
    session,       // session, parameters
    project,       // host error handle, parameters, an unused value
    exportObjects, // session, parameters, result list
    import,        // two unused values, result list
    unused,        // three unused values
};

// The kind of the export of that name (either of its names); none for a name the
// host does not know.
std::optional<ExportKind> KindOfExport(const std::string& name);

struct ExportUsage {
    std::string name;       // as declared: "EOVRNOpen"
    std::string parameters; // what it reads, in `orvani call` syntax
};

// Every export of the library's export catalogue, in its order, with the parameters
// each reads.
std::vector<ExportUsage> ExportUsages();
