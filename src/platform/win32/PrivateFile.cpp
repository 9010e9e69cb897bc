// PrivateFile.cpp - owner-only files (Windows): the file's access list grants its owner
// alone, and inherits nothing from the folder.
#include "platform/PrivateFile.h"

#include "platform/win32/Handle.h"

#include <sddl.h>
#include <stdexcept>

namespace platform {
namespace {

// Frees the security descriptor the SDDL conversion allocated.
struct LocalMemory {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ~LocalMemory() { LocalFree(descriptor); }
};

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw std::runtime_error(std::string(what) + " " + path + ": " +
                             win32::ErrorText(GetLastError()));
}

} // namespace

void WriteOwnerOnlyFile(std::string_view path, std::string_view content) {
    const std::string target(path);
    const std::string temporary = target + ".new";
    // Protected (no inherited entries), full access for the owner only.
    LocalMemory owner;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;OW)", SDDL_REVISION_1,
                                                              &owner.descriptor, nullptr))
        Fail("cannot describe the access of", temporary);
    SECURITY_ATTRIBUTES security{sizeof security, owner.descriptor, FALSE};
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
