// FileAccessList.h - a file's access list as Windows reports it, for tests of who may
// open a file that holds a secret.
#pragma once

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <string>
#include <vector>

// One entry of the list, its SID in SDDL's form ("S-1-5-18").
struct FileAccessEntry {
    bool allows = false; // an allow entry; a deny entry or one of another type otherwise
    bool inherited = false;
    std::string sid;
    DWORD mask = 0;
};

struct FileAccessList {
    bool read = false;      // the system gave the file's security
    bool openToAll = false; // no list at all: everyone may do everything
    bool isProtected = false;
    std::string owner;
    std::vector<FileAccessEntry> entries;
};

inline std::string SidText(PSID sid) {
    LPSTR text = nullptr;
    if (sid == nullptr || !ConvertSidToStringSidA(sid, &text)) {
        return {};
    }
    std::string result(text);
    LocalFree(text);
    return result;
}

inline FileAccessList ReadFileAccessList(const std::string& path) {
    FileAccessList list;
    PSID owner = nullptr;
    PACL entries = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                              nullptr, &entries, nullptr, &descriptor) != ERROR_SUCCESS) {
        return list;
    }
    list.read = true;
    list.owner = SidText(owner);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (GetSecurityDescriptorControl(descriptor, &control, &revision)) {
        list.isProtected = (control & SE_DACL_PROTECTED) != 0;
    }
    list.openToAll = entries == nullptr;
    for (DWORD at = 0; entries != nullptr && at < entries->AceCount; ++at) {
        void* ace = nullptr;
        if (!GetAce(entries, at, &ace)) {
            continue;
        }
        const auto* header = static_cast<const ACE_HEADER*>(ace);
        FileAccessEntry entry;
        entry.inherited = (header->AceFlags & INHERITED_ACE) != 0;
        // Allow and deny entries share their layout: the mask, then the SID.
        if (header->AceType == ACCESS_ALLOWED_ACE_TYPE ||
            header->AceType == ACCESS_DENIED_ACE_TYPE) {
            auto* simple = static_cast<ACCESS_ALLOWED_ACE*>(ace);
            entry.allows = header->AceType == ACCESS_ALLOWED_ACE_TYPE;
            entry.sid = SidText(&simple->SidStart);
            entry.mask = simple->Mask;
        }
        list.entries.push_back(entry);
    }
    LocalFree(descriptor);
    return list;
}

// The user this process runs as, as a SID in SDDL's form.
inline std::string ProcessUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool read =
        size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) != FALSE;
    CloseHandle(token);
    return read ? SidText(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) : std::string();
}

// Wine keeps no access list of a file's own: it shows one made from the file's Unix
// mode, never protected, and granting the system's own account (LocalSystem) too.
inline bool RunsOnWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
