// Environment.h - environment variables, the user's folders, time and the process.
#pragma once

#include "platform/WinTypes.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#ifndef _WIN32
// As Windows: the length copied, or the size needed when the buffer is too small,
// or 0 when the variable is not set.
DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size);
void Sleep(DWORD milliseconds);
DWORD GetLastError();
#endif

namespace platform {

std::optional<std::string> Environment(std::string_view name);
void SetEnvironment(std::string_view name, std::string_view value);
// The separator a program puts between a path's components: a backslash on Windows;
// and every character that separates them in a path given to it: '/' too there.
#ifdef _WIN32
inline constexpr const char* kPathSeparator = "\\";
inline constexpr const char* kPathSeparators = "\\/";
#else
inline constexpr const char* kPathSeparator = "/";
inline constexpr const char* kPathSeparators = "/";
#endif
// Whether a path starts from a root rather than from the current folder: "/" here; on
// Windows a drive ("C:\\", "C:/"), a share ("\\\\server") or the current drive's root.
bool IsAbsolutePath(std::string_view path);
// The process's current folder.
std::string CurrentFolder();
// The folder of the running program.
std::string ExecutableFolder();
// A new, empty folder only its owner may enter, under the system's temporary folder.
std::string CreateTemporaryFolder(std::string_view prefix);
// `bytes` random bytes from the system's source, as lower-case hexadecimal.
std::string RandomHex(std::size_t bytes);
// XDG_CONFIG_HOME, else $HOME/.config.
std::string UserConfigDirectory();
// XDG_DATA_HOME, else $HOME/.local/share.
std::string UserDataDirectory();
// Ends the process at once with the exit code of an aborted Windows program (3).
[[noreturn]] inline void AbortProcess() {
    std::_Exit(3);
}
// A time in the 24-character asctime form, "Mon Dec 14 11:52:57 2026", with English
// day and month names whatever the process's locale.
std::string AsctimeText(const std::tm& time);
// Local time in that form.
std::string LocalTimeText();
bool StandardInputIsTerminal();
// Whether standard output (standard error) goes to a terminal: a person reads it.
bool StandardOutputIsTerminal();
bool StandardErrorIsTerminal();

} // namespace platform
