// Process.h - this process as other processes can name it (its computer, id and start
// time), and whether a process so named still runs.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A process as the system knows it. The start time tells a process apart from a
// later one that got the same id; 0 when the system does not say.
struct ProcessIdentity {
    std::uint32_t id = 0;
    std::uint64_t started = 0;
};

// This process.
ProcessIdentity CurrentProcess();
// The name of this computer, as the network knows it.
std::string ComputerName();

enum class ProcessLife {
    running, // a process of that id runs, started then (or the system does not say when)
    gone,    // no process of that id runs, or the one that does started at another time
    unknown, // the system does not tell
};
// Whether the process of this computer still runs.
ProcessLife LifeOf(const ProcessIdentity& process);

} // namespace platform
