// MapTextTest.cpp - the map text form: its bytes, the round trip through it, and the
// conversions' failures.
#include "MapFileFixture.h"

#include "mapping/MapFileLocks.h"
#include "mapping/MapText.h"
#include "platform/File.h"

#include <climits>
#include <optional>

namespace maptest {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the two conversions between project P's binary map and its text form, and checks the files
// byte by byte, so a change in either format shows up here. The recorded message boxes serve as
// the trace of a conversion: their order tells how far it got before it ended.
class MapTextTest : public MapFileTest {
protected:
    std::string TextPath() const { return m_projectFolder + "/P.txt"; }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Shown()) {
            texts.push_back(box.text);
        }
        return texts;
    }
};

TEST_F(MapTextTest, TheTextFormHoldsEveryNumberAsDecimalText) {
    CreateProjectMap();
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    const Bytes text = FileBytes(TextPath());
    // Each value is a string behind a one-byte length. The first is the record count, "7", then a
    // CR LF string ends the line. The version record follows: 0x0A and ten digits for the type id,
    // 0x03 and "111" for the type number, "0" for the instance id, 0x05 and "4.1/0" for the name,
    // three "0" place names, and CR LF again.
    const Bytes head = {0x01, '7', 0x02, '\r', '\n', 0x0A, '1',  '1',  '1',  '1',  '1', '1', '1',
                        '1',  '1', '1',  0x03, '1',  '1',  '1',  0x01, '0',  0x05, '4', '.', '1',
                        '/',  '0', 0x01, '0',  0x01, '0',  0x01, '0',  0x02, '\r', '\n'};
    // Stops the test on a short file, since the next line would otherwise step past the end of the
    // text.
    ASSERT_GE(text.size(), head.size());
    EXPECT_EQ(Bytes(text.begin(), text.begin() + static_cast<long>(head.size())), head);
    EXPECT_TRUE(m_mapping->m_ConvertList.empty());
    EXPECT_FALSE(LockFileExists());
}

TEST_F(MapTextTest, BinaryToTextToBinaryGivesTheIdenticalFile) {
    CreateProjectMap();
    // The numbers cover both ends of the 32-bit range. The names cover the forms of the length
    // prefix: 300 no longer fits one byte and 70000 no longer fits 16 bits. Empty, blank and "0"
    // place names must come back as three different values.
    AddInstances({Record(-5, -1, -2147483647 - 1, "NEG", "N", "P", "I"),
                  Record(2147483647, 2, 77, std::string(300, 'x'), "", " ", "0"),
                  Record(103, 2, 78, std::string(70000, 'y'))});
    const Bytes original = FileBytes(m_mapPath);
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    // With the old map gone, the comparison below can only pass on a file made from the text.
    platform::DeleteFile(m_mapPath);
    ASSERT_TRUE(m_mapping->ConvertTextToBinary("P", m_folder));
    EXPECT_EQ(FileBytes(m_mapPath), original);
    // The conversion builds its paths with backslashes, so this differs from the slash form in
    // m_mapPath although both reach the same file.
    EXPECT_EQ(m_mapping->m_szFileName, m_folder + "\\P\\P.map");
    // Seven records from the project plus the three added; the conversion works in m_ConvertList
    // instead.
    EXPECT_EQ(m_mapping->m_MapList.size(), 10u) << "the session's list is not touched";

    // Reading is announced in full before writing, in both directions. The texts are compared
    // exactly, spelling included.
    const std::vector<std::string> expected = {
        "ConvertBinaryToText: I am before CArchive befor read map",
        "ConvertBinaryToText: I am before Serialize",
        "ConvertBinaryToText: I am before CArchive befor write txt",
        "ConvertBinaryToText: I am before SerializeText",
        "ConvertTextToBinary: I am before CArchive for read txt",
        "ConvertTextToBinary: I am before SerializeText",
        "ConvertTextToBinary: I am before CArchive for write map",
        "ConvertTextToBinary: I am before Serialize"};
    EXPECT_EQ(BoxTexts(), expected);
}

TEST_F(MapTextTest, AMissingSourceIsReportedAsAMissingMappingFile) {
    // No project map was created, so neither source exists. Each call ends with one box, before
    // any of the progress boxes.
    EXPECT_FALSE(m_mapping->ConvertBinaryToText("P", m_folder));
    EXPECT_FALSE(m_mapping->ConvertTextToBinary("P", m_folder));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "\n mapping file does not exist "));
    EXPECT_EQ(m_boxes.Shown()[0].type, static_cast<UINT>(MB_OK));
}

TEST_F(MapTextTest, ADamagedTextFileFailsWithItsNameAndLeavesTheMap) {
    CreateProjectMap();
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    const Bytes before = FileBytes(m_mapPath);
    Bytes text = FileBytes(TextPath());
    // Three bytes are as much as one line end takes, its length byte with CR and LF, so the reader
    // runs out of data.
    text.resize(text.size() - 3);
    WriteBytes(TextPath(), text);
    // Drops the boxes of the successful conversion, so that those checked below come from the
    // failing one.
    m_boxes.ForgetShown();

    EXPECT_FALSE(m_mapping->ConvertTextToBinary("P", m_folder));
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().title, "Orvani - LPS #00226");
    EXPECT_NE(m_boxes.Shown().back().text.find(m_folder + "\\P\\P.txt"), std::string::npos);
    // The text is read to its end before the map is opened for writing, so a read failure can't
    // touch the map.
    EXPECT_EQ(FileBytes(m_mapPath), before);
    EXPECT_TRUE(m_mapping->m_ConvertList.empty());
}

TEST_F(MapTextTest, AConversionThatFailedAtItsTargetLeavesNothingForTheNext) {
    CreateProjectMap();
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    const Bytes before = FileBytes(m_mapPath);
    // A folder in the map's place cannot be replaced by a file.
    platform::DeleteFile(m_mapPath);
    ASSERT_TRUE(platform::CreateDirectory(m_mapPath));
    m_boxes.ForgetShown();
    EXPECT_FALSE(m_mapping->ConvertTextToBinary("P", m_folder));
    EXPECT_EQ(BoxTexts().back(), "Could not open file.");
    // The text had already been read when the target failed. Records left in this list could get
    // into the next conversion's map, which the byte comparison at the end would show.
    EXPECT_TRUE(m_mapping->m_ConvertList.empty());

    ASSERT_TRUE(platform::RemoveDirectory(m_mapPath));
    ASSERT_TRUE(m_mapping->ConvertTextToBinary("P", m_folder));
    EXPECT_EQ(FileBytes(m_mapPath), before);
}

TEST_F(MapTextTest, ATargetThatCannotBeOpenedIsReportedBeforeTheWriteBoxes) {
    CreateProjectMap();
    ASSERT_TRUE(m_mapping->ConvertBinaryToText("P", m_folder));
    const Bytes map = FileBytes(m_mapPath);
    // The source is read, but the box announcing the write is absent: the target is opened first,
    // and a failure there ends the conversion.
    const std::vector<std::string> toText = {
        "ConvertBinaryToText: I am before CArchive befor read map",
        "ConvertBinaryToText: I am before Serialize", "Could not open file."};
    const std::vector<std::string> toMap = {
        "ConvertTextToBinary: I am before CArchive for read txt",
        "ConvertTextToBinary: I am before SerializeText", "Could not open file."};
    struct Case {
        const char* what;
        bool toText;
        bool folderInPlace; // else another open keeps writers out
    };
    const Case cases[] = {
        {"text file held by a reader", true, false},
        {"a folder in the text file's place", true, true},
        {"map held by a reader", false, false},
        {"a folder in the map's place", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = c.toText ? TextPath() : m_mapPath;
        // Taken before a folder replaces the target, because it is also what the file is restored
        // from.
        const Bytes before = FileBytes(target);
        // Declared outside the branch so that the open file outlives it and still blocks writers
        // during the conversion.
        std::optional<platform::File> reader;
        if (c.folderInPlace) {
            ASSERT_TRUE(platform::DeleteFile(target));
            ASSERT_TRUE(platform::CreateDirectory(target));
        } else {
            reader = c.toText ? platform::File(target, platform::FileAccess::read,
                                               platform::FileShare::denyWrite,
                                               platform::FileCreation::openExisting)
                              : mapfile::LockMapSharing(target, platform::FileShare::denyWrite);
        }
        m_boxes.ForgetShown();
        EXPECT_FALSE(c.toText ? m_mapping->ConvertBinaryToText("P", m_folder)
                              : m_mapping->ConvertTextToBinary("P", m_folder));
        EXPECT_EQ(BoxTexts(), c.toText ? toText : toMap);
        EXPECT_TRUE(m_mapping->m_ConvertList.empty());
        reader.reset();
        if (c.folderInPlace) {
            ASSERT_TRUE(platform::RemoveDirectory(target));
            // Later rows need the file back: the map rows read the text file that the second row
            // removed.
            WriteBytes(target, before);
        }
        // For the rows with a reader this shows that the refused open did not empty or shorten the
        // target.
        EXPECT_EQ(FileBytes(target), before);
    }
    EXPECT_EQ(FileBytes(m_mapPath), map);
}

TEST(MapTextNumberTest, NumbersAreReadAsTheCLibraryReadsThem) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"12", 12},
        {"  -7x", -7},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"\t\r\n42", 42},
        {"-", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"-2147483648", INT_MIN},
    };
    // Leading white space is skipped, one sign is taken, and reading stops at the first other
    // character: "  -7x" gives -7. Without digits the result is 0, and values beyond 32 bits stop
    // at the nearest limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(maptext::TextNumber(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(maptext::NumberText(-2147483647 - 1), "-2147483648");
}

} // namespace
} // namespace maptest
