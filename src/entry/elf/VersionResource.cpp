// VersionResource.cpp - the ELF form of the library's own version resource, built at
// compile time and kept in the section the platform's version functions read. A
// Windows DLL carries it as a resource (eovrnasi.rc) made from the same data.
#include "common/VersionResource.h"
#include "entry/VersionStrings.h"
#include "platform/ModuleImage.h"
#include "platform/Version.h"

#include "EovrnVersion.h"

#include <algorithm>

namespace {

using eovrn::VersionResourceData;
using eovrn::VersionString;
using eovrn::VersionTranslation;

constexpr VersionTranslation kStringTable{EOVRN_VERSION_LANGUAGE, EOVRN_VERSION_CODEPAGE};
constexpr std::array kTranslations{kStringTable};
constexpr std::array kStrings{
    VersionString{"CompanyName", EOVRN_VERSION_COMPANY_NAME},
    VersionString{"FileDescription", EOVRN_VERSION_FILE_DESCRIPTION},
    VersionString{"FileVersion", eovrn::kVersionText},
    VersionString{"InternalName", EOVRN_VERSION_INTERNAL_NAME},
    VersionString{"OriginalFilename", EOVRN_VERSION_ORIGINAL_FILENAME},
    VersionString{"ProductName", EOVRN_VERSION_PRODUCT_NAME},
    VersionString{"ProductVersion", eovrn::kVersionText},
};
constexpr eovrn::VersionNumber kFileVersion{eovrn::kVersionMajor, eovrn::kVersionMinor, 0,
                                            EOVRN_VERSION_BUILD};
constexpr VersionResourceData kVersion{kFileVersion, kFileVersion, kStringTable, kTranslations,
                                       kStrings};

constexpr std::size_t kSize = eovrn::BuildVersionResource(kVersion).size();

constexpr std::array<std::uint8_t, kSize> BuildBytes() {
    std::array<std::uint8_t, kSize> bytes{};
    const auto built = eovrn::BuildVersionResource(kVersion);
    std::copy(built.begin(), built.end(), bytes.begin());
    return bytes;
}

} // namespace

// Kept by the linker although nothing refers to it: it is read from the file.
PLATFORM_VERSION_SECTION const std::array<std::uint8_t, kSize> g_versionResource = BuildBytes();
