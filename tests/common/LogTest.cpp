// The parameter log: switches, append mode across commands, record layout, trace.
#include "common/Log.h"
#include "common/SuiteDirectories.h"

#include "common/ResourceIds.h"
#ifndef _WIN32
#include "support/ChildProcess.h"
#endif
#include "support/SuiteFixture.h"

#include <regex>

namespace {

// Runs the log the way a command does: read the switch, open the file, write records, close it.
// The switches come from vrn.ini in the environment directory and the log goes to parqdl.log in
// the temp directory, both prepared for each test. OpenLogFile tells what happened: 2 for
// appending, 1 for a new file, 0 for logging switched off and -1 for a file that cannot be opened.
// The tests then compare the file and the recorded message boxes with that result.
class LogTest : public SuiteFixture {
protected:
    // Has to run before ReadLogSwitch or ReadTraceSwitch, which pick the lines up from the file.
    void SetSwitches(const std::string& lines) {
        WriteText(EnvDir() + "/vrn.ini", "[SetVrnMessage]\n" + lines);
    }
    std::string LogPath() const { return TempDir() + "/parqdl.log"; }

    // One command that logs `text` between its header and its close.
    static int Command(const char* text) {
        // The switch is read before opening because it decides between a new file, appending and
        // no file.
        ReadLogSwitch();
        const int result = OpenLogFile();
        // The text goes in as an argument and not as the format, so a percent sign in it would be
        // written as it is.
        WriteLog(LOG_TEXT, "%s", text);
        CloseLogFile();
        return result;
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        // Goes on one character after each hit until nothing more is found; a text without the
        // part gives 0.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

// The two header records: the start time in the 24-character asctime form.
const std::string kHeader = R"(\n    Logfile of  Varnel / EOVRN, Start Time: )"
                            R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4}\n    \n\n)";

// No vrn.ini entry is written here, so this is the default. Even the first command reports 2, and
// the first command's text must stand before the second header. The regular expression has to
// match the whole file, so any stray byte between the records would fail it.
TEST_F(LogTest, WithoutTheSwitchCommandsOfAProcessAppend) {
    EXPECT_EQ(Command("first command"), 2);
    EXPECT_EQ(Command("second command"), 2);
    const std::string log = ReadText(LogPath());
    EXPECT_EQ(Count(log, "Logfile of  Varnel / EOVRN"), 2u);
    EXPECT_LT(log.find("first command"), log.rfind("Logfile of"));
    EXPECT_TRUE(std::regex_match(
        log, std::regex(kHeader + R"(\n    first command)" + kHeader + R"(\n    second command)")))
        << log;
}

TEST_F(LogTest, SwitchOneStartsTheFileAnewEachCommand) {
    SetSwitches("PrintLogfile=1\n");
    EXPECT_EQ(Command("first command"), 1);
    EXPECT_EQ(Command("second command"), 1);
    const std::string log = ReadText(LogPath());
    EXPECT_EQ(Count(log, "Logfile of"), 1u);
    // The second open drops what the first command wrote, so one header and one record remain.
    EXPECT_EQ(log.find("first command"), std::string::npos);
    EXPECT_TRUE(std::regex_match(log, std::regex(kHeader + R"(\n    second command)"))) << log;
}

TEST_F(LogTest, SwitchZeroWritesNoFile) {
    SetSwitches("PrintLogfile=0\n");
    ReadLogSwitch();
    EXPECT_EQ(OpenLogFile(), 0);
    // With logging off the write calls still report success, so commands need not ask whether a
    // log exists.
    EXPECT_TRUE(WriteLog(LOG_TEXT, "nothing"));
    EXPECT_TRUE(WriteLogTime());
    CloseLogFile();
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(LogTest, RecordsAreIndentedByDepth) {
    SetSwitches("PrintLogfile=1\n");
    ReadLogSwitch();
    ASSERT_EQ(OpenLogFile(), 1);
    // The header is read back while the log is open, so it must be on disk already. Its length is
    // later used to cut it off the full text.
    const std::string before = ReadText(LogPath());
    // An entry is written at the present depth and then deepens it; a leave steps back first, so
    // both marks line up. Marks are indented by 4 blanks per open level: One 0, Two 4, Three 8.
    // Text gets 4 blanks at depth 0 and again at depth 1, and 12 at depth 3.
    WriteLog(LOG_TEXT, "depth %d", 0);
    WriteLog(LOG_ENTER, "One");
    WriteLog(LOG_TEXT, "depth %d", 1);
    WriteLog(LOG_ENTER, "Two");
    WriteLog(LOG_ENTER, "Three");
    WriteLog(LOG_TEXT, "depth %d", 3);
    WriteLog(LOG_LEAVE, "Three");
    WriteLog(LOG_LEAVE, "Two");
    WriteLog(LOG_LEAVE, "One");
    CloseLogFile();
    EXPECT_EQ(ReadText(LogPath()).substr(before.size()), "\n    depth 0"
                                                         "\n>>> One"
                                                         "\n    depth 1"
                                                         "\n    >>> Two"
                                                         "\n        >>> Three"
                                                         "\n            depth 3"
                                                         "\n        <<< Three"
                                                         "\n    <<< Two"
                                                         "\n<<< One");
}

TEST_F(LogTest, TextIsCutTo399Characters) {
    SetSwitches("PrintLogfile=1\n");
    ReadLogSwitch();
    ASSERT_EQ(OpenLogFile(), 1);
    const std::string before = ReadText(LogPath());
    WriteLog(LOG_TEXT, "%s", std::string(500, 'x').c_str());
    CloseLogFile();
    // The limit covers the text alone: the line break and the 4 blanks come on top of the 399
    // characters.
    EXPECT_EQ(ReadText(LogPath()).substr(before.size()), "\n    " + std::string(399, 'x'));
}

TEST_F(LogTest, DirectoriesComeFromTheEnvironment) {
    EXPECT_EQ(GetEnvDirectory(), EnvDir());
    EXPECT_EQ(GetTempDirectory(), TempDir());
    // TEMP goes before TMP, so it must be removed before TMP can count. With both gone, and
    // TESSARENV too, the fixed default directories are returned.
    m_environment.Unset("TEMP");
    m_environment.Set("TMP", TempDir() + "/tmp");
    EXPECT_EQ(GetTempDirectory(), TempDir() + "/tmp");
    m_environment.Unset("TMP");
    m_environment.Unset("TESSARENV");
    EXPECT_EQ(GetTempDirectory(), "C:\\TEMP");
    EXPECT_EQ(GetEnvDirectory(), "c:\\tessarenv");
}

TEST_F(LogTest, LogGoesToTmpWhenTempIsUnset) {
    SetSwitches("PrintLogfile=1\n");
    m_environment.Unset("TEMP");
    m_environment.Set("TMP", Root());
    Command("in tmp");
    EXPECT_NE(ReadText(Root() + "/parqdl.log").find("in tmp"), std::string::npos);
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedAndSkipped) {
    SetSwitches("PrintLogfile=1\n");
    m_environment.Set("TEMP", Root() + "/no/such/folder");
    ReadLogSwitch();
    EXPECT_EQ(OpenLogFile(), -1);
    // After the failed open a write is skipped and still returns TRUE. The single box below shows
    // that the failure is reported once, by OpenLogFile, and not again for each record.
    EXPECT_TRUE(WriteLog(LOG_TEXT, "skipped"));
    CloseLogFile();
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].title, "OpenLogFile");
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "cannot open logfile " + Root() + "/no/such/folder\\parqdl.log");
    EXPECT_EQ(m_boxes.Shown()[0].type, MB_OK);
}

// The log is the one file that is appended to: on a full disk the record that does
// not fit is reported with its message, and what the log held stays.
#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
TEST_F(LogTest, ARecordThatDoesNotFitOnTheDiskIsReportedAndTheLogKept) {
    // Creates the log without a limit, so there is earlier content that the failing record could
    // damage.
    EXPECT_EQ(Command("first command"), 2);
    const std::string before = ReadText(LogPath());
    // Room for 150 more bytes: the second header needs fewer than 100, the record of 300
    // characters cannot fit. A longer header would need a larger number here.
    const rlim_t room = before.size() + 150; // the header fits, the record not
    // The checks are made inside the limited run and come out as one number: 1 if the log did not
    // open for appending, 2 if the record was not refused and reported, 0 if all went as expected.
    const int outcome = RunWithFileSizeLimit(room, [this] {
        if (OpenLogFile() != 2) {
            return 1;
        }
        const std::string record(300, 'r');
        const BOOL written = WriteLog(LOG_TEXT, "%s", record.c_str());
        CloseLogFile();
        const auto& shown = m_boxes.Shown();
        return written == FALSE && !shown.empty() &&
                       shown.back().title.ends_with("#00" + std::to_string(IDM_LOG_WRITE_FAILED))
                   ? 0
                   : 2;
    });
    EXPECT_EQ(outcome, 0);
    // Compares just the old part, since the second header and perhaps a piece of the record follow
    // it.
    EXPECT_EQ(ReadText(LogPath()).substr(0, before.size()), before);
}
#endif

TEST_F(LogTest, TraceBoxesFollowTheSwitch) {
    // No switch is set, so traces are off by default. After the file is written the switch is read
    // again, so that the new setting takes effect.
    ReadTraceSwitch();
    TraceMessage("hidden");
    EXPECT_TRUE(m_boxes.Shown().empty());

    SetSwitches("SetVrnMsg=1\n");
    ReadTraceSwitch();
    TraceMessage("shown");
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].title, "Varnel");
    EXPECT_EQ(m_boxes.Shown()[0].text, "shown");
    EXPECT_EQ(m_boxes.Shown()[0].type, MB_ICONEXCLAMATION | MB_OK);
}

} // namespace
