// Whether a path a tool gave stays inside the project folder.
#include "charts/PathInsideFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(PathInsideFolder, DotsCaseAndSeparators) {
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"c:\\root\\P\\nodes\\C1.lst", "c:\\root\\P", true},
        {"C:\\ROOT\\p\\C1.lst", "c:\\root\\P", true},
        {"/tmp/r/P/a/./b/../C1.lst", "/tmp/r\\P", true},
        {"c:\\root\\P", "c:\\root\\P", false},
        {"c:\\root\\P\\..\\Q\\C1.lst", "c:\\root\\P", false},
        {"c:\\root\\P\\..\\..\\..\\..\\secret", "c:\\root\\P", false},
        {"c:\\root\\PQ\\C1.lst", "c:\\root\\P", false},
        {"P\\C1.lst", "P", false}, // relative: found from wherever the editor runs
        {"d:\\root\\P\\C1.lst", "c:\\root\\P", false},
        {"", "c:\\root\\P", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathInsideFolder(c.path, c.folder), c.inside);
    }
}

} // namespace
