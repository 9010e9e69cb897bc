// AutomationLookup.h - what CreateObject and CoGetObject need beyond the classes
// registered in the process: the ranking of prog id patterns, the parts of a file
// moniker's display name, and the servers the system itself registers.
//
// The system's servers are the operating system's own: on Windows the classes COM
// finds in the registry (prog ids, file types), elsewhere the suite's registration
// file (AutomationRegistration.h), which stands in for that registry.
#pragma once

#include "platform/Automation.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How well a pattern matches a prog id: -1 not at all; an exact id above every
// pattern; a longer pattern above a shorter one.
int ProgIdMatchRank(std::string_view pattern, std::string_view progId);

// The index of the entry whose pattern matches best, the first among equals.
template <typename Entries, typename PatternOf>
std::optional<std::size_t> BestMatch(const Entries& entries, PatternOf patternOf,
                                     std::string_view progId) {
    std::optional<std::size_t> best;
    int bestRank = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int rank = ProgIdMatchRank(patternOf(entries[i]), progId);
        if (rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

// A file moniker's display name "path!item": the item follows the last '!' after the
// last path separator; without one the item is empty.
struct MonikerName {
    std::string path;
    std::string item;
};
MonikerName SplitMonikerName(const std::string& displayName);

// The ending of a path's file name with its dot (".ODB"); empty without one.
std::string_view ExtensionOf(std::string_view path);

// Whether a moniker's file can be bound: MK_E_SYNTAX for an empty path,
// MK_E_CANTOPENFILE when the file does not exist, S_OK otherwise. Checked before any
// server is asked, so that a missing file fails alike in every build.
HRESULT CheckMonikerFile(const std::string& path);

// Creates an object of a class the system registers; REGDB_E_CLASSNOTREG when it
// knows no server for the prog id.
HRESULT CreateSystemObject(const std::string& progId, DispatchPtr* object);
// Binds the moniker of an existing file through the server the system registers for
// the file; `name` holds the parts of `displayName`.
HRESULT BindSystemMoniker(const std::string& displayName, const MonikerName& name,
                          DispatchPtr* object);

} // namespace platform
