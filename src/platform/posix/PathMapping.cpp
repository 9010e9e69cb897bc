// PathMapping.cpp - Windows path strings mapped onto the host file system (Path.cpp
// holds the drive folders and the folder listings).
//
// A path is split into a root (the current folder, the host root or a drive's folder)
// and its components; "." and ".." are applied to the components as text. Each
// component is then looked up in the folder built so far: as written when it exists,
// else without regard to case, in a listing of the folder kept while the folder stays
// unchanged (a folder of many files is not read again for each). Once a component is
// missing, the rest cannot exist either and keeps the case it was given.
#include "platform/Path.h"

#include "platform/HostFiles.h"
#include "platform/posix/PathStat.h"

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct SplitPath {
    std::string root; // "" for the current folder, "/" or a drive's folder
    std::vector<std::string> components;
};

// Adds one component, applying "." and ".." as Windows does: ".." above the root of
// a drive or of the host stays at that root.
void AddComponent(SplitPath& split, std::string_view component) {
    if (component == ".")
        return;
    if (component == "..") {
        if (!split.components.empty() && split.components.back() != "..") {
            split.components.pop_back();
            return;
        }
        if (!split.root.empty())
            return;
    }
    split.components.emplace_back(component);
}

SplitPath Split(std::string_view path) {
    SplitPath split;
    if (!path.empty() && IsSeparator(path.front())) {
        split.root = "/";
    } else if (path.size() >= 2 && path[1] == ':' && IsAsciiLetter(path[0])) {
        split.root = DriveFolder(path[0]);
        path.remove_prefix(2);
    }
    while (!path.empty()) {
        auto end = std::find_if(path.begin(), path.end(), IsSeparator);
        auto length = static_cast<std::size_t>(end - path.begin());
        if (length > 0)
            AddComponent(split, path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return split;
}

std::string Join(const std::string& folder, std::string_view name) {
    if (folder.empty())
        return std::string(name);
    std::string joined = folder;
    if (joined.back() != '/')
        joined += '/';
    joined += name;
    return joined;
}

// The spelling under which `name` exists in `folder`: as written, else the entry that
// matches it without regard to case (the first in byte order when several do).
std::optional<std::string> ExistingSpelling(const std::string& folder, const std::string& name) {
    if (HostEntryExists(Join(folder, name)))
        return name;
    return FindHostEntryNoCase(folder.empty() ? "." : folder, name);
}

// How many leading components exist as written. A path that exists means that every
// folder on its way exists as written too, so the look starts at the whole path and
// steps back only past missing components: a path that exists (the usual case) costs
// one look instead of one per component. That look's answer for the whole path goes
// to `whole` (its st_mode 0 when the whole path does not exist as written).
std::size_t ComponentsExistingAsWritten(const SplitPath& split, struct stat& whole) {
    std::vector<std::string> prefixes;
    prefixes.reserve(split.components.size());
    std::string host = split.root;
    for (const std::string& component : split.components) {
        host = Join(host, component);
        prefixes.push_back(host);
    }
    std::size_t count = prefixes.size();
    if (count == 0)
        return 0;
    if (lstat(prefixes[count - 1].c_str(), &whole) == 0)
        return count;
    whole.st_mode = 0;
    // The whole path was just seen missing: the steps back start before it.
    --count;
    while (count > 0 && !HostEntryExists(prefixes[count - 1]))
        --count;
    return count;
}

std::string MapPath(std::string_view path, struct stat& whole) {
    whole = {};
    if (path.empty())
        return {};
    SplitPath split = Split(path);
    const std::size_t asWritten = ComponentsExistingAsWritten(split, whole);
    std::string host = split.root;
    bool exists = true;
    for (std::size_t i = 0; i < split.components.size(); ++i) {
        const std::string& component = split.components[i];
        std::optional<std::string> spelling;
        if (i < asWritten)
            spelling = component;
        else if (exists)
            spelling = i == asWritten ? FindHostEntryNoCase(host.empty() ? "." : host, component)
                                      : ExistingSpelling(host, component);
        exists = spelling.has_value();
        host = Join(host, exists ? *spelling : component);
    }
    return host.empty() ? "." : host;
}

} // namespace

std::string HostPath(std::string_view path) {
    struct stat whole {};
    return MapPath(path, whole);
}

namespace posix {

bool StatPath(std::string_view path, struct stat& info) {
    const std::string host = MapPath(path, info);
    // What the look-up saw of the whole path is what stat would say, but for a link,
    // which stat follows.
    if (info.st_mode != 0 && !S_ISLNK(info.st_mode))
        return true;
    return !host.empty() && stat(host.c_str(), &info) == 0;
}

} // namespace posix
} // namespace platform
