// VarnelProfile.cpp - the server's reads and writes of profile files.
#include "VarnelProfile.h"

#include "VarnelFailure.h"
#include "VarnelRequests.h"
#include "platform/Profile.h"

namespace varnel {
namespace {

// Reads and writes profile files key by key through the Windows profile functions. A failed write
// or key removal becomes VarnelFailure fileFailure in Written, while a read gives an empty string
// for a missing file, section or key. Writing a value is first charged to the running method's
// disk budget.
void Written(BOOL written, const std::string& file) {
    if (written == FALSE) {
        throw VarnelFailure(fileFailure, "cannot write " + file);
    }
}

} // namespace

std::string ReadProfileValue(const std::string& file, const std::string& section,
                             const std::string& key) {
    char buffer[1024];
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer,
                                                  sizeof buffer, file.c_str());
    return std::string(buffer, length);
}

void WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value) {
    SpendDiskWrite(file);
    // Windows drops blanks around an unquoted value and strips one pair of enclosing quotes on
    // reading, so " 4.0" must be stored quoted to keep its leading blank.
    const bool blankAtEnd = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    const std::string written = blankAtEnd ? "\"" + value + "\"" : value;
    Written(WritePrivateProfileStringA(section.c_str(), key.c_str(), written.c_str(), file.c_str()),
            file);
}

void RemoveProfileKey(const std::string& file, const std::string& section, const std::string& key) {
    Written(WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file.c_str()), file);
}

std::string ProfileSectionText(const std::string& file, const std::string& section) {
    char keys[8192];
    const DWORD length =
        GetPrivateProfileStringA(section.c_str(), nullptr, "", keys, sizeof keys, file.c_str());
    std::string text;
    // Without a key name the call returns the section's key names, each ended by a null: for A and
    // Bc the loop reads at 0, then at 2.
    for (DWORD at = 0; at < length && keys[at] != '\0';) {
        const std::string key(keys + at);
        at += static_cast<DWORD>(key.size()) + 1;
        text += key + "=" + ReadProfileValue(file, section, key) + "\n";
    }
    return text;
}

} // namespace varnel
