// FullDiskTest.cpp - the file writes of the platform layer on a disk that fills up at
// any point of the new content: each reports its failure and leaves the old file as
// it was, with no half-written new file beside it.
#include "platform/File.h"
#include "platform/Profile.h"

#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// Four ways of changing a file run under limits of 0, 1 and 20 bytes on how large a file may grow,
// which stand in for a full disk. After a limited run the write must report failure, the target
// must still hold its old text, and the folder must hold as many entries as before. A last run
// without a limit shows that the same write does succeed and change the file.
struct FileWrite {
    const char* name;
    std::function<bool(const std::string& path)> write; // true when it says it wrote
};

int FilesIn(const std::string& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

} // namespace

TEST(FullDisk, AWriteThatCannotBeMadeFailsAndKeepsTheOldFile) {
    TemporaryFolder folder;
    const std::string old = "; the project's options\r\n[EOOptions]\r\nBulkData=0\r\n"
                            "[Values]\r\nTitle=Feed pumps\r\n";
    // Longer than the largest limited room. Removing the section also needs more than 20 bytes, as
    // the two parts that remain make 53.
    const std::string newContent(300, 'n');
    const std::string source = folder / "source.dat";
    WriteText(source, newContent);

    const FileWrite writes[] = {
        {"a profile value",
         [&](const std::string& path) {
             return WritePrivateProfileStringA("EOOptions", "BulkData", newContent.c_str(),
                                               path.c_str()) != FALSE;
         }},
        {"a profile section removed",
         [](const std::string& path) {
             return WritePrivateProfileStringA("EOOptions", nullptr, nullptr, path.c_str()) !=
                    FALSE;
         }},
        {"a whole file replaced",
         [&](const std::string& path) {
             // This call reports failure by throwing, so the exception is turned into the false
             // that the table expects.
             try {
                 platform::ReplaceFileContent(path, newContent.data(), newContent.size());
                 return true;
             } catch (const CFileException&) {
                 return false;
             }
         }},
        {"a file copied over",
         [&](const std::string& path) { return platform::CopyFile(source, path, false); }},
    };
    for (const FileWrite& write : writes) {
        const std::string path = folder / "target.ini";
        for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{20}}) {
            SCOPED_TRACE(std::string(write.name) + ", room for " + std::to_string(room) + " bytes");
            WriteText(path, old);
            // Counted after the old file is in place, so any extra entry later comes from the
            // write itself.
            const int files = FilesIn(folder.Path());
            EXPECT_EQ(RunWithFileSizeLimit(room, [&] { return write.write(path) ? 1 : 0; }), 0);
            EXPECT_EQ(ReadText(path), old);
            EXPECT_EQ(FilesIn(folder.Path()), files) << "a new file was left";
        }
        // Without this run, a write that failed for some other reason would pass the checks above.
        EXPECT_EQ(RunWithFileSizeLimit(RLIM_INFINITY, [&] { return write.write(path) ? 1 : 0; }), 1)
            << write.name;
        EXPECT_NE(ReadText(path), old) << write.name;
    }
}
