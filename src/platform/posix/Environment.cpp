// Environment.cpp - environment variables, user folders, time and process end (POSIX).
#include "platform/Environment.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {
// Answers questions about environment variables, user folders, local time, terminals and random
// digits from the C library and the kernel. The Windows-style calls share a last-error value kept
// per thread: GetEnvironmentVariableA sets it for a missing variable, and GetLastError prefers it
// to errno while it is not zero. The functions in the platform namespace report failure by an
// empty optional, a fallback path or an exception instead.
thread_local DWORD g_lastError = 0;
}

DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size) {
    const char* value = name ? std::getenv(name) : nullptr;
    if (!value) {
        g_lastError = 203; // ERROR_ENVVAR_NOT_FOUND
        return 0;
    }
    const auto length = static_cast<DWORD>(std::strlen(value));
    // The size must leave room for the terminator: "abc" needs 4, so a size of 3 or a null buffer
    // copies nothing and returns 4, while success returns 3.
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
    // A string_view need not end in a null character, which getenv requires, so the name is copied
    // first.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

namespace {
// A non-empty XDG variable is returned as it stands; the fallback is appended only to HOME or
// /tmp, as in "/home/u" giving "/home/u/.config".
std::string HomeFolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + fallback;
}
} // namespace

std::string UserConfigDirectory() {
    return HomeFolder("XDG_CONFIG_HOME", "/.config");
}
std::string UserDataDirectory() {
    return HomeFolder("XDG_DATA_HOME", "/.local/share");
}

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return AsctimeText(local);
}

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

bool StandardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

} // namespace platform

namespace platform {

void SetEnvironment(std::string_view name, std::string_view value) {
    setenv(std::string(name).c_str(), std::string(value).c_str(), 1);
}

bool IsAbsolutePath(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string CurrentFolder() {
    char path[4096];
    return getcwd(path, sizeof path) ? std::string(path) : std::string(".");
}

std::string ExecutableFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    // readlink adds no terminator, so the string is built from the returned length.
    std::string file(path, static_cast<std::size_t>(length));
    return file.substr(0, file.rfind('/'));
}

std::string RandomHex(std::size_t bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    unsigned char buffer[64];
    while (bytes > 0) {
        // getentropy refuses more than 256 bytes at once, so the request is split: 100 bytes come
        // as 64 and 36 and give 200 digits.
        const std::size_t chunk = bytes < sizeof buffer ? bytes : sizeof buffer;
        if (getentropy(buffer, chunk) != 0) {
            throw std::runtime_error("the system's random source failed");
        }
        for (std::size_t i = 0; i < chunk; ++i) {
            hex += digits[buffer[i] >> 4];
            hex += digits[buffer[i] & 0xF];
        }
        bytes -= chunk;
    }
    return hex;
}

} // namespace platform

namespace platform {

std::string CreateTemporaryFolder(std::string_view prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && *base ? base : "/tmp") + "/" + std::string(prefix) + "XXXXXX";
    // mkdtemp overwrites the six X's in place, so afterwards the pattern is the name of the folder
    // it made.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder " + pattern);
    }
    return pattern;
}

} // namespace platform
