// SuiteDirectories.cpp - the suite's environment directory and the user's temporary
// directory, each from the environment with a fixed fallback.
#include "common/SuiteDirectories.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Environment.h"

namespace {

// A variable that is set but empty names no directory, as on Windows.
std::optional<std::string> NonEmptyEnvironment(const char* name) {
    auto value = platform::Environment(name);
    if (value && value->empty())
        return std::nullopt;
    return value;
}

} // namespace

std::string GetEnvDirectory() {
    std::string name;
    if (auto value = NonEmptyEnvironment(GLoadString(IDS_ENV_VARIABLE, &name)))
        return *value;
    std::string fallback;
    return GLoadString(IDS_ENV_DEFAULT_DIR, fallback);
}

std::string GetTempDirectory() {
    for (const char* name : {"TEMP", "TMP"}) {
        if (auto value = NonEmptyEnvironment(name))
            return *value;
    }
    return "C:\\TEMP";
}
