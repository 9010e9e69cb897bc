// AutomationRegistry.cpp - object creation by prog id and the binding of file
// monikers, from the classes of the process and of the registration file.
#include "platform/AsciiText.h"
#include "platform/Automation.h"
#include "platform/AutomationRegistration.h"
#include "platform/File.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>
#include <sstream>

namespace platform {
namespace {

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

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// How well a pattern matches: -1 not at all; an exact id above every pattern; a
// longer pattern above a shorter one.
int MatchRank(std::string_view pattern, std::string_view progId) {
    if (!ProgIdMatches(pattern, progId)) {
        return -1;
    }
    if (pattern.find_first_of("*?") == std::string_view::npos) {
        return INT_MAX;
    }
    return static_cast<int>(pattern.size());
}

// The index of the best match among the patterns, the first among equals.
template <typename Entries, typename PatternOf>
std::optional<std::size_t> BestMatch(const Entries& entries, PatternOf patternOf,
                                     std::string_view progId) {
    std::optional<std::size_t> best;
    int bestRank = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int rank = MatchRank(patternOf(entries[i]), progId);
        if (rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

std::string_view ExtensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("\\/");
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
        return {};
    }
    return path.substr(dot);
}

bool ListsFileType(const std::string& fileTypes, std::string_view extension) {
    std::istringstream words(fileTypes);
    std::string word;
    while (words >> word) {
        if (EqualNoCase(word, extension)) {
            return true;
        }
    }
    return false;
}

HRESULT Made(DispatchPtr made, DispatchPtr* object) {
    if (!made) {
        return CO_E_SERVER_EXEC_FAILURE;
    }
    *object = std::move(made);
    return S_OK;
}

} // namespace

bool ProgIdMatches(std::string_view pattern, std::string_view progId) {
    // The usual wildcard walk: on a mismatch, let the last '*' swallow one more
    // character and try again from there.
    std::size_t p = 0;
    std::size_t s = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (s < progId.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(progId[s]))) {
            ++p;
            ++s;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = s;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            s = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

void RegisterClassFactory(std::string progIdPattern, ClassFactory factory) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.classes, [&](const ClassEntry& entry) {
        return EqualNoCase(entry.pattern, progIdPattern);
    });
    registry.classes.push_back({std::move(progIdPattern), std::move(factory)});
}

void RevokeClassFactory(std::string_view progIdPattern) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.classes, [&](const ClassEntry& entry) {
        return EqualNoCase(entry.pattern, progIdPattern);
    });
}

void RegisterFileType(std::string extension, MonikerFactory factory) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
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
            factory = registry.classes[*found].factory;
        }
    }
    // The factory runs outside the lock: a server may create objects of its own.
    if (factory) {
        return Made(factory(progId), object);
    }
    const std::vector<ClassRegistration> registered = ReadClassRegistrations();
    const auto found = BestMatch(
        registered,
        [](const ClassRegistration& entry) -> const std::string& { return entry.progIdPattern; },
        progId);
    if (!found) {
        return REGDB_E_CLASSNOTREG;
    }
    return CreateRegisteredObject(registered[*found], progId, object);
}

HRESULT CoGetObject(const std::string& displayName, DispatchPtr* object) {
    std::string path = displayName;
    std::string item;
    const std::size_t bang = displayName.rfind('!');
    const std::size_t separator = displayName.find_last_of("\\/");
    if (bang != std::string::npos && (separator == std::string::npos || bang > separator)) {
        path = displayName.substr(0, bang);
        item = displayName.substr(bang + 1);
    }
    if (path.empty()) {
        return MK_E_SYNTAX;
    }
    if (!FileExists(path)) {
        return MK_E_CANTOPENFILE;
    }
    const std::string_view extension = ExtensionOf(path);
    MonikerFactory factory;
    {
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
        return Made(factory(path, item), object);
    }
    if (!extension.empty()) {
        for (const ClassRegistration& registration : ReadClassRegistrations()) {
            if (ListsFileType(registration.fileTypes, extension)) {
                return BindRegisteredMoniker(registration, path, item, object);
            }
        }
    }
    return REGDB_E_CLASSNOTREG;
}

} // namespace platform
