// MapFileKillTest.cpp - a changer killed at any moment of a change leaves a map that
// reads whole, with the records from before that change or from after it, and a
// lock file that the next changer meets as the lock protocol says.
#include "MapFileFixture.h"

#include "common/ResourceIds.h"
#include "mapping/LockFileForm.h"
#include "mapping/MapFileIO.h"
#include "platform/File.h"
#include "support/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

namespace maptest {
namespace {

constexpr int kKills = 120;
constexpr int kBaseRecords = 7; // the version record and the six aspect types
const std::string kNode = "NODE";

// Change n adds circuit n and places circuit n-1, which change n-1 added, in a node:
// after it the map holds circuits 1..n, all but the last placed.
int ChangeForEver(CVRNIMapping& mapping) {
    for (;;) {
        if (!mapping.ReadAgainMapFile(FALSE)) {
            return 2;
        }
        const auto circuits = static_cast<std::int32_t>(mapping.m_MapList.size()) - kBaseRecords;
        if (circuits > 0) {
            mapping.m_MapList.back()->m_strNodeName = kNode;
        }
        mapping.m_MapList.push_back(std::make_unique<CMapParam>(
            Record(103, 2, circuits + 1, "C" + std::to_string(circuits + 1))));
        if (!mapping.WriteMapFile(FALSE)) {
            return 3;
        }
    }
}

// The number of changes the map on disk holds; a failure of the test when it is not
// exactly the state after one of them.
int ChangesInMap(const std::string& mapPath) {
    const CMapList records = mapfile::ParseMapFile(mapPath, platform::ReadWholeFile(mapPath));
    EXPECT_GE(records.size(), static_cast<std::size_t>(kBaseRecords));
    const int circuits = static_cast<int>(records.size()) - kBaseRecords;
    int id = 0;
    for (const auto& record : records) {
        if (record->m_lAspInstId == 0) {
            continue;
        }
        ++id;
        EXPECT_EQ(record->m_lAspInstId, id);
        EXPECT_EQ(record->m_strName, "C" + std::to_string(id));
        EXPECT_EQ(record->m_strNodeName, id < circuits ? kNode : "0") << "circuit " << id;
    }
    EXPECT_EQ(id, circuits);
    return circuits;
}

// What a killed writer leaves beside the map: its unfinished new map.
int UnfinishedMaps(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename().string().starts_with("P.map.~") ? 1 : 0;
    }
    return count;
}

} // namespace

TEST_F(MapFileTest, ChangersKilledAtAnyMomentLeaveAWholeMapAndALockFileThatIsAskedAbout) {
    CreateProjectMap();
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
    int changes = 0;
    int killedHoldingLock = 0;
    int takenOver = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const auto before = platform::GetFileIdentity(m_mapPath);
        ChildProcess changer([this] {
            auto client = Client();
            return ChangeForEver(*client);
        });
        // Once the changer is at work, any moment of its next changes.
        while (platform::GetFileIdentity(m_mapPath) == before) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        changer.Kill();

        const int now = ChangesInMap(m_mapPath);
        ASSERT_GT(now, changes) << "a change the changer finished is gone";
        changes = now;
        // The kernel dropped the killed changer's sharing lock: a reader gets the map.
        ASSERT_TRUE(m_mapping->ReadAgainMapFile(TRUE));
        if (LockFileExists()) {
            ++killedHoldingLock;
            m_boxes.ForgetShown();
            if (mapfile::AbandonedLockHolder(m_lockPath)) {
                // The lock file names the killed changer, a process of this computer
                // that has ended: the next changer is told so and takes the lock over.
                ++takenOver;
                m_boxes.Answer(IDYES);
                ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
                ASSERT_EQ(m_boxes.Shown().size(), 1u);
                EXPECT_EQ(m_boxes.Shown()[0].text.rfind(
                              "Lock file " + m_lockPath + " was left by process ", 0),
                          0u);
                ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
                continue;
            }
            // Killed before it named itself: another changer is asked, and a No
            // leaves the lock file where it is, until the person who knows the other
            // client is gone removes it.
            ASSERT_FALSE(m_mapping->ReadAgainMapFile(FALSE));
            ASSERT_EQ(m_boxes.Shown().size(), 1u);
            EXPECT_EQ(m_boxes.Shown()[0].text.rfind(MessageText(IDM_LOCK_FILE_EXISTS), 0), 0u);
            EXPECT_TRUE(LockFileExists());
            ASSERT_TRUE(platform::DeleteFile(m_lockPath));
        }
    }
    EXPECT_GT(killedHoldingLock, 0);
    EXPECT_GT(takenOver, 0);
    const int unfinished = UnfinishedMaps(m_projectFolder);
    // Nothing is lost: the next change goes on from the last one the map holds, and
    // takes away the unfinished new maps of the killed changers.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
    EXPECT_EQ(ChangesInMap(m_mapPath), changes);
    EXPECT_FALSE(LockFileExists());
    EXPECT_EQ(UnfinishedMaps(m_projectFolder), 0);
    std::cout << kKills << " changers killed, " << killedHoldingLock
              << " of them holding the lock, " << takenOver << " taken over; " << changes
              << " changes kept, none lost; " << unfinished
              << " unfinished new maps left at the end, taken away by the next change\n";
}

} // namespace maptest
