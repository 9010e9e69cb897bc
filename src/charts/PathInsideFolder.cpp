// PathInsideFolder.cpp - whether a path stays inside a folder.
#include "charts/PathInsideFolder.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <vector>

namespace {

// The components of a Windows path with "." and ".." resolved, in upper case; false
// when ".." climbs above its start.
bool PathComponents(const std::string& path, std::vector<std::string>& components) {
    components.clear();
    std::string part;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\' && path[i] != '/') {
            part += platform::AsciiUpper(path[i]);
            continue;
        }
        if (part == "..") {
            if (components.empty()) {
                return false;
            }
            components.pop_back();
        } else if (!part.empty() && part != ".") {
            components.push_back(part);
        }
        part.clear();
    }
    return true;
}

// A path from a drive's or the file system's root; a relative one would be found
// from whatever the current directory is.
bool Rooted(const std::string& path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    return (!path.empty() && separator(path[0])) ||
           (path.size() > 2 && path[1] == ':' && separator(path[2]));
}

} // namespace

bool PathInsideFolder(const std::string& path, const std::string& folder) {
    std::vector<std::string> inside;
    std::vector<std::string> outer;
    if (!Rooted(path) || !Rooted(folder) || !PathComponents(path, inside) ||
        !PathComponents(folder, outer) || inside.size() <= outer.size()) {
        return false;
    }
    return std::equal(outer.begin(), outer.end(), inside.begin());
}
