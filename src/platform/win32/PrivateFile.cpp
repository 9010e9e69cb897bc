// PrivateFile.cpp - owner-only files (Windows): the file's access list grants its owner
// alone, and inherits nothing from the folder.
#include "platform/PrivateFile.h"

#include "platform/win32/Handle.h"

#include <sddl.h>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Frees what the SDDL conversions allocated.
struct LocalMemory {
    void* memory = nullptr;
    ~LocalMemory() { LocalFree(memory); }
};

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::runtime_error(std::string(what) + " " + path + ": " +
                             win32::ErrorText(GetLastError()));
}

// The user this process runs as, in SDDL's form of a SID; empty when the system does
// not say.
std::string ProcessUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    const win32::Handle held(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    LocalMemory text;
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size) ||
        !ConvertSidToStringSidA(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid,
                                reinterpret_cast<LPSTR*>(&text.memory))) {
        return {};
    }
    return static_cast<const char*>(text.memory);
}

} // namespace

void WriteOwnerOnlyFile(std::string_view path, std::string_view content) {
    const std::string target(path);
    const std::string temporary = target + ".new";
    // Protected (no inherited entries), full access for the user who writes it alone,
    // named by the user's SID: wine, which keeps no access list but makes the file's Unix
    // mode from it, does not know OWNER RIGHTS and would close the file to its owner too.
    const std::string user = ProcessUserSid();
    LocalMemory owner;
    if (user.empty() ||
        !ConvertStringSecurityDescriptorToSecurityDescriptorA(
            ("D:P(A;;FA;;;" + user + ")").c_str(), SDDL_REVISION_1, &owner.memory, nullptr))
        Fail("cannot describe the access of", temporary);
    SECURITY_ATTRIBUTES security{sizeof security, owner.memory, FALSE};
    {
        win32::Handle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, &security,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            Fail("cannot create", temporary);
        if (!win32::WriteAll(file.Get(), content.data(), content.size()) ||
            !FlushFileBuffers(file.Get())) {
            const DWORD error = GetLastError();
            file = win32::Handle();
            DeleteFileA(temporary.c_str());
            SetLastError(error);
            Fail("cannot write", temporary);
        }
    }
    if (!MoveFileExA(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileA(temporary.c_str());
        SetLastError(error);
        Fail("cannot write", target);
    }
}

} // namespace platform
