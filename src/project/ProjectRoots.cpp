// ProjectRoots.cpp - project roots and the command help, read from eoprod.ini.
//
// eoprod.ini lists numbered keys ("Root1", "Root2", …) after a count. A missing key
// reads as "<empty>" and ends the list at once: later entries are not looked at, so
// a hole in the numbering hides everything after it.
#include "project/ProjectRoots.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"
#include "platform/AsciiText.h"
#include "platform/Help.h"
#include "platform/Profile.h"

#include <array>
#include <string_view>

namespace {

constexpr const char* kMissing = "<empty>";
constexpr DWORD kValueSize = 255;

std::string EoprodIniPath() {
    std::string fileName;
    return GetEnvDirectory() + "\\" + GLoadString(IDS_EOPROD_INI, fileName);
}

int ReadCount(const char* section, const char* key, const std::string& iniPath) {
    return static_cast<int>(GetPrivateProfileIntA(section, key, -1, iniPath.c_str()));
}

// The value of `key` followed by `index`, "<empty>" when the key is missing.
std::string ReadNumberedKey(const char* section, const char* key, int index,
                            const std::string& iniPath) {
    const std::string name = key + std::to_string(index);
    std::array<char, kValueSize> value{};
    GetPrivateProfileStringA(section, name.c_str(), kMissing, value.data(), kValueSize,
                             iniPath.c_str());
    return value.data();
}

// Whether `path` begins with `prefix`, compared without regard to case.
bool StartsWithNoCase(std::string_view path, std::string_view prefix) {
    return path.size() >= prefix.size() &&
           platform::EqualNoCase(path.substr(0, prefix.size()), prefix);
}

struct HelpContext {
    int command;
    std::uintptr_t context;
};

// Help contexts by dispatcher command code; Create, Delete and Duplicate have none.
constexpr std::array<HelpContext, 13> kHelpContexts{{
    {2, 140},  // Open
    {3, 150},  // Print
    {5, 100},  // Attach
    {6, 110},  // Convert
    {7, 120},  // Extract
    {8, 170},  // Split
    {9, 180},  // Update Parameter
    {10, 130}, // Generate DB
    {11, 220}, // Locate Circuit
    {12, 190}, // Initialize
    {13, 200}, // Concatenate
    {14, 210}, // LockUnlock
    {16, 230}, // Update QDL Data
}};

} // namespace

BOOL FindProjectRoot(const std::string& projectPath, char& drive, std::string& projectRoot) {
    const std::string iniPath = EoprodIniPath();
    std::string section;
    std::string countKey;
    GLoadString(IDS_ROOTS_SECTION, section);
    GLoadString(IDS_NUM_OF_ROOTS, countKey);

    const int count = ReadCount(section.c_str(), countKey.c_str(), iniPath);
    if (count < 1)
        return FALSE;
    for (int i = 1; i <= count; ++i) {
        const std::string root = ReadNumberedKey(section.c_str(), "Root", i, iniPath);
        if (root == kMissing)
            return FALSE;
        if (StartsWithNoCase(projectPath, root)) {
            projectRoot = ReadNumberedKey(section.c_str(), "RootMountPath", i, iniPath);
            drive = projectRoot.empty() ? '\0' : projectRoot.front();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL ShowCommandHelp(const std::string& /*viewName*/, int command) {
    const std::string iniPath = EoprodIniPath();
    // With no version installed there is no folder to look for the help file in.
    const int count = ReadCount("EO Varnel", "NumOfEOVRNVersions", iniPath);
    if (count < 1)
        return FALSE;
    std::string folder;
    for (int i = 1; i <= count; ++i) {
        folder = ReadNumberedKey("EO Varnel", "Aspect_Type_Path", i, iniPath);
        if (folder == kMissing)
            return FALSE;
    }
    const std::string helpFile = folder + "\\eovrnasi.hlp";

    for (const HelpContext& entry : kHelpContexts) {
        if (entry.command == command) {
            WinHelpA(nullptr, helpFile.c_str(), HELP_CONTEXT, entry.context);
            break;
        }
    }
    return TRUE;
}
