// HostLibrary.h - the aspect-system library as the host loads it: by file, with
// its exports resolved by name.
#pragma once

#include "platform/WinTypes.h"

#include <string>

class HostLibrary {
public:
    // Loads libeovrnasi.so from the folder orvani runs from; throws on failure.
    HostLibrary();
    ~HostLibrary();
    HostLibrary(const HostLibrary&) = delete;
    HostLibrary& operator=(const HostLibrary&) = delete;

    // The library's file: libeovrnasi.so in the folder orvani runs from.
    static std::string FilePath();

    // The export of that name (either of its names), or nullptr.
    void* Resolve(const std::string& name) const;
    const std::string& File() const { return m_file; }

private:
    std::string m_file;
    HMODULE m_module = nullptr;
};
