// VersionInfo.h - version strings of a file, from its version resource.
//
// The suite numbers versions major.minor/release with an optional suffix: "A" and
// "B" mark the two kinds of pre-release, "S" a service pack. The text is derived
// from the fixed file information; the resource's "FileVersion" text is what
// callers store, and for a correctly built file the two agree.
#pragma once

#include "platform/Version.h"

#include <memory>
#include <string>

class GVersionInfo {
public:
    // Kinds of a derived version text.
    enum Kind : int { notDerived = 0, preReleaseA = 1, preReleaseB = 2, release = 3 };

    // Loads the version information of the library's own file.
    GVersionInfo();
    GVersionInfo(const GVersionInfo&) = delete;
    GVersionInfo& operator=(const GVersionInfo&) = delete;
    ~GVersionInfo();

    // Nonzero when the version information of `path` was read; any failure leaves
    // no data.
    BOOL Load(const char* path);
    BOOL IsValid() const noexcept { return m_bValid; }

    // The text `name` of the first translation's string table; empty when there is
    // none.
    std::string GetStringValue(const char* name) const;
    // The version text derived from the fixed file information; sets the kind.
    std::string GetVersionString();
    // The resource's "FileVersion" text.
    std::string FileVersion() const;
    Kind GetKind() const noexcept { return m_kind; }

    // The version text of `info` and its kind.
    static std::string DeriveVersionText(const VS_FIXEDFILEINFO& info, Kind& kind);

private:
    void Free();

    std::unique_ptr<BYTE[]> m_pData;
    const VS_FIXEDFILEINFO* m_pFixedInfo = nullptr;
    BOOL m_bValid = FALSE;
    Kind m_kind = notDerived;
};
