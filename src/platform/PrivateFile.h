// PrivateFile.h - files only their owner may read, for secrets such as a password.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `content` to a new file readable and writable by its owner alone (created
// so from the start, never widened), replacing `path` atomically. Throws
// std::runtime_error when it cannot.
void WriteOwnerOnlyFile(std::string_view path, std::string_view content);

} // namespace platform
