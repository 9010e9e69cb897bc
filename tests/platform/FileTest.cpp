// FileTest.cpp - folders, wildcard search, atomic replacement and sharing modes.
#include "platform/File.h"
#include "platform/SyncBatch.h"

#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using platform::File;
using platform::FileAccess;
using platform::FileCreation;
using platform::FileShare;

// Runs the action on the path and returns the cause of the CFileException it throws, or none if it
// returns normally. The exception must name the path just as the caller wrote it, with its own
// slashes and case. The action is a plain function pointer, so only lambdas that capture nothing
// can be passed.
FileCause CauseOf(void (*action)(const std::string&), const std::string& path) {
    try {
        action(path);
    } catch (const CFileException& error) {
        EXPECT_EQ(error.FileName(), path);
        return error.Cause();
    }
    return FileCause::none;
}

// Opens the file and closes it again at once, so a result of none means that the open succeeded
// and that no lock is left behind. With createAlways a successful open also empties the file.
FileCause OpenCause(const std::string& path, FileAccess access, FileShare share,
                    FileCreation creation = FileCreation::openExisting) {
    try {
        File file(path, access, share, creation);
    } catch (const CFileException& error) {
        return error.Cause();
    }
    return FileCause::none;
}

#ifdef _WIN32
// Windows says a path through a missing folder is bad, as the framework reports it;
// POSIX that the file is missing.
constexpr FileCause kMissingFolderCause = FileCause::badPath;
// Windows refuses a deny-write open while another open may write; byte-range locks
// see only the other open's lock, not its access.
constexpr bool kDenyWriteMeetsWriters = true;
#else
constexpr FileCause kMissingFolderCause = FileCause::fileNotFound;
// One row of SharingModesConflictBetweenOpens depends on this: a writer that denies nothing,
// followed by a reader that denies writing. Here that second open succeeds.
constexpr bool kDenyWriteMeetsWriters = false;
#endif

class FileTest : public testing::Test {
protected:
    // Each test gets a folder of its own that starts empty, so a search for "*" must list exactly
    // what the test has put there.
    TemporaryFolder m_root;
};

TEST_F(FileTest, FoldersAreCreatedTestedAndRemoved) {
    EXPECT_TRUE(platform::CreateDirectory(m_root / "One"));
    EXPECT_FALSE(platform::CreateDirectory(m_root / "one")); // exists, whatever the case
    // CreateDirectory makes only the last level and fails if the parent is missing.
    // CreateDirectories below makes the missing levels and takes the existing "One" for "ONE".
    EXPECT_FALSE(platform::CreateDirectory(m_root / "no/such"));
    EXPECT_TRUE(platform::CreateDirectories(m_root / "ONE\\Two\\Three"));
    // Here an existing path counts as success, unlike with CreateDirectory, because the folders
    // are there as asked.
    EXPECT_TRUE(platform::CreateDirectories(m_root / "one\\two"));
    EXPECT_TRUE(platform::DirectoryExists(m_root / "one\\TWO\\three"));
    WriteText(m_root / "One/Two/f.txt", "x");
    // A file in the middle of the path cannot hold a folder, so the call fails, and the checks
    // below find the file still there.
    EXPECT_FALSE(platform::CreateDirectories(m_root / "one\\two\\f.txt\\four"));
    EXPECT_TRUE(platform::FileExists(m_root / "ONE/two/F.TXT"));
    EXPECT_FALSE(platform::DirectoryExists(m_root / "ONE/two/F.TXT"));
    EXPECT_FALSE(platform::RemoveDirectory(m_root / "one\\two")); // not empty
    EXPECT_FALSE(platform::DeleteFile(m_root / "one\\two"));      // a folder
    EXPECT_TRUE(platform::DeleteFile(m_root / "one\\two\\f.txt"));
    EXPECT_FALSE(platform::FileExists(m_root / "One/Two/f.txt"));
    // The folder still holds Two and Three, which the tree removal takes with it. The second call
    // finds nothing to remove and says so.
    EXPECT_TRUE(platform::RemoveDirectoryTree(m_root / "one"));
    EXPECT_FALSE(platform::FileExists(m_root / "One"));
    EXPECT_FALSE(platform::RemoveDirectoryTree(m_root / "one"));
}

TEST_F(FileTest, CopyAndMoveRespectExistingTargets) {
    WriteText(m_root / "a.txt", "first");
    WriteText(m_root / "b.txt", "second");
    // With true as the last argument the copy refuses an existing target, and with false it
    // overwrites it. The refusal must leave the target's content alone.
    EXPECT_FALSE(platform::CopyFile(m_root / "A.TXT", m_root / "b.txt", true));
    EXPECT_EQ(ReadText(m_root / "b.txt"), "second");
    // B.TXT must reach the existing b.txt and not create a second entry beside it; the listing at
    // the end shows a single file under its old spelling.
    EXPECT_TRUE(platform::CopyFile(m_root / "A.TXT", m_root / "B.TXT", false));
    EXPECT_EQ(ReadText(m_root / "b.txt"), "first");
    EXPECT_TRUE(platform::CopyFile(m_root / "a.txt", m_root / "c.txt", true));
    EXPECT_EQ(ReadText(m_root / "c.txt"), "first");
    // A copy without a source must fail before it creates the target, or an empty d.txt would be
    // left and the move below would find its place taken.
    EXPECT_FALSE(platform::CopyFile(m_root / "missing", m_root / "d.txt", false));
    EXPECT_FALSE(platform::FileExists(m_root / "d.txt"));

    // MoveFile has no overwrite argument and refuses an existing target, here b.txt found under
    // another case. The source stays, so the next move can still use it.
    EXPECT_FALSE(platform::MoveFile(m_root / "a.txt", m_root / "B.txt"));
    EXPECT_TRUE(platform::MoveFile(m_root / "a.txt", m_root / "d.txt"));
    EXPECT_FALSE(platform::FileExists(m_root / "a.txt"));
    EXPECT_EQ(ReadText(m_root / "d.txt"), "first");
    EXPECT_EQ(platform::FindFiles(m_root / "*"),
              (std::vector<std::string>{"b.txt", "c.txt", "d.txt"})); // no temporary left
}

TEST_F(FileTest, MovingToTheSameNameInOtherCaseRenamesTheEntry) {
    WriteText(m_root / "plant.map", "map");
    // Neither spelling is the one on disk, yet both lead to plant.map. The target therefore seems
    // to exist already, but it is the source itself, so the usual refusal must not apply and the
    // entry takes the new spelling.
    EXPECT_TRUE(platform::MoveFile(m_root / "PLANT.MAP", m_root / "PLANT.map"));
    EXPECT_EQ(platform::FindFiles(m_root / "*"), std::vector<std::string>{"PLANT.map"});
    EXPECT_TRUE(platform::MoveFile(m_root / "PLANT.map", m_root / "plant.MAP"));
    EXPECT_EQ(ReadText(m_root / "plant.MAP"), "map");
    // Names that differ only in case do not make a missing source succeed.
    EXPECT_FALSE(platform::MoveFile(m_root / "gone.map", m_root / "GONE.map"));
}

TEST_F(FileTest, CopyDirectoryTreeCopiesEverythingAndReplacesNothing) {
    ASSERT_TRUE(platform::CreateDirectories(m_root / "from/sub/deeper"));
    WriteText(m_root / "from/a.txt", "a");
    WriteText(m_root / "from/sub/deeper/b.txt", "b");
    EXPECT_TRUE(platform::CopyDirectoryTree(m_root / "from", m_root / "to"));
    EXPECT_EQ(ReadText(m_root / "to/a.txt"), "a");
    EXPECT_EQ(ReadText(m_root / "to/sub/deeper/b.txt"), "b");
    // The target folder exists from the first copy, so the same call that succeeded before is now
    // refused.
    EXPECT_FALSE(platform::CopyDirectoryTree(m_root / "from", m_root / "to"));
    EXPECT_FALSE(platform::CopyDirectoryTree(m_root / "missing", m_root / "other"));
}

TEST_F(FileTest, FindFilesMatchesWindowsWildcards) {
    for (const char* name : {"A.AAX", "b.aax", "c.txt", "P1.map", "P12.map", "noext"})
        WriteText(m_root / name, "");
    // Searches return folders as well as files, so Sub belongs in the results of the patterns that
    // fit it.
    ASSERT_TRUE(platform::CreateDirectory(m_root / "Sub"));
    using Names = std::vector<std::string>;
    // The results come sorted without regard to case: b.aax stands before P1.map, where plain byte
    // order would put the capital first. A question mark stands for one character, so P?.MAP finds
    // P1.map but not P12.map, and "?" alone finds nothing among these longer names. A missing
    // folder gives an empty list and no error.
    struct Case {
        const char* pattern;
        Names expected;
    } cases[] = {
        {"\\*.aax", {"A.AAX", "b.aax"}},
        {"/P?.MAP", {"P1.map"}},
        {"\\p*.map", {"P1.map", "P12.map"}},
        {"\\*", {"A.AAX", "b.aax", "c.txt", "noext", "P1.map", "P12.map", "Sub"}},
        {"\\*.*", {"A.AAX", "b.aax", "c.txt", "noext", "P1.map", "P12.map", "Sub"}},
        {"\\*.", {"noext", "Sub"}},
        {"\\c.txt", {"c.txt"}},
        {"\\C.TXT", {"c.txt"}},
        {"\\NOEXT.*", {"noext"}}, // a name without an extension ends in a dot
        {"\\b*", {"b.aax"}},
        {"\\?", {}},
        {"\\missing\\*", {}},
    };
    // The pattern is appended to the folder's path as it stands, which is why the patterns start
    // with a separator, either kind.
    for (const Case& c : cases)
        EXPECT_EQ(platform::FindFiles(m_root.Path() + c.pattern), c.expected) << c.pattern;
}

#ifndef _WIN32 // POSIX permissions
TEST_F(FileTest, ReplaceFileContentSwapsTheWholeFile) {
    const std::string path = m_root / "data.bin";
    platform::ReplaceFileContent(path, "new file", 8);
    EXPECT_EQ(ReadText(path), "new file");
    // A replacement puts a new file in the place of the old one, so the mode set here survives
    // only if it is carried over.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // The other spelling must replace data.bin itself. The listing at the end would show a second
    // entry, a changed name or a leftover temporary file.
    platform::ReplaceFileContent(m_root / "DATA.BIN", "changed", 7);
    auto content = platform::ReadWholeFile(path);
    EXPECT_EQ(std::string(content.begin(), content.end()), "changed");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u); // the permissions stay
    EXPECT_EQ(platform::FindFiles(m_root / "*"), std::vector<std::string>{"data.bin"});
}
#endif

TEST_F(FileTest, AReplacedFileHasAnotherIdentityEvenWithTheSameContent) {
    const std::string path = m_root / "data.bin";
    // A missing file has no identity, and the empty result tests as false; nothing is thrown.
    EXPECT_FALSE(platform::GetFileIdentity(path));
    platform::ReplaceFileContent(path, "same", 4);
    const auto first = platform::GetFileIdentity(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 4u);
    EXPECT_EQ(platform::GetFileIdentity(m_root / "DATA.BIN"), first) << "found without case";
    platform::ReadWholeFile(path);
    EXPECT_EQ(platform::GetFileIdentity(path), first) << "reading leaves it as it is";
    // Path, size and content are the same as before, so a comparison of these alone would miss
    // that the file was replaced.
    platform::ReplaceFileContent(path, "same", 4);
    EXPECT_NE(platform::GetFileIdentity(path), first);
}

#ifndef _WIN32 // POSIX permissions
TEST_F(FileTest, FailedReplacementLeavesTheOldFileAndNoTemporary) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string path = m_root / "keep.ini";
    WriteText(path, "old content");
    // Without write permission on the folder no new entry can be made in it, although the file
    // itself could still be written. A replacement needs such an entry, so it must fail here.
    ASSERT_EQ(chmod(m_root.Path().c_str(), 0555), 0);
    try {
        platform::ReplaceFileContent(path, "new", 3);
        ADD_FAILURE() << "a read-only folder took a new file";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.Cause(), FileCause::accessDenied);
    }
    // The permission is restored after the catch block, so that it comes back whether or not the
    // call threw. Without it the files in the folder could not be deleted when the test is over.
    ASSERT_EQ(chmod(m_root.Path().c_str(), 0755), 0);
    EXPECT_EQ(ReadText(path), "old content");
    EXPECT_EQ(platform::FindFiles(m_root / "*"), std::vector<std::string>{"keep.ini"});
}
#endif

TEST_F(FileTest, FilesWrittenInASyncBatchAreInPlaceAtOnce) {
    const std::string source = m_root / "source.dat";
    WriteText(source, "copied");
    // The batch opens before the writes, and those that follow in this scope join it. They are
    // made in three ways: by ReplaceFileContent, CopyFile and a committed FileReplacement.
    platform::SyncBatch batch;
    platform::ReplaceFileContent(m_root / "replaced.dat", "whole", 5);
    EXPECT_TRUE(platform::CopyFile(source, m_root / "copy.dat", true));
    {
        platform::SyncBatch inner; // joins the outer batch; its end syncs nothing yet
        platform::FileReplacement replacement(m_root / "committed.dat");
        replacement.Write("committed", 9);
        replacement.Commit();
    }
    // This folder and its file are written within the batch and removed before Sync, so the batch
    // holds entries that no longer exist when it comes to them.
    ASSERT_TRUE(platform::CreateDirectory(m_root / "gone"));
    platform::ReplaceFileContent(m_root / "gone\\removed.dat", "removed", 7);
    // Every reader sees each file whole before the batch syncs them.
    EXPECT_EQ(ReadText(m_root / "replaced.dat"), "whole");
    EXPECT_EQ(ReadText(m_root / "copy.dat"), "copied");
    EXPECT_EQ(ReadText(m_root / "committed.dat"), "committed");
    EXPECT_EQ(platform::FindFiles(m_root / "*"),
              (std::vector<std::string>{"committed.dat", "copy.dat", "gone", "replaced.dat",
                                        "source.dat"}))
        << "no temporary file is left beside them";
    // A file, or a folder with its files, removed again has nothing left to sync.
    ASSERT_TRUE(platform::RemoveDirectoryTree(m_root / "gone"));
    EXPECT_NO_THROW(batch.Sync());
    platform::ReplaceFileContent(m_root / "replaced.dat", "again", 5);
    EXPECT_NO_THROW(batch.Sync()) << "a batch syncs what was written since its last Sync";
    EXPECT_EQ(ReadText(m_root / "replaced.dat"), "again");
}

TEST_F(FileTest, AReplacementThatCannotTakeThePlaceIsRemoved) {
    // The target is a folder that is not empty, so no file can take its place. The call must
    // report that, keep the folder with its content and clear away what it had written.
    ASSERT_TRUE(platform::CreateDirectories(m_root / "target\\inside"));
    auto replace = [](const std::string& p) { platform::ReplaceFileContent(p, "written", 7); };
    EXPECT_EQ(CauseOf(replace, m_root / "target"), FileCause::accessDenied); // a folder
    EXPECT_TRUE(platform::DirectoryExists(m_root / "target\\inside"));
    EXPECT_EQ(platform::FindFiles(m_root / "*"), std::vector<std::string>{"target"});
}

TEST_F(FileTest, AReplacementOpensItsTargetBeforeAnythingIsWritten) {
    const std::string path = m_root / "map.bin";
    WriteText(path, "old");
    {
        // The reader denies writing, so the constructor below must already throw, before any call
        // to Write. The scope then closes the reader, which would otherwise block the replacements
        // that follow.
        File reader(path, FileAccess::read, FileShare::denyWrite, FileCreation::openExisting);
        // The braces matter: with parentheses the statement would declare a variable named path
        // and not construct a replacement from it.
        EXPECT_THROW(platform::FileReplacement{path}, CFileException);
    }
    {
        // This replacement is written but leaves its scope without Commit. The old file must stay,
        // and the listing at the end shows that the destructor left no temporary file.
        platform::FileReplacement abandoned(path);
        abandoned.Write("new", 3);
    }
    EXPECT_EQ(ReadText(path), "old") << "without Commit the file stays";
    platform::FileReplacement replacement(path);
    replacement.Write("new", 3);
    // The new content is in place as soon as Commit returns; the reads below happen while the
    // replacement object is still alive.
    replacement.Commit();
    EXPECT_EQ(ReadText(path), "new");
    EXPECT_EQ(platform::FindFiles(m_root / "*"), std::vector<std::string>{"map.bin"});
}

TEST_F(FileTest, ErrorsCarryTheirCause) {
    WriteText(m_root / "plain", "");
    auto read = [](const std::string& p) { platform::ReadWholeFile(p); };
    auto replace = [](const std::string& p) { platform::ReplaceFileContent(p, "x", 1); };
    EXPECT_EQ(CauseOf(read, m_root / "missing"), FileCause::fileNotFound);
    // "plain" is a file used as if it were a folder. That is a bad path on both kinds of system,
    // unlike the missing folder below, whose cause depends on the platform.
    EXPECT_EQ(CauseOf(read, m_root / "plain\\below"), FileCause::badPath);
    EXPECT_EQ(CauseOf(replace, m_root / "no\\folder.ini"), kMissingFolderCause);
    // The failed replacement must not have created the missing folder on its way.
    EXPECT_FALSE(platform::FileExists(m_root / "no"));
    EXPECT_EQ(OpenCause(m_root / "new", FileAccess::read, FileShare::denyNone),
              FileCause::fileNotFound);
}

TEST_F(FileTest, ReadWriteLengthAndClose) {
    const std::string path = m_root / "f.dat";
    File file(path, FileAccess::readWrite, FileShare::exclusive, FileCreation::createAlways);
    file.Write("hello world", 11);
    EXPECT_EQ(file.Length(), 11u);
    // Cutting to 5 leaves "hello" of the 11 bytes. The position has to go back to the start before
    // reading, since after the write it stood at the end.
    file.SetLength(5);
    file.SeekToBegin();
    // Read adds no terminator. The zeros already in the buffer end the string after the five bytes
    // read.
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer), "hello");
    // At the end of the file Read returns 0 and does not throw; the call before it returned 5
    // although 16 bytes were asked for.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    file.Flush();
    // The open file and its path pass to the new object, which from here on is the one to use and
    // to close.
    File moved = std::move(file);
    EXPECT_EQ(moved.Path(), path);
    // The file was opened for exclusive use, so it must be closed before the opens below can
    // succeed.
    moved.Close();
    try {
        moved.Length();
        ADD_FAILURE() << "a closed file answered";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.Cause(), FileCause::invalidFile);
    }
    // openAlways keeps the content, createAlways empties it.
    EXPECT_EQ(File(path, FileAccess::read, FileShare::denyNone, FileCreation::openAlways).Length(),
              5u);
    // This comes after the openAlways check because it empties the file; the other way round, the
    // length of 5 would be gone. Both File objects are temporaries that close at the end of their
    // statement.
    EXPECT_EQ(
        File(path, FileAccess::write, FileShare::denyNone, FileCreation::createAlways).Length(),
        0u);
}

TEST_F(FileTest, SharingModesConflictBetweenOpens) {
    const std::string path = m_root / "shared.map";
    WriteText(path, "content");
    // A conflict can come from either side: the first open may deny what the second wants to do,
    // or the second may deny what the first is already doing. A reader that denies writing blocks
    // a later writer but not a later reader, while an exclusive open fails even if the file is
    // only being read.
    struct Case {
        FileAccess firstAccess;
        FileShare firstShare;
        FileAccess secondAccess;
        FileShare secondShare;
        bool conflict;
    } cases[] = {
        {FileAccess::read, FileShare::exclusive, FileAccess::read, FileShare::denyNone, true},
        {FileAccess::write, FileShare::exclusive, FileAccess::write, FileShare::exclusive, true},
        {FileAccess::read, FileShare::denyWrite, FileAccess::read, FileShare::denyNone, false},
        {FileAccess::read, FileShare::denyWrite, FileAccess::read, FileShare::denyWrite, false},
        {FileAccess::read, FileShare::denyWrite, FileAccess::write, FileShare::denyNone, true},
        {FileAccess::read, FileShare::denyWrite, FileAccess::read, FileShare::exclusive, true},
        {FileAccess::write, FileShare::denyNone, FileAccess::read, FileShare::denyWrite,
         kDenyWriteMeetsWriters},
        {FileAccess::readWrite, FileShare::denyNone, FileAccess::write, FileShare::denyNone, false},
    };
    for (const Case& c : cases) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the row's index, counted from 0. With a copy it would be meaningless.
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        // The first open lasts until the end of the loop body, so it is held during the second and
        // gone before the next row.
        File first(path, c.firstAccess, c.firstShare, FileCreation::openExisting);
        // The second open uses another spelling of the name, so the conflict must be tied to the
        // file and not to the text of its path.
        EXPECT_EQ(OpenCause(m_root / "SHARED.MAP", c.secondAccess, c.secondShare),
                  c.conflict ? FileCause::sharingViolation : FileCause::none);
    }
    // The lock goes with the object: once closed, the file opens exclusively again.
    EXPECT_EQ(OpenCause(path, FileAccess::read, FileShare::exclusive), FileCause::none);
}

TEST_F(FileTest, ASharedFileIsNotEmptiedOrReplacedBehindItsHolder) {
    const std::string path = m_root / "held.map";
    WriteText(path, "content");
    File holder(path, FileAccess::read, FileShare::exclusive, FileCreation::openExisting);
    // createAlways empties the file, so the sharing check has to come first. The content read at
    // the end shows that nothing was cut before the refusal.
    EXPECT_EQ(OpenCause(path, FileAccess::write, FileShare::exclusive, FileCreation::createAlways),
              FileCause::sharingViolation);
    auto replace = [](const std::string& p) { platform::ReplaceFileContent(p, "x", 1); };
    auto read = [](const std::string& p) { platform::ReadWholeFile(p); };
    // Replacing would leave the held file itself unwritten and put another in its place, yet it
    // must be refused just like a direct write.
    EXPECT_EQ(CauseOf(replace, path), FileCause::sharingViolation);
    EXPECT_EQ(CauseOf(read, path), FileCause::sharingViolation);
    // The copy only reads the held file, but an exclusive holder shuts readers out too. CopyFile
    // reports this as false, where ReadWholeFile throws.
    EXPECT_FALSE(platform::CopyFile(path, m_root / "copy", false));
    holder.Close(); // on Windows no one reads past an exclusive holder, ReadText neither
    EXPECT_EQ(ReadText(path), "content");
}

#ifndef _WIN32 // a second process by fork
TEST_F(FileTest, SharingHoldsBetweenProcesses) {
    const std::string path = m_root / "between.map";
    WriteText(path, "content");
    File holder(path, FileAccess::read, FileShare::denyWrite, FileCreation::openExisting);
    // The child inherits the holder but opens the path anew, so the conflict tested is between two
    // opens in two processes.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only gathers its results and reports them through its exit code, since a
        // failed expectation recorded there would never reach the parent's test run.
        bool writeRefused =
            OpenCause(path, FileAccess::write, FileShare::denyNone) == FileCause::sharingViolation;
        bool readAllowed =
            OpenCause(path, FileAccess::read, FileShare::denyWrite) == FileCause::none;
        // _exit ends the child without running destructors, so it neither removes the folder the
        // parent still uses nor goes on with the remaining tests.
        _exit(writeRefused && readAllowed ? 0 : 1);
    }
    int status = 0;
    // The parent waits here while its holder is still open, so the file stays locked for as long
    // as the child runs.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended normally, so that is tested first, and
    // a crash in the child counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
#endif

} // namespace
