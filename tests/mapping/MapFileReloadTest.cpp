// MapFileReloadTest.cpp - a reload keeps the list when the map is the file it last
// read, and still sees every change another client makes, in both modes, with the
// lock protocol run in full.
#include "MapFileFixture.h"

#include "platform/File.h"

#include <filesystem>

namespace maptest {
namespace {

class MapFileReloadTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        CreateProjectMap();
        AddInstances({Record(103, 2, 21, "CI21"), Record(103, 2, 22, "CI22")});
        m_boxes.ForgetShown();
    }

    std::string NameOf(LONG instId) const {
        std::string name;
        m_mapping->FindNameByAspInstId(instId, name);
        return name;
    }
};

// How another client changes the map; each writes a new file by a rename.
struct ChangeCase {
    const char* what;
    bool sameSizeAndTime; // the new file is made to look like the old one but for its index
};

TEST_F(MapFileReloadTest, TheNextReloadSeesAnotherClientsChange) {
    const ChangeCase cases[] = {{"a record renamed, time put back", true},
                                {"a record renamed", false}};
    for (BOOL readOnly : {TRUE, FALSE}) {
        for (const ChangeCase& change : cases) {
            SCOPED_TRACE(std::string(change.what) + (readOnly ? ", read mode" : ", change mode"));
            ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
            ASSERT_EQ(NameOf(21), "CI21");
            const auto before = std::filesystem::last_write_time(m_mapPath);
            const auto sizeBefore = std::filesystem::file_size(m_mapPath);

            auto other = Client();
            ASSERT_TRUE(other->ReadAgainMapFile(FALSE));
            other->m_MapList.back()->m_strName = "CX22";
            ASSERT_TRUE(other->WriteMapFile(FALSE));
            ASSERT_EQ(std::filesystem::file_size(m_mapPath), sizeBefore);
            if (change.sameSizeAndTime) {
                std::filesystem::last_write_time(m_mapPath, before);
            }

            ASSERT_TRUE(m_mapping->ReadAgainMapFile(readOnly));
            EXPECT_EQ(NameOf(22), "CX22");
            if (!readOnly) {
                m_mapping->m_MapList.back()->m_strName = "CI22";
                ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
            } else {
                ASSERT_TRUE(other->ReadAgainMapFile(FALSE));
                other->m_MapList.back()->m_strName = "CI22";
                ASSERT_TRUE(other->WriteMapFile(FALSE));
            }
        }
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MapFileReloadTest, AnUnchangedMapIsReloadedUnderTheWholeLockProtocol) {
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    auto other = Client();
    ASSERT_TRUE(other->ReadAgainMapFile(FALSE)); // another client holds the lock

    m_boxes.Answer({IDNO});
    EXPECT_FALSE(m_mapping->ReadAgainMapFile(FALSE));
    ASSERT_EQ(m_boxes.Shown().size(), 1u) << "the retry question is asked all the same";
    EXPECT_EQ(m_boxes.Shown()[0].text, MessageText(196) + MessageText(194));
    ASSERT_TRUE(other->WriteMapFile(FALSE));

    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    EXPECT_TRUE(LockFileExists());
    EXPECT_TRUE(m_mapping->m_bHoldsMapLock);
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    EXPECT_FALSE(LockFileExists());
}

TEST_F(MapFileReloadTest, AListChangedButNotWrittenIsReadAgain) {
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    m_mapping->m_MapList.back()->m_strName = "CX22";
    while (m_mapping->m_MapList.size() <= kMaxMapRecords) {
        m_mapping->m_MapList.push_back(std::make_unique<CMapParam>(Record(103, 2, 1, "C")));
    }
    m_boxes.Answer({IDOK});
    EXPECT_FALSE(m_mapping->WriteMapFile(FALSE)) << "a count the file cannot hold is refused";

    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(m_mapping->m_MapList.size(), 9u);
    EXPECT_EQ(NameOf(22), "CI22");
}

} // namespace
} // namespace maptest
