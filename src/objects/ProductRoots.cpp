// ProductRoots.cpp - the roots list of the suite's product.ini, which the re-import of
// exported objects extends by the root of the export's help project.
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "mapping/VRNIMapping.h"
#include "platform/AsciiText.h"
#include "platform/Profile.h"

#include <array>
#include <cstdlib>

namespace {

constexpr DWORD kRootSize = 261; // a Windows path and its terminator

std::string Lower(std::string text) {
    for (char& c : text)
        c = platform::AsciiLower(c);
    return text;
}

// The key's value; FALSE when the read yields no characters.
BOOL ReadRootsKey(const std::string& section, const std::string& key, const std::string& file,
                  std::string& value) {
    std::array<char, kRootSize> buffer{};
    if (GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), kRootSize,
                                 file.c_str()) == 0)
        return FALSE;
    value = buffer.data();
    return TRUE;
}

} // namespace

// Appends the export root to the roots list of product.ini unless it is listed
// there already, in any letter case.
BOOL CVRNIMapping::AddExportRoot(const std::string& strExportRoot) {
    const std::string exportRoot = Lower(strExportRoot);
    std::string text;
    const std::string file = m_Brennikenv + "\\" + GLoadString(IDS_PRODUCT_INI, text);
    const std::string section = GLoadString(IDS_ROOTS_SECTION, text);
    const std::string countKey = GLoadString(IDS_NUM_OF_ROOTS, text);

    std::string countText;
    if (!ReadRootsKey(section, countKey, file, countText)) {
        GErrorMessage(IDM_NUM_OF_ROOTS_UNREADABLE, MB_OK);
        return FALSE;
    }
    const long count = std::strtol(countText.c_str(), nullptr, 10);
    for (long i = 1; i <= count; ++i) {
        const std::string key = "Root" + std::to_string(i);
        std::string root;
        if (!ReadRootsKey(section, key, file, root)) {
            GErrorMessage(IDM_ROOT_UNREADABLE, MB_OK, key.c_str());
            return FALSE;
        }
        if (Lower(root) == exportRoot)
            return TRUE;
    }
    const std::string newCount = std::to_string(count + 1);
    const std::string key = "Root" + newCount;
    if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), exportRoot.c_str(),
                                    file.c_str())) {
        GErrorMessage(IDM_ROOT_NOT_WRITTEN, MB_OK, key.c_str());
        return FALSE;
    }
    if (!WritePrivateProfileStringA(section.c_str(), countKey.c_str(), newCount.c_str(),
                                    file.c_str())) {
        GErrorMessage(IDM_NUM_OF_ROOTS_NOT_WRITTEN, MB_OK);
        return FALSE;
    }
    return TRUE;
}
