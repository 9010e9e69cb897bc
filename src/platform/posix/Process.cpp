// Process.cpp - this process's identity and the life of another (POSIX: kill with
// signal 0, the start time from /proc where the system has it).
#include "platform/Process.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {
namespace {

// The start time in clock ticks after boot, field 22 of /proc/<id>/stat; 0 when it
// cannot be read. The command name (field 2) is in parentheses and may hold blanks.
std::uint64_t StartTimeOf(std::uint32_t id) {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return 0;
    }
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    // Fields 3 to 21, then the start time.
    for (int number = 3; number <= 21; ++number) {
        if (!(fields >> field)) {
            return 0;
        }
    }
    std::uint64_t started = 0;
    return fields >> started ? started : 0;
}

} // namespace

ProcessIdentity CurrentProcess() {
    const auto id = static_cast<std::uint32_t>(getpid());
    return {id, StartTimeOf(id)};
}

std::string ComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

ProcessLife LifeOf(const ProcessIdentity& process) {
    if (process.id == 0 || process.id > 0x7fffffffU) {
        return ProcessLife::unknown;
    }
    if (kill(static_cast<pid_t>(process.id), 0) != 0) {
        // EPERM: it runs, as another user's process.
        return errno == ESRCH   ? ProcessLife::gone
               : errno == EPERM ? ProcessLife::running
                                : ProcessLife::unknown;
    }
    const std::uint64_t started = StartTimeOf(process.id);
    if (process.started != 0 && started != 0 && started != process.started) {
        return ProcessLife::gone; // the id went to a later process
    }
    return ProcessLife::running;
}

} // namespace platform
