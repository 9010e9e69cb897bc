// WindowsShareTest.cpp - the warning of the POSIX build for a file on a Windows network
// share, where its sharing locks do not reach Windows clients: which mounts get it, its
// text once per process, and none for files of the machine's own disks.
#include "platform/File.h"
#include "platform/posix/WindowsShare.h"

#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace {

TEST(WindowsShareTest, OnlySmbMountsAreWindowsShares) {
    const struct {
        const char* row;
        long type;
        bool windowsShare;
    } rows[] = {
        {"cifs", 0xFF534D42, true},    {"smb3", 0xFE534D42, true},
        {"smbfs", 0x517B, true},       {"ext4", 0xEF53, false},
        {"tmpfs", 0x01021994, false},  {"nfs", 0x6969, false},
        {"fuse", 0x65735546, false},   {"overlayfs", 0x794C7630, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(platform::posix::IsWindowsShareType(row.type), row.windowsShare);
    }
}

TEST(WindowsShareTest, TheWarningNamesTheFileOnceAndSaysWhatIsNotSafe) {
    TemporaryFolder folder;
    const std::string written = folder / "warnings.txt";
    std::FILE* out = std::fopen(written.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::atomic<bool> warned{false};
    platform::posix::WarnOfWindowsShare("//server/plant/P.map.shr", warned, out);
    platform::posix::WarnOfWindowsShare("//server/plant/Q.map.shr", warned, out);
    std::fclose(out);
    EXPECT_TRUE(warned.load());
    EXPECT_EQ(ReadText(written),
              "eovrnasi: warning: //server/plant/P.map.shr is on a Windows network share; this "
              "build's sharing locks are not Windows share modes, so Windows clients of the "
              "share do not see them: do not work on one project from POSIX and Windows clients "
              "at once\n");
}

// Sharing modes on the machine's own disks, as POSIX-only use has them, say nothing.
TEST(WindowsShareTest, SharingModesOnALocalFileWarnOfNothing) {
    TemporaryFolder folder;
    testing::internal::CaptureStderr();
    {
        platform::File changer(folder / "P.map.shr", platform::FileAccess::readWrite,
                               platform::FileShare::exclusive, platform::FileCreation::openAlways);
    }
    {
        platform::File reader(folder / "P.map.shr", platform::FileAccess::read,
                              platform::FileShare::denyWrite, platform::FileCreation::openExisting);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
