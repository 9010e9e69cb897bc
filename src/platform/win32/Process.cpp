// Process.cpp - this process's identity and the life of another (Windows: OpenProcess,
// GetExitCodeProcess and the creation time of GetProcessTimes).
#include "platform/Process.h"

#include "platform/WinTypes.h"

namespace platform {
namespace {

std::uint64_t CreationTimeOf(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        return 0;
    }
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

} // namespace

ProcessIdentity CurrentProcess() {
    return {static_cast<std::uint32_t>(GetCurrentProcessId()), CreationTimeOf(GetCurrentProcess())};
}

std::string ComputerName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    if (!GetComputerNameA(name, &size)) {
        return {};
    }
    return std::string(name, size);
}

ProcessLife LifeOf(const ProcessIdentity& process) {
    if (process.id == 0) {
        return ProcessLife::unknown;
    }
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process.id);
    if (handle == nullptr) {
        // No process has that id; a process that runs but may not be asked about
        // (another user's) still runs.
        const DWORD error = GetLastError();
        return error == ERROR_INVALID_PARAMETER ? ProcessLife::gone
               : error == ERROR_ACCESS_DENIED   ? ProcessLife::running
                                                : ProcessLife::unknown;
    }
    DWORD exitCode = 0;
    const BOOL asked = GetExitCodeProcess(handle, &exitCode);
    const std::uint64_t started = CreationTimeOf(handle);
    CloseHandle(handle);
    if (!asked) {
        return ProcessLife::unknown;
    }
    if (exitCode != STILL_ACTIVE) {
        return ProcessLife::gone; // ended, its handle still held by someone
    }
    if (process.started != 0 && started != 0 && started != process.started) {
        return ProcessLife::gone; // the id went to a later process
    }
    return ProcessLife::running;
}

} // namespace platform
