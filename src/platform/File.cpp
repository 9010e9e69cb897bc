// File.cpp - the portable part of the file services: wildcard search and whole reads.
#include "platform/File.h"

#include "platform/AsciiText.h"
#include "platform/HostFiles.h"
#include "platform/Path.h"

#include <algorithm>

namespace platform {
namespace {

// '*' matches any run of characters, '?' any one; letters match without regard to case.
bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n]))) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    return std::all_of(pattern.begin() + static_cast<std::ptrdiff_t>(p), pattern.end(),
                       [](char c) { return c == '*'; });
}

// As on Windows, a name without an extension also matches as if it ended in a dot, so
// that "*.*" finds every name and "*." the names without an extension.
bool MatchesWindowsWildcard(const std::string& name, std::string_view pattern) {
    return MatchesWildcard(name, pattern) ||
           (name.find('.') == std::string::npos && MatchesWildcard(name + '.', pattern));
}

bool IsDrivePrefix(std::string_view text) {
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'));
}

} // namespace

std::vector<std::string> FindFiles(std::string_view pattern) {
    std::size_t cut = pattern.find_last_of("\\/");
    if (cut == std::string_view::npos && IsDrivePrefix(pattern))
        cut = 1; // "c:*.ini": the drive's folder
    std::string_view folder = cut == std::string_view::npos ? "." : pattern.substr(0, cut + 1);
    std::string_view wildcard = pattern.substr(cut == std::string_view::npos ? 0 : cut + 1);
    // Only names that begin with the pattern's letters before its first wildcard can
    // match, and a name without an extension also as if it ended in a dot.
    std::string_view prefix = wildcard.substr(0, wildcard.find_first_of("*?"));
    if (!prefix.empty() && prefix.back() == '.')
        prefix.remove_suffix(1);
    std::vector<std::string> names;
    for (std::string& name : ListHostFolderStartingWith(HostPath(folder), prefix)) {
        if (MatchesWindowsWildcard(name, wildcard))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}

bool CopyDirectoryTree(std::string_view from, std::string_view to) {
    if (!DirectoryExists(from) || !CreateDirectories(to))
        return false;
    for (const std::string& name : FindFiles(std::string(from) + "\\*")) {
        if (name == "." || name == "..")
            continue;
        const std::string source = std::string(from) + "\\" + name;
        const std::string target = std::string(to) + "\\" + name;
        const bool copied = DirectoryExists(source) ? CopyDirectoryTree(source, target)
                                                    : CopyFile(source, target, true);
        if (!copied)
            return false;
    }
    return true;
}

std::vector<std::uint8_t> ReadWholeFile(std::string_view path) {
    File file(path, FileAccess::read, FileShare::denyNone, FileCreation::openExisting);
    std::vector<std::uint8_t> content(static_cast<std::size_t>(file.Length()));
    content.resize(file.Read(content.data(), content.size()));
    // The file may have grown since its length was taken.
    std::uint8_t chunk[4096];
    while (std::size_t count = file.Read(chunk, sizeof chunk))
        content.insert(content.end(), chunk, chunk + count);
    return content;
}

} // namespace platform
