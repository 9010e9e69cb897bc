// Varnel object names: the character rule, the fitting of a number into 8
// characters, and numbered names from the per-kind counters.
#include "objects/NameGeneration.h"
#include "common/EOOptions.h"
#include "mapping/VRNIMapping.h"
#include "platform/Profile.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Tests how an object gets a numbered name: one function swaps blanks and special characters, one
// cuts a name so that digits fit, and the mapping adds the next number of a counter. Counters and
// options come from an ini file in a temporary folder. The numbered name still holds its blanks,
// since the swap is a separate function, and the counter moves on when the number is written in a
// call of its own.
TEST(CreateNameWithoutBlanksTest, ReplacesBlanksAndSpecialCharactersAndKeepsTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a.b c", "a_b_c"},
        {"  Mixer-2", "Mixer_2"},
        {"   ", ""},
        {"", ""},
        {"ab ", "ab_"},
        {"Tank A1", "Tank_A1"},
        {"Under_score", "Under_score"},
        {"LongerThanEight", "LongerThanEight"},
        {"..\\x", "___x"},
        {"c:/a", "c__a"},
        // letters with accents, control characters and other bytes above 0x7F stay
        {"\xE4\xF6\x01\x80\tX", "\xE4\xF6\x01\x80\tX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CreateNameWithoutBlanks(c.in), c.out);
    }
    // Every one of the 34 characters, as Windows-1252 bytes.
    const std::string replaced = "-+;,:.!\xA7$%&/()=?\\*#^\xB5\xB0[]{}\"\xB4`'<>|~";
    ASSERT_EQ(replaced.size(), 34u);
    EXPECT_EQ(CreateNameWithoutBlanks(replaced), std::string(34, '_'));
}

// The second argument is the number's digit count: the name is cut to 8 minus that count before
// the number is added. CONVEYOR with 2 digits keeps CONVEY; AB is shorter than the 3 characters
// left beside 65536 and stays whole.
TEST(MakeNewNameTest, KeepsWhatLeavesRoomForTheNumber) {
    EXPECT_EQ(MakeNewName("CONVEYOR", 2, "10"), "CONVEY10");
    EXPECT_EQ(MakeNewName("ABCDEFGH", 1, "5"), "ABCDEFG5");
    EXPECT_EQ(MakeNewName("AB", 5, "65536"), "AB65536");
    EXPECT_EQ(MakeNewName("ABCDEFGH", 5, "65536"), "ABC65536");
}

class CreateNewNameTest : public ::testing::Test {
protected:
    CreateNewNameTest() {
        std::filesystem::create_directories(m_folder / "P");
        // ASSERT macros do not compile in a constructor, so a failure here is recorded and the
        // test body still runs.
        EXPECT_TRUE(m_options.SetPath(m_folder.Path(), "P"));
    }
    void Set(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(
            WritePrivateProfileStringA(section, key, value.c_str(), m_options.GetPath().c_str()));
    }

    TemporaryFolder m_folder;
    RecordingBoxes m_boxes;
    CEOOptions m_options;
    CVRNIMapping m_mapping;
};

// Kinds 1, 2 and 3 each have their own counter key. A counter of 41 gives 42, whose two digits cut
// " Mixer-2" to six characters, the blank among them.
TEST_F(CreateNewNameTest, NumbersEachKindFromItsOwnCounter) {
    const struct {
        const char* eoName;
        const char* description;
        int fromDescription;
        int type;
        const char* counterKey;
        const char* counter;
        const char* name;
        const char* number;
    } cases[] = {
        {"PUMP", "", 0, 1, "LastNodeNumber", "6", "PUMP7", "7"},
        {"CONVEYOR", "", 0, 2, "LastCINumber", "9", "CONVEY10", "10"},
        {"Tank A", "", 0, 3, "LastTCNumber", "0", "Tank A1", "1"},
        // Leading blanks count in the length; they are dropped only later.
        {" Mixer-2", "", 0, 1, "LastNodeNumber", "41", " Mixer42", "42"},
        {"AB", "", 0, 1, "LastNodeNumber", "65535", "AB65536", "65536"},
        {"AB", "", 0, 1, "LastNodeNumber", "65536", "AB1", "1"}, // read as 16 bits
        {"ABCDEFGH", "", 0, 2, "LastCINumber", "4", "ABCDEFG5", "5"},
        {"ABCDEFG", "", 0, 2, "LastCINumber", "4", "ABCDEFG5", "5"},
        {"EO", "Motor", 1, 3, "LastTCNumber", "2", "Motor3", "3"},
        {"EO", "Motor", 0, 3, "LastTCNumber", "2", "EO3", "3"},
        {"EO", "", 0, 1, "LastNodeNumber", "", "EO1", "1"}, // no counter yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eoName);
        // The ini file outlives a row, so each row sets the option and its counter anew. The empty
        // value in the last row replaces the 65536 of an earlier one and counts as 0.
        Set("EOOptions", "NameFromAspectDescription", std::to_string(c.fromDescription));
        Set("EOGenerateName", c.counterKey, c.counter);
        EXPECT_EQ(m_mapping.CreateNewName(c.eoName, c.description, c.type, m_options), c.name);
        EXPECT_EQ(m_mapping.m_strNewNumber, c.number);
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(CreateNewNameTest, CounterChangesOnlyWhenTheNumberIsWritten) {
    Set("EOGenerateName", "LastNodeNumber", "4");
    Set("EOGenerateName", "LastCINumber", "20");
    // A name that is thrown away hands out the same number again.
    EXPECT_EQ(m_mapping.CreateNewName("N", "", 1, m_options), "N5");
    EXPECT_EQ(m_mapping.CreateNewName("N", "", 1, m_options), "N5");
    EXPECT_EQ(m_options.GetLastNodeNumber(), 4);

    // The type picks the counter and m_strNewNumber holds the value: the 5 from the last
    // CreateNewName goes to LastNodeNumber, while LastCINumber keeps its 20.
    EXPECT_TRUE(m_mapping.WriteNewNumber(1, m_options));
    EXPECT_EQ(m_options.GetLastNodeNumber(), 5);
    EXPECT_EQ(m_options.GetLastCINumber(), 20);
    EXPECT_EQ(m_mapping.CreateNewName("N", "", 1, m_options), "N6");

    // A counter that cannot be written is reported to the caller.
    CEOOptions nowhere;
    // SetPath accepts a folder that does not exist; the failure shows when the number is written.
    ASSERT_TRUE(nowhere.SetPath(m_folder / "missing", "P"));
    EXPECT_FALSE(m_mapping.WriteNewNumber(1, nowhere));
}

TEST_F(CreateNewNameTest, OtherTypesAreRefused) {
    // The value set beforehand shows that a refused type leaves the number of an earlier name
    // alone.
    m_mapping.m_strNewNumber = "12";
    EXPECT_EQ(m_mapping.CreateNewName("PUMP", "", 0, m_options), "");
    EXPECT_EQ(m_mapping.m_strNewNumber, "12");
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].title, "Orvani - LPS #00074");
}

} // namespace
