// VersionInfo.cpp - reading a file's version resource and deriving the suite's
// version text from it.
#include "common/VersionInfo.h"

#include "platform/LittleEndian.h"
#include "platform/Module.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

// Room for the terminator and a little slack beyond what the platform asks for.
constexpr DWORD kExtraBytes = 10;

// Any object of this library: its address names the library's file.
const char g_moduleAnchor = 0;

} // namespace

GVersionInfo::GVersionInfo() {
    const std::string ownFile = platform::ModuleFileOf(&g_moduleAnchor);
    // A failed load still leaves a usable object: IsValid answers FALSE and the text getters
    // return empty strings.
    m_bValid = Load(ownFile.c_str());
}

GVersionInfo::~GVersionInfo() = default;

void GVersionInfo::Free() {
    // The fixed information lies inside this buffer, so the pointer must be cleared along with it.
    m_pData.reset();
    m_pFixedInfo = nullptr;
}

BOOL GVersionInfo::Load(const char* path) {
    // Dropping the earlier data first keeps a failed load from leaving the previous file's version
    // behind.
    Free();
    m_bValid = FALSE;
    if (path == nullptr)
        return FALSE;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return FALSE;
    m_pData = std::make_unique<BYTE[]>(size + kExtraBytes);
    void* fixedInfo = nullptr;
    UINT length = 0;
    // The query for "\" yields a pointer into m_pData, not a separate allocation. The length check
    // ensures that GetVersionString can later copy a whole structure from it.
    if (!GetFileVersionInfoA(path, handle, size, m_pData.get()) ||
        !VerQueryValueA(m_pData.get(), "\\", &fixedInfo, &length) ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        Free();
        return FALSE;
    }
    m_pFixedInfo = static_cast<const VS_FIXEDFILEINFO*>(fixedInfo);
    m_bValid = TRUE;
    return TRUE;
}

// The first translation entry names the string table to search: language 0x0409 with code page
// 0x04E4 gives the prefix "\StringFileInfo\040904e4\", to which the name is added.
std::string GVersionInfo::GetStringValue(const char* name) const {
    if (!m_pData)
        return {};
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(m_pData.get(), "\\VarFileInfo\\Translation", &value, &length) ||
        length < sizeof(DWORD))
        return {};
    // Language in the low word, code page in the high word.
    const std::span<const BYTE> translation(static_cast<const BYTE*>(value), sizeof(DWORD));
    const auto language = static_cast<unsigned>(*platform::ReadLittleEndian(translation, 0, 2));
    const auto codePage = static_cast<unsigned>(*platform::ReadLittleEndian(translation, 2, 2));

    std::array<char, 64> prefix{};
    std::snprintf(prefix.data(), prefix.size(), "\\StringFileInfo\\%04x%04x\\", language, codePage);
    const std::string subBlock = prefix.data() + std::string(name);
    if (!VerQueryValueA(m_pData.get(), subBlock.c_str(), &value, &length))
        return {};
    const auto* text = static_cast<const char*>(value);
    // The copy ends at the terminator or at the reported length, whichever comes first, so a value
    // without a terminator is not read past its end.
    return std::string(text, strnlen(text, length));
}

std::string GVersionInfo::GetVersionString() {
    if (!m_bValid)
        return {};
    VS_FIXEDFILEINFO info{};
    std::memcpy(&info, m_pFixedInfo, sizeof info);
    return DeriveVersionText(info, m_kind);
}

std::string GVersionInfo::FileVersion() const {
    if (!m_bValid)
        return {};
    return GetStringValue("FileVersion");
}

// Splits the build number into thousands, which give the release, and a remainder, which gives the
// suffix and kind. With version 5.1 and service 0, build 3012 gives "5.1/3A1/2" and build 3512
// gives "5.1/3B1/2".
std::string GVersionInfo::DeriveVersionText(const VS_FIXEDFILEINFO& info, Kind& kind) {
    const int major = static_cast<int>(info.dwFileVersionMS >> 16);
    const int minor = static_cast<int>(info.dwFileVersionMS & 0xFFFF);
    const int service = static_cast<int>(info.dwFileVersionLS >> 16);
    const int build = static_cast<int>(info.dwFileVersionLS & 0xFFFF);

    const int step = build % 1000;
    int releaseNumber = build / 1000;
    std::array<char, 32> suffix{};
    if (step == 0) {
        // A whole thousand closes the release numbered one below it: builds 2001 to 2999 are
        // pre-releases of 2, and build 3000 is release 2 itself, with no suffix.
        releaseNumber -= 1;
        kind = release;
    } else if (step < 500) {
        std::snprintf(suffix.data(), suffix.size(), "A%d/%d", step / 10, step % 10);
        kind = preReleaseA;
    } else {
        std::snprintf(suffix.data(), suffix.size(), "B%d/%d", (step - 500) / 10, (step - 500) % 10);
        kind = preReleaseB;
    }
    // A service number replaces any pre-release suffix but leaves the kind as the build set it:
    // service 2 with build 3000 gives "S2/0" and still counts as release.
    if (service != 0)
        std::snprintf(suffix.data(), suffix.size(), "S%d/%d", service, build % 10);

    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%d.%d/%d%s", major, minor, releaseNumber,
                  suffix.data());
    return text.data();
}
