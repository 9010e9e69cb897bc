// Path.cpp - paths on Windows: a Windows path is already a host path, and the file
// system itself finds names without regard to case.
#include "platform/Path.h"
#include "platform/AsciiText.h"
#include "platform/HostFiles.h"
#include "platform/WinTypes.h"

namespace platform {

// Hands paths on unchanged and asks the Win32 ANSI functions what exists and what a folder holds.
// The listing by prefix filters the full listing instead of adding the prefix to the search
// pattern, so a '*' or '?' in the prefix is not a wildcard.
std::string HostPath(std::string_view path) {
    return std::string(path);
}

std::string DriveFolder(char letter) {
    return std::string(1, letter) + ":\\";
}

bool HostEntryExists(const std::string& hostPath) {
    // Folders have attributes too, so they count as existing entries.
    return GetFileAttributesA(hostPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> ListHostFolder(const std::string& hostFolder) {
    std::vector<std::string> names;
    std::string pattern = hostFolder;
    // "C:\data" becomes "C:\data\*", while "C:" becomes "C:*", the drive's current folder and not
    // its root. An empty folder name gives "*", the current folder.
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/' &&
        pattern.back() != ':')
        pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
    // A folder that cannot be searched gives an empty list, the same as one without entries.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = entry.cFileName;
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

std::vector<std::string> ListHostFolderStartingWith(const std::string& hostFolder,
                                                    std::string_view prefix) {
    std::vector<std::string> names;
    for (std::string& name : ListHostFolder(hostFolder)) {
        if (name.size() >= prefix.size() &&
            EqualNoCase(std::string_view(name).substr(0, prefix.size()), prefix))
            names.push_back(std::move(name));
    }
    return names;
}

} // namespace platform
