// ModuleTest.cpp - finding a module among those loaded, without loading it.
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A loaded library is found by its file name in any case, while an empty, null or not yet loaded
// name gives null.
TEST(ModuleTest, GetModuleHandleFindsOnlyLoadedModulesWithoutRegardToCase) {
    EXPECT_NE(GetModuleHandleA("LIBEOVRN_PLATFORM.SO"), nullptr); // linked into this program
    EXPECT_EQ(GetModuleHandleA("Imp.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA(""), nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), nullptr);

    const char* bin = std::getenv("EOVRN_BIN_DIR");
    HMODULE imp = LoadLibraryA((std::string(bin ? bin : ".") + "/Imp.dll").c_str());
    // Stops here on a failed load, as the checks below need a real handle.
    ASSERT_NE(imp, nullptr) << platform::LastModuleError();
    EXPECT_EQ(GetModuleHandleA("imp.DLL"), imp);
    EXPECT_NE(GetProcAddress(GetModuleHandleA("Imp.dll"), "ExportCancelled"), nullptr);
    FreeLibrary(imp);
    // The load above was the one reference, so freeing it makes the name unknown again.
    EXPECT_EQ(GetModuleHandleA("Imp.dll"), nullptr);
}

} // namespace
