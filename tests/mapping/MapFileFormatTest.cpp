// MapFileFormatTest.cpp - the mapping file's bytes, reloads, and files that are
// damaged or too large for the form.
#include "MapFileFixture.h"

#include "mapping/MapParam.h"
#include "platform/File.h"

#include <algorithm>

namespace maptest {
namespace {

using Bytes = std::vector<std::uint8_t>;

// std::search returns the end of the haystack when nothing matches, so the needle has to occur as
// one unbroken run of bytes.
bool Contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

TEST_F(MapFileTest, AFreshProjectMapIsSevenRecordsVersionFirst) {
    CreateProjectMap();
    const Bytes bytes = FileBytes(m_mapPath);
    // The count comes first as two bytes, low byte first: 07 00 is 7. Each record then has three
    // 4-byte numbers (type id, type number, instance id) and four strings, each behind its length.
    // The version record's name length, 05, is therefore at offset 14, which a damage case below
    // relies on.
    const Bytes head = {0x07, 0x00, 0xC7, 0x35, 0x3A, 0x42, 0x6F, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x05, '4', '.', '1', '/', '0', 0x01, '0', 0x01, '0', 0x01, '0',
                        // the first aspect type: 101, 0, 0, "Conf.Aspect"
                        0x65, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x0B};
    // The size check has to stop the test here, since the next line would otherwise build a range
    // past the end of a short file.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);
    EXPECT_FALSE(LockFileExists());
}

TEST_F(MapFileTest, LongNamesTakeTheirWidePrefixesAndSurviveAReload) {
    CreateProjectMap();
    const std::string name300(300, 'n');
    const std::string name70000(70000, 'm');
    AddInstances({Record(103, 2, 5001, name300, "NODE1", "PI", "I1"),
                  Record(103, 2, 5002, name70000, "-1", "", " ")});
    const Bytes bytes = FileBytes(m_mapPath);
    // Seven project records and the two just added; the low byte of the count is enough to show
    // it.
    EXPECT_EQ(bytes[0], 9);
    // A length too big for one byte is written as FF and two bytes, low byte first: 300 is 0x012C,
    // so 2C 01. 70000 does not fit in two bytes either, so FF FF FF is followed by four:
    // 0x00011170 as 70 11 01 00. The trailing letter ties each prefix to the start of its name.
    EXPECT_TRUE(Contains(bytes, {0xFF, 0x2C, 0x01, 'n'}));
    EXPECT_TRUE(Contains(bytes, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00, 'm'}));

    // A second mapping object starts without these records, so what it holds after the reload came
    // from the file. "-1", the empty string and the single blank check that such values come back
    // unchanged.
    auto other = Client();
    ASSERT_TRUE(other->ReadAgainMapFile(TRUE));
    ASSERT_EQ(other->m_MapList.size(), 9u);
    const CMapParam& last = *other->m_MapList.back();
    EXPECT_EQ(last.m_strName, name70000);
    EXPECT_EQ(last.m_strNodeName, "-1");
    EXPECT_EQ(last.m_strPCProgItem, "");
    EXPECT_EQ(last.m_strInstanceName, " ");
    // Index 7 is the first record after the version record and the six types.
    EXPECT_EQ((*std::next(other->m_MapList.begin(), 7))->m_strName, name300);
}

// m_mapping still holds nine records from AddInstances when the other client writes eight. A
// reload that merged or appended instead of replacing would keep CI2 or give a larger list.
TEST_F(MapFileTest, AReloadReplacesTheListWithWhatTheFileHolds) {
    CreateProjectMap();
    AddInstances({Record(103, 2, 11, "CI1"), Record(103, 2, 12, "CI2")});
    auto other = Client();
    ASSERT_TRUE(other->ReadAgainMapFile(FALSE));
    other->m_MapList.pop_back(); // another client deletes CI2
    ASSERT_TRUE(other->WriteMapFile(FALSE));

    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(m_mapping->m_MapList.size(), 8u);
    std::string name;
    EXPECT_FALSE(m_mapping->FindNameByAspInstId(12, name));
    EXPECT_TRUE(m_boxes.Shown().empty());
}

// Each damage edits the bytes in place, so the caller passes a copy of the good file. The lambdas
// capture nothing, which lets them convert to the plain function pointer.
struct DamageCase {
    const char* what;
    void (*damage)(Bytes& bytes);
};

// The cases break the form at different points: before the count is complete, inside the last
// record, and where count and content disagree in either direction. In the last one, the name
// length at offset 14 goes from 5 to 254, more than the roughly 200 bytes left in the fresh map.
const DamageCase kDamageCases[] = {
    {"empty file", [](Bytes& b) { b.clear(); }},
    {"one byte of the count", [](Bytes& b) { b.resize(1); }},
    {"last record cut short", [](Bytes& b) { b.pop_back(); }},
    {"count claims one more record", [](Bytes& b) { ++b[0]; }},
    {"bytes after the last record", [](Bytes& b) { b.push_back(0x00); }},
    {"a name's length past the end", [](Bytes& b) { b[14] = 0xFE; }},
};

TEST_F(MapFileTest, ADamagedFileFailsTheReloadWithItsNameAndLeavesNoLock) {
    CreateProjectMap();
    const Bytes good = FileBytes(m_mapPath);
    const std::string expectedText = "File " + m_mapPath +
                                     " ends early or is not in the form of a mapping file. It "
                                     "was not read.";
    for (const DamageCase& c : kDamageCases) {
        // Both modes are tried because a reload for a change also takes the lock, and has to give
        // it back when the file turns out to be unreadable.
        for (BOOL readOnly : {TRUE, FALSE}) {
            SCOPED_TRACE(std::string(c.what) + (readOnly ? ", read" : ", change"));
            Bytes damaged = good;
            c.damage(damaged);
            WriteBytes(m_mapPath, damaged);
            m_boxes.ForgetShown();

            EXPECT_FALSE(m_mapping->ReadAgainMapFile(readOnly));
            ASSERT_EQ(m_boxes.Shown().size(), 1u);
            EXPECT_EQ(m_boxes.Shown()[0].title, "Orvani - LPS #00226");
            EXPECT_EQ(m_boxes.Shown()[0].text, expectedText);
            EXPECT_FALSE(LockFileExists());
            // The list still has the seven records from CreateProjectMap, so a failed reload must
            // not clear or partly fill it.
            EXPECT_EQ(m_mapping->m_MapList.size(), 7u) << "the list keeps the last good map";
        }
    }
}

TEST_F(MapFileTest, AMapBeyondTheCountsRangeIsRefusedAndTheFileKept) {
    CreateProjectMap();
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    const Bytes before = FileBytes(m_mapPath);
    // The loop runs while the size is at most kMaxMapRecords, so it stops with exactly one record
    // too many.
    while (m_mapping->m_MapList.size() <= kMaxMapRecords) {
        const auto id = static_cast<std::int32_t>(m_mapping->m_MapList.size());
        m_mapping->m_MapList.push_back(std::make_unique<CMapParam>(Record(103, 2, id, "C")));
    }

    EXPECT_FALSE(m_mapping->WriteMapFile(FALSE));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].title, "Orvani - LPS #00225");
    EXPECT_NE(m_boxes.Shown()[0].text.find(m_mapPath), std::string::npos);
    EXPECT_EQ(FileBytes(m_mapPath), before);
    EXPECT_FALSE(LockFileExists()) << "the abandoned change gives the lock back";

    // One record fewer is exactly what the 16-bit count holds.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    m_mapping->m_MapList.clear();
    for (std::size_t i = 0; i < kMaxMapRecords; ++i) {
        m_mapping->m_MapList.push_back(std::make_unique<CMapParam>(Record(103, 2, 1, "C")));
    }
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    const Bytes full = FileBytes(m_mapPath);
    // FF FF is 65535, the largest value two bytes can hold; one more record would wrap the count
    // to 0.
    EXPECT_EQ(full[0], 0xFF);
    EXPECT_EQ(full[1], 0xFF);
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(m_mapping->m_MapList.size(), kMaxMapRecords);
}

TEST_F(MapFileTest, AWriteThatCannotBeMadeIsReportedAndGivesTheLockBack) {
    CreateProjectMap();
    // The reload has to come before the map is replaced by a folder, as it needs a readable file.
    // It leaves the lock held, so the check at the end shows that the failed write released it.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    // A folder in the map's place: there is something at the path, but no file can
    // be put there.
    platform::DeleteFile(m_mapPath);
    ASSERT_TRUE(platform::CreateDirectory(m_mapPath));

    EXPECT_FALSE(m_mapping->WriteMapFile(FALSE));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].title, "Orvani - LPS #00227");
    EXPECT_EQ(m_boxes.Shown()[0].text, "Mapping file " + m_mapPath +
                                           " could not be written. The change was not saved; "
                                           "the file is unchanged.");
    EXPECT_FALSE(LockFileExists());
    // The failed write must not have removed what stood at the path.
    EXPECT_TRUE(platform::DirectoryExists(m_mapPath));
}

// CreateProjectMap is left out on purpose, so the project folder has no map. Each of the three
// calls must show its own box, and the write must not create the file it misses.
TEST_F(MapFileTest, AMissingMapIsReportedByEveryOperationThatNeedsIt) {
    const std::string expected =
        "Mapping file \"" + m_mapPath + "\" does not exist. You can not work with this project.";
    EXPECT_FALSE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_FALSE(m_mapping->ReadAgainMapFile(FALSE));
    EXPECT_FALSE(m_mapping->WriteMapFile(FALSE));
    ASSERT_EQ(m_boxes.Shown().size(), 3u);
    for (const auto& box : m_boxes.Shown()) {
        EXPECT_EQ(box.title, "Orvani - LPS #00002");
        EXPECT_EQ(box.text, expected);
    }
    EXPECT_FALSE(LockFileExists());
    EXPECT_FALSE(platform::FileExists(m_mapPath));
}

} // namespace
} // namespace maptest
