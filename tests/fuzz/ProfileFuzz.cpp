// ProfileFuzz.cpp - libFuzzer target for the reader of profile (initialization) files:
// any bytes read as sections and keys without a fault, write back unchanged through
// a second read, answer the profile calls within the caller's buffer, and take a
// change that is then found.
#include "platform/Profile.h"
#include "platform/ProfileModel.h"
#include "support/MemoryFolder.h"
#include "support/TemporaryFolder.h"


#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

void CheckModel(const std::vector<std::uint8_t>& content) {
    using platform::ProfileModel;
    ProfileModel model = ProfileModel::Parse(content);
    const std::string text = model.Serialize();
    if (ProfileModel::Parse({text.begin(), text.end()}).Serialize() != text) {
        std::abort();
    }
    for (const std::string& name : model.SectionNames()) {
        const platform::ProfileSection* section = model.FindSection(name);
        if (section == nullptr) {
            std::abort();
        }
        for (const std::string& key : ProfileModel::KeyNames(*section)) {
            if (ProfileModel::FindKey(*section, key) == nullptr) {
                std::abort();
            }
        }
    }
    model.SetValue("Fuzz", "Key", "value");
    const platform::ProfileSection* changed = model.FindSection("fuzz");
    const platform::ProfileLine* line =
        changed != nullptr ? ProfileModel::FindKey(*changed, "KEY") : nullptr;
    if (line == nullptr || line->value != "value") {
        std::abort();
    }
}

// The calls on a file of that content, with buffers of every awkward size.
void CheckCalls(const std::vector<std::uint8_t>& content) {
    // Removed with its folder when the run ends.
    static const TemporaryFolder folder{MemoryFolder()};
    static const std::string path = folder / "profile.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(content.data()),
               static_cast<std::streamsize>(content.size()));
    std::array<char, 64> sections{};
    GetPrivateProfileStringA(nullptr, nullptr, "", sections.data(), sections.size(), path.c_str());
    const std::string first = sections.data();
    for (DWORD size : {1u, 2u, 3u, 17u, 64u}) {
        std::array<char, 64> buffer;
        buffer.fill('\x7F');
        const DWORD length = GetPrivateProfileStringA(first.c_str(), nullptr, "default",
                                                      buffer.data(), size, path.c_str());
        if (length >= size && size > 0) {
            std::abort();
        }
        GetPrivateProfileStringA(first.c_str(), "Key", "default", buffer.data(), size,
                                 path.c_str());
        if (std::memchr(buffer.data(), '\0', size) == nullptr) {
            std::abort();
        }
    }
    GetPrivateProfileIntA(first.c_str(), "Key", 7, path.c_str());
    // A write is refused for a name with a line end in it; one that was made is found.
    const BOOL written = WritePrivateProfileStringA(first.c_str(), "Key", "1", path.c_str());
    if (written && !first.empty() &&
        GetPrivateProfileIntA(first.c_str(), "Key", 7, path.c_str()) != 1) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> content(data, data + size);
    CheckModel(content);
    CheckCalls(content);
    return 0;
}
