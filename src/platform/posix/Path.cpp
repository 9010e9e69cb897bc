// Path.cpp - the drive folders and folder listings that path mapping (PathMapping.cpp)
// looks paths up in.
#include "platform/Path.h"
#include "platform/AsciiText.h"
#include "platform/HostFiles.h"

#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// An unset variable and an empty one both read as "", so each caller needs only one test before
// its fallback. A drive's folder comes from the variable for its letter, else from below the
// user's data folder, which in turn may need the home folder. The entry test and the listing ask
// the file system anew at each call.
std::string NonEmptyVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    std::string home = NonEmptyVariable("HOME");
    if (!home.empty())
        return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    throw std::runtime_error("neither HOME nor a password entry names the home folder");
}

// The user's data folder as XDG defines it; a relative XDG_DATA_HOME is to be ignored.
std::string UserDataFolder() {
    std::string data = NonEmptyVariable("XDG_DATA_HOME");
    if (!data.empty() && data.front() == '/')
        return data;
    return HomeFolder() + "/.local/share";
}

} // namespace

// With no variable set but HOME=/home/u, 'C' gives /home/u/.local/share/eovrnasi/drives/c. The
// folder is neither created nor checked here.
std::string DriveFolder(char letter) {
    std::string configured = NonEmptyVariable(std::string("EOVRN_DRIVE_") + AsciiUpper(letter));
    if (!configured.empty())
        return configured;
    return UserDataFolder() + "/eovrnasi/drives/" + AsciiLower(letter);
}

bool HostEntryExists(const std::string& hostPath) {
    struct stat info {};
    // lstat does not follow links, so a link whose target is gone still counts as an entry.
    return lstat(hostPath.c_str(), &info) == 0;
}

std::vector<std::string> ListHostFolder(const std::string& hostFolder) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(hostFolder.c_str()), closedir);
    // A folder that cannot be opened gives the same empty list as one without entries.
    if (!folder)
        return names;
    while (const dirent* entry = readdir(folder.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    }
    return names;
}

} // namespace platform
