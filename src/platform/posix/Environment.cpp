// Environment.cpp - environment variables, user folders, time and process end (POSIX).
#include "platform/Environment.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace {
thread_local DWORD g_lastError = 0;
}

DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size) {
    const char* value = name ? std::getenv(name) : nullptr;
    if (!value) {
        g_lastError = 203; // ERROR_ENVVAR_NOT_FOUND
        return 0;
    }
    const auto length = static_cast<DWORD>(std::strlen(value));
    if (!buffer || length >= size) {
        return length + 1;
    }
    std::memcpy(buffer, value, length + 1);
    return length;
}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD GetLastError() {
    return g_lastError != 0 ? g_lastError : static_cast<DWORD>(errno);
}

namespace platform {

std::optional<std::string> Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

namespace {
std::string HomeFolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + fallback;
}
} // namespace

std::string UserConfigDirectory() { return HomeFolder("XDG_CONFIG_HOME", "/.config"); }
std::string UserDataDirectory() { return HomeFolder("XDG_DATA_HOME", "/.local/share"); }

void AbortProcess() { std::_Exit(3); }

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
    return text;
}

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

} // namespace platform
