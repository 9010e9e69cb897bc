// VersionResource.cpp - the library's own version resource, built at compile time
// and kept in the section the platform's version functions read.
#include "common/VersionResource.h"
#include "platform/Version.h"

#include "EovrnVersion.h"

#include <algorithm>

namespace {

using eovrn::VersionResourceData;
using eovrn::VersionString;
using eovrn::VersionTranslation;

constexpr VersionTranslation kUsEnglishWindows1252{0x0409, 0x04E4};
constexpr std::array kTranslations{kUsEnglishWindows1252};
constexpr std::array kStrings{
    VersionString{"CompanyName", "Tessaro"},
    VersionString{"FileDescription", "Varnel aspect system for Orvani"},
    VersionString{"FileVersion", eovrn::kVersionText},
    VersionString{"InternalName", "EOVRNASI"},
    VersionString{"OriginalFilename", "eovrnasi.dll"},
    VersionString{"ProductName", "Varnel / EOVRN"},
    VersionString{"ProductVersion", eovrn::kVersionText},
};
// A release without suffix: build (release + 1) * 1000, whose text form is kVersionText.
constexpr eovrn::VersionNumber kFileVersion{eovrn::kVersionMajor, eovrn::kVersionMinor, 0,
                                            (eovrn::kVersionRelease + 1) * 1000};
constexpr VersionResourceData kVersion{kFileVersion, kFileVersion, kUsEnglishWindows1252,
                                       kTranslations, kStrings};

constexpr std::size_t kSize = eovrn::BuildVersionResource(kVersion).size();

constexpr std::array<std::uint8_t, kSize> BuildBytes() {
    std::array<std::uint8_t, kSize> bytes{};
    const auto built = eovrn::BuildVersionResource(kVersion);
    std::copy(built.begin(), built.end(), bytes.begin());
    return bytes;
}

} // namespace

// Kept by the linker although nothing refers to it: it is read from the file.
[[gnu::section(".rsrc_version"), gnu::used, gnu::retain,
  gnu::aligned(4)]] const std::array<std::uint8_t, kSize>
    g_versionResource = BuildBytes();
