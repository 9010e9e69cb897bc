// VarnelProfile.h - the server's reads and writes of profile files.
#pragma once

#include <string>

namespace varnel {

std::string ReadProfileValue(const std::string& file, const std::string& section,
                             const std::string& key);
// Keeps leading and trailing blanks of the value (by quoting it); throws
// VarnelFailure fileFailure when the file cannot be written.
void WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value);
void RemoveProfileKey(const std::string& file, const std::string& section, const std::string& key);
// "key=value" lines of a section.
std::string ProfileSectionText(const std::string& file, const std::string& section);

} // namespace varnel
