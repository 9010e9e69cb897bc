// Environment.cpp - environment variables, user folders, time and process end (Windows).
#include "platform/Environment.h"

#include "platform/win32/Handle.h"

#include <bcrypt.h>
#include <cstdlib>
#include <io.h>
#include <stdexcept>

namespace platform {
namespace {

// An empty variable counts as unset, so the fallback is asked for; when that one is missing too,
// the answer is the current folder, ".".
std::string FolderOfVariable(const char* name, const char* fallback) {
    const std::optional<std::string> value = Environment(name);
    return value && !value->empty() ? *value : Environment(fallback).value_or(".");
}

} // namespace

std::optional<std::string> Environment(std::string_view name) {
    const std::string variable(name);
    // Without a buffer the call returns the size needed, terminator included: 0 means there is no
    // value to read, while an empty value gives 1.
    const DWORD size = GetEnvironmentVariableA(variable.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::string value(size, '\0');
    const DWORD length = GetEnvironmentVariableA(variable.c_str(), value.data(), size);
    // The second call counts without the terminator: for abc, size is 4 and length 3, so the spare
    // character is cut off.
    value.resize(length < size ? length : 0);
    return value;
}

void SetEnvironment(std::string_view name, std::string_view value) {
    // Both the process's block and the C library's copy, which getenv reads.
    SetEnvironmentVariableA(std::string(name).c_str(), std::string(value).c_str());
    _putenv_s(std::string(name).c_str(), std::string(value).c_str());
}

// A leading separator is enough, as is a drive followed by one: \x and C:/x are absolute, while
// C:x depends on the drive's current folder and is not.
bool IsAbsolutePath(std::string_view path) {
    const auto separator = [&](std::size_t at) {
        return path.size() > at && (path[at] == '\\' || path[at] == '/');
    };
    return separator(0) || (path.size() > 1 && path[1] == ':' && separator(2));
}

std::string CurrentFolder() {
    char path[MAX_PATH * 4];
    const DWORD length = GetCurrentDirectoryA(sizeof path, path);
    // When the buffer is too small the call returns the size it needs, so a length that does not
    // fit means path was not filled.
    return length > 0 && length < sizeof path ? std::string(path, length) : std::string(".");
}

std::string ExecutableFolder() {
    char path[MAX_PATH * 4];
    // A null module means the process's executable, even when this code runs from a DLL. A path
    // cut short returns the full buffer size, which is refused below.
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return ".";
    const std::string file(path, length);
    return file.substr(0, file.find_last_of("\\/"));
}

std::string CreateTemporaryFolder(std::string_view prefix) {
    char base[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof base, base);
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("the system names no temporary folder");
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A new folder takes the access list of the user's temporary folder, which is
        // the user's own.
        std::string folder = std::string(base, length) + std::string(prefix) + RandomHex(6);
        // Creating is also the test for a free name: the call fails on an existing folder, so that
        // one is never taken over.
        if (CreateDirectoryA(folder.c_str(), nullptr))
            return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a temporary folder " + folder + ": " +
                                     win32::ErrorText(GetLastError()));
    }
    throw std::runtime_error("cannot find a free name for a temporary folder");
}

// Each byte gives two digits, high half first: 0xA7 becomes a7, and 6 bytes make 12 characters.
// Zero bytes give an empty string.
std::string RandomHex(std::size_t bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    unsigned char buffer[64];
    while (bytes > 0) {
        const std::size_t chunk = bytes < sizeof buffer ? bytes : sizeof buffer;
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, buffer, static_cast<ULONG>(chunk),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
            throw std::runtime_error("the system's random source failed");
        for (std::size_t i = 0; i < chunk; ++i) {
            hex += digits[buffer[i] >> 4];
            hex += digits[buffer[i] & 0xF];
        }
        bytes -= chunk;
    }
    return hex;
}

std::string UserConfigDirectory() {
    return FolderOfVariable("APPDATA", "USERPROFILE");
}

std::string UserDataDirectory() {
    return FolderOfVariable("LOCALAPPDATA", "USERPROFILE");
}

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Windows's localtime_s takes the result first and the time second, the reverse of the C
    // standard's.
    localtime_s(&local, &now);
    return AsctimeText(local);
}

bool StandardInputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

bool StandardOutputIsTerminal() {
    return _isatty(_fileno(stdout)) != 0;
}

bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

} // namespace platform
