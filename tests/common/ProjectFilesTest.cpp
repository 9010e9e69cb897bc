// ProjectFilesTest.cpp - the paths of a project's own files.
#include "common/ProjectFiles.h"

#include <gtest/gtest.h>

namespace {

// Compares ProjectFilePath with a table of literal paths for the root D:\Projects and the project
// P1, then ProjectFolder with the bare folder. Case counts in the comparison, so the upper-case
// INI is pinned beside the lower-case extensions.
TEST(ProjectFilesTest, EveryFileLiesInTheProjectFolderUnderTheProjectsName) {
    struct Row {
        ProjectFile file;
        const char* path;
    };
    const Row rows[] = {
        {ProjectFile::map, "D:\\Projects\\P1\\P1.map"},
        {ProjectFile::lock, "D:\\Projects\\P1\\P1.lck"},
        {ProjectFile::save, "D:\\Projects\\P1\\P1.msv"},
        {ProjectFile::options, "D:\\Projects\\P1\\P1.INI"},
        {ProjectFile::text, "D:\\Projects\\P1\\P1.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ProjectFilePath("D:\\Projects", "P1", row.file), row.path);
    }
    EXPECT_EQ(ProjectFolder("D:\\Projects", "P1"), "D:\\Projects\\P1");
}

} // namespace
