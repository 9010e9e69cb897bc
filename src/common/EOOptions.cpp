// EOOptions.cpp - reads and writes of the project options file.
#include "common/EOOptions.h"

#include "common/ProjectFiles.h"

#include "platform/Profile.h"

#include <array>

namespace {

// Gives typed access to one project's options file. SetPath fixes the file name first; the getters
// and setters then go through ReadInt and Write, which hand that name to the profile functions. No
// value is cached, so a getter sees what the file holds at the moment of the call.
constexpr const char* kOptions = "EOOptions";
constexpr const char* kGenerateName = "EOGenerateName";
constexpr const char* kVersionCheck = "VRNVersionCheck";
constexpr DWORD kLastVerifySize = 30; // 29 characters and the terminator

} // namespace

// Both parts are checked before the member is touched, so a refused call leaves the object on the
// project it had before. TRUE means that a path was built, not that the file exists.
BOOL CEOOptions::SetPath(const std::string& projectRoot, const std::string& projectName) {
    if (projectRoot.empty() || projectName.empty())
        return FALSE;
    m_strFileName = ProjectFilePath(projectRoot, projectName, ProjectFile::options);
    return TRUE;
}

// The third argument, 0, is the default for a missing key, which is why an absent switch reads as
// off.
UINT CEOOptions::ReadInt(const char* section, const char* key) const {
    return GetPrivateProfileIntA(section, key, 0, m_strFileName.c_str());
}

// Nothing is reported here; the returned BOOL is how a caller learns that the write failed.
BOOL CEOOptions::Write(const char* section, const char* key, const char* value) const {
    return WritePrivateProfileStringA(section, key, value, m_strFileName.c_str());
}

UINT CEOOptions::GetNameFromAspectDescription() const {
    return ReadInt(kOptions, "NameFromAspectDescription");
}
UINT CEOOptions::GetGenerateTCName() const {
    return ReadInt(kOptions, "GenerateTCName");
}
UINT CEOOptions::GetGenerateCIName() const {
    return ReadInt(kOptions, "GenerateCIName");
}
UINT CEOOptions::GetGenerateNodeName() const {
    return ReadInt(kOptions, "GenerateNodeName");
}
// The stored number is passed on as it is: BulkData=2 returns 2, so test for non-zero and do not
// compare with TRUE.
UINT CEOOptions::GetBulkData() const {
    return ReadInt(kOptions, "BulkData");
}
UINT CEOOptions::GetNotDeleteTCData() const {
    return ReadInt(kOptions, "NotDeleteTCData");
}
UINT CEOOptions::GetNotDeleteCIData() const {
    return ReadInt(kOptions, "NotDeleteCIData");
}
UINT CEOOptions::GetNotDeleteNodeData() const {
    return ReadInt(kOptions, "NotDeleteNodeData");
}
UINT CEOOptions::GetNotUpdateDependentSymbols() const {
    return ReadInt(kOptions, "NotUpdateDependentSymbols");
}
UINT CEOOptions::GetNotUpdateTCConnections() const {
    return ReadInt(kOptions, "NotUpdateTCConnections");
}

UINT CEOOptions::GetAbsRefDesInstanceName() const {
    return ReadInt(kOptions, "AbsRefDesInstanceName");
}

// The cast keeps the low 16 bits, so a stored 65537 reads back as 1.
WORD CEOOptions::GetLastNodeNumber() const {
    return static_cast<WORD>(ReadInt(kGenerateName, "LastNodeNumber"));
}
WORD CEOOptions::GetLastCINumber() const {
    return static_cast<WORD>(ReadInt(kGenerateName, "LastCINumber"));
}
WORD CEOOptions::GetLastTCNumber() const {
    return static_cast<WORD>(ReadInt(kGenerateName, "LastTCNumber"));
}
BOOL CEOOptions::SetLastNodeNumber(const char* value) const {
    return Write(kGenerateName, "LastNodeNumber", value);
}
BOOL CEOOptions::SetLastCINumber(const char* value) const {
    return Write(kGenerateName, "LastCINumber", value);
}
BOOL CEOOptions::SetLastTCNumber(const char* value) const {
    return Write(kGenerateName, "LastTCNumber", value);
}

WORD CEOOptions::GetAskVRNVersion() const {
    return static_cast<WORD>(ReadInt(kVersionCheck, "AskVRNVersion"));
}
BOOL CEOOptions::SetAskVRNVersion(const char* value) const {
    return Write(kVersionCheck, "AskVRNVersion", value);
}
BOOL CEOOptions::GetLastVerifyVRN(std::string& value) const {
    // The zeroed buffer leaves an empty string when nothing is copied into it. A stored text of 35
    // characters comes back as its first 29, although SetLastVerifyVRN writes it uncut.
    std::array<char, kLastVerifySize> buffer{};
    GetPrivateProfileStringA(kVersionCheck, "LastVerifyVRN", "", buffer.data(), kLastVerifySize,
                             m_strFileName.c_str());
    value = buffer.data();
    return TRUE;
}
BOOL CEOOptions::SetLastVerifyVRN(const char* value) const {
    return Write(kVersionCheck, "LastVerifyVRN", value);
}
