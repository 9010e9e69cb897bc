// AutomationRegistry.cpp - object creation by prog id and the binding of file
// monikers: the classes of the process first, then the system's.
#include "platform/AsciiText.h"
#include "platform/Automation.h"
#include "platform/AutomationLookup.h"
#include "platform/File.h"

#include <algorithm>
#include <climits>
#include <mutex>

namespace platform {
namespace {

// Turns a prog id or a file moniker into an object. Both look-ups copy the matching factory out of
// one mutex-guarded registry, release the lock and then call the factory; without a match they
// pass the request on to the system's servers. Once a factory of the process is chosen its failure
// is final, and the system is not asked.
struct ClassEntry {
    std::string pattern;
    ClassFactory factory;
};

struct FileTypeEntry {
    std::string extension;
    MonikerFactory factory;
};

struct Registry {
    std::mutex mutex;
    std::vector<ClassEntry> classes;
    std::vector<FileTypeEntry> fileTypes;
};

// The local static is built on the first call, so registering works even from another file's
// static initializers.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// A null object becomes an error code and leaves *object untouched; on success the reference moves
// to the caller.
HRESULT Made(DispatchPtr made, DispatchPtr* object) {
    if (!made) {
        return CO_E_SERVER_EXEC_FAILURE;
    }
    *object = std::move(made);
    return S_OK;
}

} // namespace

// The rank of a pattern is its length, wildcards included: "QDL32.ODB.*" ranks 11 and beats
// "QDL32.*" with 7. INT_MAX puts an exact id above both.
int ProgIdMatchRank(std::string_view pattern, std::string_view progId) {
    if (!ProgIdMatches(pattern, progId)) {
        return -1;
    }
    if (pattern.find_first_of("*?") == std::string_view::npos) {
        return INT_MAX;
    }
    return static_cast<int>(pattern.size());
}

MonikerName SplitMonikerName(const std::string& displayName) {
    const std::size_t bang = displayName.rfind('!');
    const std::size_t separator = displayName.find_last_of("\\/");
    // A '!' inside a folder name is no divider: "c:\a!b\x.odb" is all path, while "c:\a!b\x.odb!P"
    // has the item "P".
    if (bang != std::string::npos && (separator == std::string::npos || bang > separator)) {
        return {displayName.substr(0, bang), displayName.substr(bang + 1)};
    }
    return {displayName, {}};
}

// The result points into the caller's text, which must outlive it. A dot in a folder name does not
// count: "a.b\file" has no ending.
std::string_view ExtensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("\\/");
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
        return {};
    }
    return path.substr(dot);
}

HRESULT CheckMonikerFile(const std::string& path) {
    if (path.empty()) {
        return MK_E_SYNTAX;
    }
    return FileExists(path) ? S_OK : MK_E_CANTOPENFILE;
}

bool ProgIdMatches(std::string_view pattern, std::string_view progId) {
    // The usual wildcard walk: on a mismatch, let the last '*' swallow one more
    // character and try again from there.
    std::size_t p = 0;
    // Example: "A*C" against "ABCC". The star first takes nothing, then "B"; the pattern ends with
    // one "C" left over, so the star takes "BC" and the last "C" matches.
    std::size_t s = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (s < progId.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(progId[s]))) {
            ++p;
            ++s;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star starts out matching nothing; both positions are kept for a later retry.
            starAt = p++;
            resumeAt = s;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            s = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "A*" matches "A".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

void RegisterClassFactory(std::string progIdPattern, ClassFactory factory) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // The old entry must go before the push, which moves the pattern text away. A replaced pattern
    // joins the end of the list, behind others of equal rank.
    std::erase_if(registry.classes, [&](const ClassEntry& entry) {
        return EqualNoCase(entry.pattern, progIdPattern);
    });
    registry.classes.push_back({std::move(progIdPattern), std::move(factory)});
}

void RevokeClassFactory(std::string_view progIdPattern) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Compares the pattern's text and does not match wildcards: revoking "QDL32.ODB.1" leaves
    // "QDL32.ODB.*" registered. An unknown pattern changes nothing.
    std::erase_if(registry.classes, [&](const ClassEntry& entry) {
        return EqualNoCase(entry.pattern, progIdPattern);
    });
}

void RegisterFileType(std::string extension, MonikerFactory factory) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Keeps at most one entry for an ending, so the search in CoGetObject can stop at its first
    // hit.
    std::erase_if(registry.fileTypes, [&](const FileTypeEntry& entry) {
        return EqualNoCase(entry.extension, extension);
    });
    registry.fileTypes.push_back({std::move(extension), std::move(factory)});
}

void RevokeFileType(std::string_view extension) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.fileTypes, [&](const FileTypeEntry& entry) {
        return EqualNoCase(entry.extension, extension);
    });
}

HRESULT CreateObject(const std::string& progId, DispatchPtr* object) {
    ClassFactory factory;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        const auto found = BestMatch(
            registry.classes,
            [](const ClassEntry& entry) -> const std::string& { return entry.pattern; }, progId);
        if (found) {
            // Copied, because another thread may replace or revoke the entry once the lock is
            // gone.
            factory = registry.classes[*found].factory;
        }
    }
    // The factory runs outside the lock: a server may create objects of its own.
    if (factory) {
        return Made(factory(progId), object);
    }
    return CreateSystemObject(progId, object);
}

HRESULT CoGetObject(const std::string& displayName, DispatchPtr* object) {
    const MonikerName name = SplitMonikerName(displayName);
    if (const HRESULT hr = CheckMonikerFile(name.path); FAILED(hr)) {
        return hr;
    }
    const std::string_view extension = ExtensionOf(name.path);
    MonikerFactory factory;
    // A file without an ending skips the registry and goes straight to the system.
    if (!extension.empty()) {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        for (const FileTypeEntry& entry : registry.fileTypes) {
            if (EqualNoCase(entry.extension, extension)) {
                factory = entry.factory;
                break;
            }
        }
    }
    if (factory) {
        return Made(factory(name.path, name.item), object);
    }
    return BindSystemMoniker(displayName, name, object);
}

} // namespace platform
