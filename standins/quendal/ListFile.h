// ListFile.h - the list files the tool writes about a failure, inside the project.
#pragma once

#include <string>

namespace quendal {

// Writes `text` as the list file `name` (relative to the project folder, folders
// made as needed) and returns its path. Throws QuendalFailure badValue when the
// name would leave the project (absolute, with a drive, or with a ".." step) and
// writeFailed when the file cannot be written.
std::string WriteListFile(const std::string& projectDir, const std::string& name,
                          const std::string& text);

} // namespace quendal
