// Message boxes by id, exception reports and fatal errors.
#include "common/Message.h"

#include "common/ResourceIds.h"

#include "platform/Application.h"
#include "platform/Profile.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Shows messages by their resource id and compares the title, icon, buttons and text of the
// recorded boxes. GMessageInit has to succeed before a message is shown, so the fixture calls it
// for each test and the tests without the fixture call it themselves where they need it. The fatal
// error tests end the process, so they run it as a death test and look for its traces in files
// instead of recorded boxes.
class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GMessageInit(nullptr, 0)); }
    RecordingBoxes boxes;
};

// One call and the box expected from it: callerType is what the caller passes, type what reaches
// the box after the function has put in its own icon.
struct BoxCase {
    const char* function;
    MessageFunction show;
    UINT callerType;
    const char* title;
    UINT type;
};

TEST_F(MessageTest, TitleAndIconFollowTheFunction) {
    // Error and warning titles carry the message number, information and question titles do not.
    // For 0x1134 the error function keeps 0x100 and 0x4, drops 0x1000 and the caller's icon 0x30,
    // and adds its own 0x10, which gives 0x114. Likewise 0x34 becomes 0x24 for a question.
    const BoxCase cases[] = {
        {"error", GErrorMessage, MB_OK, "Orvani - LPS #00035", 0x10},
        {"warning", GWarningMessage, MB_OK, "Orvani - LPS #00035", 0x30},
        {"info", GInfoMessage, MB_OK, "Orvani - LPS", 0x40},
        {"question", GQuestionMessage, MB_OK, "Orvani - LPS", 0x20},
        // Only the button and default-button bits of the caller survive.
        {"question 0x34", GQuestionMessage, 0x34, "Orvani - LPS", 0x24},
        {"error 0x1134", GErrorMessage, 0x1134, "Orvani - LPS #00035", 0x114},
        {"warning 0x31", GWarningMessage, 0x31, "Orvani - LPS #00035", 0x31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        c.show(IDM_INITIALIZE_ASPECT_FAILED, c.callerType);
        ASSERT_FALSE(boxes.Shown().empty());
        EXPECT_EQ(boxes.Shown().back().title, c.title);
        EXPECT_EQ(boxes.Shown().back().type, c.type);
        EXPECT_EQ(boxes.Shown().back().text, "Initialize Circuit or DB Section aspect failed.");
    }
    // The application keeps its own name once the box is gone.
    EXPECT_STREQ(AfxGetApp()->m_pszAppName, "Orvani - LPS");
}

TEST_F(MessageTest, ReturnsTheButtonThatClosedTheBox) {
    // The prepared answer serves one box. The second question finds none left and gets the default
    // button.
    boxes.Answer(IDNO);
    EXPECT_EQ(GQuestionMessage(IDM_INITIALIZE_ASPECT_FAILED, MB_YESNO), IDNO);
    EXPECT_EQ(GQuestionMessage(IDM_INITIALIZE_ASPECT_FAILED, MB_YESNO),
              IDYES); // the default button
}

// The path has 2548 characters and must appear whole, with the sentence after it complete.
TEST_F(MessageTest, ArgumentsMayAddUpTo2550Characters) {
    const std::string path(2550 - 2, 'p'); // message 2 quotes its path: two more characters
    GErrorMessage(IDM_MAP_FILE_MISSING, MB_OK, path.c_str());
    const std::string& text = boxes.Shown().back().text;
    EXPECT_EQ(text,
              "Mapping file \"" + path + "\" does not exist. You can not work with this project.");
}

TEST_F(MessageTest, LongerArgumentsAreCutNotOverrun) {
    const std::string path(10000, 'p');
    GErrorMessage(IDM_MAP_FILE_MISSING, MB_OK, path.c_str());
    const std::string format =
        "Mapping file \"%s\" does not exist. You can not work with this project.";
    // The limit is the length of the format plus 2550 characters; the 1 taken off 2551 is the
    // closing zero. The two characters of "%s" count as part of the format's length.
    EXPECT_EQ(boxes.Shown().back().text.size(), format.size() + 2551 - 1);
}

TEST(StringLoader, MissingStringEmptiesTheTextAndThrows) {
    std::string text = "old";
    // The text is emptied before the exception leaves, so a caller that catches it does not go on
    // with the old string. The output may be passed by reference or, as below, by pointer.
    EXPECT_THROW(GLoadString(0x6000, text), CResourceException);
    EXPECT_TRUE(text.empty());
    std::string found;
    EXPECT_STREQ(GLoadString(1023, &found), "Orvani - LPS");
}

TEST(StringLoader, BaseNameIsWhatFollowsTheLastBackslash) {
    EXPECT_EQ(GBaseName("c:\\src\\GMESSAGE.CPP"), "GMESSAGE.CPP");
    EXPECT_EQ(GBaseName("GMESSAGE.CPP"), "GMESSAGE.CPP");
    // A path ending in a backslash has nothing after it, so the name is empty and not the last
    // folder.
    EXPECT_EQ(GBaseName("c:\\src\\"), "");
}

TEST_F(MessageTest, ExceptionReportsNameTheClassAndTheCause) {
    struct ReportCase {
        std::unique_ptr<CException> exception;
        const char* text;
    };
    // Cause 99 is no known cause and gets the same text as the generic one. A resource exception
    // has no cause, so its report ends after the module line.
    ReportCase cases[] = {
        {std::make_unique<CMemoryException>(),
         "MemoryException\nModule: GMESSAGE.CPP, Line 7\n\nNot enough memory! Terminate other "
         "applications and retry."},
        {std::make_unique<CFileException>(FileCause::generic, "x"),
         "FileException\nModule: GMESSAGE.CPP, Line 7\n\nAn unspecified error occurred."},
        {std::make_unique<CFileException>(static_cast<FileCause>(99), "x"),
         "FileException\nModule: GMESSAGE.CPP, Line 7\n\nAn unspecified error occurred."},
        {std::make_unique<CFileException>(FileCause::sharingViolation, "x"),
         "FileException\nModule: GMESSAGE.CPP, Line 7\n\nSHARE.EXE is not loaded, or a shared "
         "region is locked."},
        {std::make_unique<CResourceException>(), "ResourceException\nModule: GMESSAGE.CPP, Line 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        GReportException("c:\\src\\GMESSAGE.CPP", 7, *c.exception);
        // Reports are limited to 127 characters. The longest row has 104, so the rows are compared
        // whole, and a longer one could be added without shortening it by hand.
        EXPECT_EQ(boxes.Shown().back().text, std::string(c.text).substr(0, 127));
        EXPECT_EQ(boxes.Shown().back().title, "Orvani - LPS");
        EXPECT_EQ(boxes.Shown().back().type, MB_ICONSTOP);
    }
}

TEST(FatalError, IsShownRecordedAndEndsTheProcess) {
    TemporaryFolder folder;
    ScopedEnvironment environment;
    // The settings must be in place before GMessageInit and the death test. The dying process
    // cannot hand its recorded boxes back, so the profile, the events and the box transcript go
    // into this folder, where the test can read them.
    environment.Set("XDG_CONFIG_HOME", folder.Path());
    environment.Set("EOVRN_EVENT_LOG", folder / "events.jsonl");
    environment.Set("EOVRN_UI", "script");
    environment.Set("EOVRN_UI_TRANSCRIPT", folder / "boxes.jsonl");
    ASSERT_TRUE(GMessageInit(nullptr, 0));

    // Three numbers are passed and the fourth defaults to 0, which is why the profile line below
    // ends in "1 2 3 0". The process must end with code 3.
    EXPECT_EXIT(GFatalError("c:\\src\\GMESSAGE.CPP", 42, 1, 2, 3), ::testing::ExitedWithCode(3),
                "");

    const std::string profile = AfxGetApp()->ProfilePath();
    // Values read back are trimmed: the first line ends in the empty description.
    const std::string expected[] = {"Orvani - LPS", "Module: GMESSAGE.CPP, Line 42",
                                    "Additional Information: 1 2 3 0"};
    char value[256];
    for (int i = 0; i < 3; ++i) {
        const std::string entry = "Line" + std::to_string(i + 1);
        GetPrivateProfileStringA("FatalError", entry.c_str(), "<none>", value, sizeof value,
                                 profile.c_str());
        EXPECT_EQ(value, expected[i]) << entry;
    }
    GetPrivateProfileStringA("FatalError", "Line4", "<none>", value, sizeof value, profile.c_str());
    EXPECT_STREQ(value, "<none>");

    const std::string events = ReadText(folder / "events.jsonl");
    EXPECT_NE(events.find("\"source\":\"Tessaro\""), std::string::npos);
    EXPECT_NE(events.find("\"event\":8193"), std::string::npos); // 0x2001
    EXPECT_NE(ReadText(folder / "boxes.jsonl").find("\"title\":\"Fatal Error\""),
              std::string::npos);
}

TEST(FatalError, AMissingMessageTextEndsTheProcess) {
    TemporaryFolder folder;
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", folder.Path());
    environment.Set("EOVRN_UI", "script");
    environment.Set("EOVRN_EVENT_LOG", folder / "events.jsonl");
    ASSERT_TRUE(GMessageInit(nullptr, 0));
    // 0x6000 has no string, so the error message cannot be built. The failure must end the process
    // with code 3 instead of showing an empty box.
    const ResourceId<> withoutText{0x6000};
    EXPECT_EXIT(GErrorMessage(withoutText, MB_OK), ::testing::ExitedWithCode(3), "");
    // The exception report, then the fatal error naming the message id.
    const std::string events = ReadText(folder / "events.jsonl");
    EXPECT_NE(events.find("\"event\":8449"), std::string::npos); // 0x2101
    EXPECT_NE(events.find("\"event\":8193"), std::string::npos);
}

} // namespace
