// MapFileUsersTest.cpp - two users of one project folder: what each may do with the
// map is what the map's own permissions say, and a permission error is told as one.
#include "MapFileFixture.h"

#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "platform/File.h"
#include "support/OtherUser.h"

#include <filesystem>

namespace maptest {
namespace {

namespace fs = std::filesystem;

class MapFileUsersTest : public MapFileTest {
protected:
    void SetUp() override {
        MapFileTest::SetUp();
        if (!m_other.Available()) {
            GTEST_SKIP() << "only a test run as root can act as a second user";
        }
        // The temporary folder is the first user's own; the second reaches the
        // project through it as through any project root.
        Allow(m_folder, 0755);
        CreateProjectMap(); // by the first user, who made the project
        m_boxes.ForgetShown();
    }

    void Allow(const std::string& path, unsigned mode) const {
        fs::permissions(path, fs::perms(mode));
    }

    OtherUser m_other;
};

TEST_F(MapFileUsersTest, AUserWhoMayChangeTheMapChangesIt) {
    Allow(m_projectFolder, 0777);
    Allow(m_mapPath, 0666);
    ASSERT_TRUE(m_other.Enter());
    auto other = Client();
    ASSERT_TRUE(other->ReadAgainMapFile(FALSE));
    other->m_MapList.push_back(std::make_unique<CMapParam>(Record(103, 2, 30, "CI30")));
    EXPECT_TRUE(other->WriteMapFile(FALSE));
    m_other.Leave();

    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_FALSE(LockFileExists());
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
    EXPECT_EQ(m_mapping->m_MapList.back()->m_strName, "CI30");
    EXPECT_EQ(fs::status(m_mapPath).permissions(), fs::perms(0666)) << "the map keeps its rights";
}

TEST_F(MapFileUsersTest, AUserWhoMayOnlyReadReadsInAFolderWhereNoCompanionWasMade) {
    ASSERT_TRUE(platform::DeleteFile(mapfile::SharingFileName(m_mapPath)));
    ASSERT_TRUE(m_other.Enter());
    auto other = Client();
    EXPECT_TRUE(other->ReadAgainMapFile(TRUE));
    EXPECT_FALSE(other->ConvertBinaryToText("P", m_folder)) << "the folder is not its";
    m_other.Leave();
    EXPECT_EQ(other->m_MapList.size(), 7u);
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().front().text,
              "ConvertBinaryToText: I am before CArchive befor read map")
        << "reading the map was no problem";
}

TEST_F(MapFileUsersTest, AUserWhoMayNotChangeTheMapIsToldSoAndNotAskedToWait) {
    Allow(m_projectFolder, 0777); // the folder would let it make the lock file
    ASSERT_TRUE(m_other.Enter());
    auto other = Client();
    EXPECT_FALSE(other->ReadAgainMapFile(FALSE));
    EXPECT_FALSE(LockFileExists());
    ASSERT_TRUE(other->ReadAgainMapFile(TRUE)) << "reading it is allowed";
    EXPECT_FALSE(other->WriteMapFile(FALSE));
    m_other.Leave();

    ASSERT_EQ(m_boxes.Shown().size(), 2u);
    for (const auto& box : m_boxes.Shown()) {
        EXPECT_EQ(box.title, "Orvani - LPS #00232");
        EXPECT_NE(box.text.find(m_mapPath), std::string::npos) << box.text;
    }
}

TEST_F(MapFileUsersTest, AMapTheUserMayNotReadIsReportedWithItsName) {
    Allow(m_mapPath, 0600);
    ASSERT_TRUE(m_other.Enter());
    auto other = Client();
    EXPECT_FALSE(other->ReadAgainMapFile(TRUE));
    m_other.Leave();
    EXPECT_EQ(LastMessageId(), 232u);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown()[0].text.find(m_mapPath), std::string::npos);
}

} // namespace
} // namespace maptest
