// Profile.cpp - the Windows profile-file calls, answered from a model of the file.
//
// Each call reads the file afresh, so that a change by another process is seen at
// once; a write goes through a temporary file renamed over the old one.
#include "platform/Profile.h"

#include "platform/File.h"
#include "platform/ProfileModel.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// A missing or unreadable file reads as an empty one, as on Windows.
ProfileModel LoadProfile(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0')
        return ProfileModel::Parse({});
    try {
        return ProfileModel::Parse(ReadWholeFile(fileName));
    } catch (const CFileException&) {
        return ProfileModel::Parse({});
    }
}

// The value of the key with one pair of enclosing quotes removed; none when the file,
// the section or the key is missing.
std::optional<std::string> FindValue(const char* section, const char* key, const char* fileName) {
    ProfileModel model = LoadProfile(fileName);
    const ProfileSection* found = model.FindSection(section);
    const ProfileLine* line = found != nullptr ? ProfileModel::FindKey(*found, key) : nullptr;
    if (line == nullptr)
        return std::nullopt;
    std::string_view value = line->value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Cut to the buffer and NUL-terminated; the number of characters copied.
DWORD CopyText(std::string_view text, char* buffer, DWORD size) {
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<DWORD>(count);
}

// Each name NUL-terminated and the list ended by one more NUL. A list too long for the
// buffer is cut and ended by two NULs, and the call returns size - 2.
DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (list.size() < size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Leading blanks, an optional sign, then decimal digits up to the first other
// character; the value wraps around in 32 bits as Windows' conversion does.
UINT ParseProfileInt(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    UINT value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10u + static_cast<UINT>(c - '0');
    }
    return negative ? 0u - value : value;
}

bool HasLineEnd(const char* text) {
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

} // namespace
} // namespace platform

UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                           const char* fileName) {
    const auto fallback = static_cast<UINT>(defaultValue);
    if (section == nullptr || key == nullptr)
        return fallback;
    std::optional<std::string> value = platform::FindValue(section, key, fileName);
    if (!value || value->empty())
        return fallback;
    return platform::ParseProfileInt(*value);
}

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buffer, DWORD size, const char* fileName) {
    using platform::ProfileModel;
    if (buffer == nullptr || size == 0)
        return 0;
    if (section == nullptr)
        return platform::CopyList(platform::LoadProfile(fileName).SectionNames(), buffer, size);
    if (key == nullptr) {
        ProfileModel model = platform::LoadProfile(fileName);
        const platform::ProfileSection* found = model.FindSection(section);
        return platform::CopyList(found != nullptr ? ProfileModel::KeyNames(*found)
                                                   : std::vector<std::string>{},
                                  buffer, size);
    }
    if (std::optional<std::string> value = platform::FindValue(section, key, fileName))
        return platform::CopyText(*value, buffer, size);
    return platform::CopyText(
        platform::TrimTrailingBlanks(defaultValue != nullptr ? defaultValue : ""), buffer, size);
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName) {
    using namespace platform;
    if (section == nullptr || fileName == nullptr || *fileName == '\0')
        return FALSE;
    // A line end inside a name or value would make lines of its own: refuse it rather
    // than let it rewrite other sections or keys.
    if (HasLineEnd(section) || HasLineEnd(key) || HasLineEnd(value))
        return FALSE;
    try {
        ProfileModel model = ProfileModel::Parse({});
        try {
            model = ProfileModel::Parse(ReadWholeFile(fileName));
        } catch (const CFileException& error) {
            if (error.Cause() != FileCause::fileNotFound)
                return FALSE;
        }
        bool changed = key == nullptr     ? model.RemoveSection(section)
                       : value == nullptr ? model.RemoveKey(section, key)
                                          : model.SetValue(section, key, value);
        if (changed) {
            std::string text = model.Serialize();
            ReplaceFileContent(fileName, text.data(), text.size());
        }
        return TRUE;
    } catch (const CFileException&) {
        return FALSE;
    }
}
