// ExportKinds.h - how the host calls each export: which arguments it passes.
#pragma once

#include <optional>
#include <string>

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
