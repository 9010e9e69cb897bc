// A copy within the project, through the dispatcher, the real duplicate worker, the
// project's mapping file and the Varnel stand-in: whichever step fails - Varnel, the
// disk while Varnel copies, another client's lock on the map, the disk while the
// map is written - the map and the Varnel tree stay consistent with each other: no
// record without its object, and no copy that no record reaches.
#include "VarnelProjectFixture.h"

#include "common/ProjectFiles.h"
#include "objects/ProjectAdminIds.h"
#include "support/FullDisk.h"
#include "support/HookedDispatch.h"
#include "support/TextFiles.h"

#include <functional>

namespace fs = std::filesystem;

namespace {

constexpr LONG kCircuitType = 103;
constexpr LONG kSourceAspect = 10;
constexpr LONG kNewAspect = 20;

class CopyConsistencyTest : public VarnelProjectFixture {
protected:
    CopyConsistencyTest() {
        EXPECT_TRUE(m_mapping.m_IProjectAdmin.CreateCircuit("P", m_root, "BELT"));
        m_mapping.m_szFileName = ProjectFilePath(m_root, "P", ProjectFile::map);
        m_mapping.m_szLockFileName = ProjectFilePath(m_root, "P", ProjectFile::lock);
        m_mapping.m_dwLockRaceWait = 0;
        m_mapping.m_dwRetryPause = 0;
        const struct {
            LONG typeId, typeNo, instId;
            const char* name;
        } records[] = {{1111111111, 111, 0, "4.1/0"},
                       {101, 0, 0, "Conf.Aspect"},
                       {kCircuitType, 2, 0, "Circuit Aspect"},
                       {101, 0, 1, "P"},
                       {kCircuitType, 2, kSourceAspect, "BELT"}};
        for (const auto& r : records) {
            m_mapping.m_MapList.push_back(
                CMapParam::Unplaced(r.typeId, r.typeNo, r.instId, r.name));
        }
        WriteText((Project() / "P.map").string(), "");
        EXPECT_TRUE(m_mapping.WriteMapFile(FALSE));
        m_mapBefore = MapBytes();
    }

    BOOL CopyBelt() {
        MappingCall call;
        call.strProject = "P";
        call.strProjectRoot = m_root;
        call.strEOName = "COPY";
        call.lAspTypeId = kCircuitType;
        call.lAspInstId = kNewAspect;
        call.lAspSrcId = kSourceAspect;
        call.nCommand = CMD_DUPLICATE;
        return m_mapping.VRNIMapping(call);
    }
    // Something else happens right after Varnel copied.
    void AfterCopy(std::function<void()> step) {
        platform::DispatchPtr server;
        ASSERT_EQ(platform::CreateObject("VRN32.ProjectAdmin.4.1/0", &server), S_OK);
        m_mapping.m_IProjectAdmin.AttachDispatch(
            std::make_shared<HookedDispatch>(server, projectadmin::idCopyObject, std::move(step)));
    }
    std::string MapBytes() const { return ReadText((Project() / "P.map").string()); }
    bool CopyExists() const { return fs::exists(Project() / "nodes/pr_ci/cidata/COPY.ini"); }
    bool CopyLeftovers() const {
        for (const auto& entry : fs::directory_iterator(Project() / "nodes/pr_ci/cidata")) {
            if (entry.path().stem() == "COPY")
                return true;
        }
        return false;
    }
    bool LockFileExists() const { return fs::exists(Project() / "P.lck"); }

    std::string m_mapBefore;
};

TEST_F(CopyConsistencyTest, SuccessfulCopyAddsItsRecordAndGivesTheLockBack) {
    ASSERT_TRUE(CopyBelt());
    EXPECT_TRUE(CopyExists());
    EXPECT_FALSE(LockFileExists());
    CVRNIMapping reader;
    reader.m_szFileName = m_mapping.m_szFileName;
    reader.m_szLockFileName = m_mapping.m_szLockFileName;
    ASSERT_TRUE(reader.ReadAgainMapFile(TRUE));
    std::string name;
    ASSERT_TRUE(reader.FindNameByAspInstId(kNewAspect, name));
    EXPECT_EQ(name, "COPY");
    EXPECT_TRUE(reader.FindNameByAspInstId(kSourceAspect, name));
}

TEST_F(CopyConsistencyTest, VarnelThatFailsOrRunsOutOfDiskLeavesNoHalfCopyAndTheMapAsItWas) {
    const struct {
        const char* variable;
        const char* value;
    } cases[] = {
        {"EOVRN_VARNEL_FAIL", "CopyObject"},
        {"EOVRN_VARNEL_DISK_FULL", "CopyObject"},
        {"EOVRN_VARNEL_DISK_FULL", "CopyObject:2"},
        {"EOVRN_VARNEL_DISK_FULL", "CopyObject:4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        m_environment.Set(c.variable, c.value);
        EXPECT_FALSE(CopyBelt());
        m_environment.Unset(c.variable);
        EXPECT_FALSE(CopyLeftovers());
        EXPECT_EQ(MapBytes(), m_mapBefore);
        EXPECT_FALSE(LockFileExists());
    }
    EXPECT_TRUE(ShownIds().empty()); // Varnel shows its own failures
}

TEST_F(CopyConsistencyTest, CopyGoesAgainWhenAnotherClientHoldsTheMapAfterVarnelCopied) {
    const std::string lockFile = (Project() / "P.lck").string();
    AfterCopy([&] { WriteText(lockFile, ""); });
    m_boxes.Answer(IDNO); // do not wait for the other client
    EXPECT_FALSE(CopyBelt());
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{143});
    EXPECT_FALSE(CopyLeftovers());
    EXPECT_EQ(MapBytes(), m_mapBefore);
    EXPECT_TRUE(LockFileExists()); // the other client's lock stays
    EXPECT_TRUE(fs::exists(Project() / "nodes/pr_ci/cidata/BELT.ini"));
}

TEST_F(CopyConsistencyTest, CopyGoesAgainWhenTheDiskIsFullForItsRecord) {
    std::unique_ptr<FullDisk> full;
    AfterCopy([&] { full = std::make_unique<FullDisk>(); });
    EXPECT_FALSE(CopyBelt());
    full.reset();
    EXPECT_FALSE(CopyLeftovers());
    EXPECT_EQ(MapBytes(), m_mapBefore);
    EXPECT_FALSE(LockFileExists());
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{227}); // the map could not be written
    // The next try, with room on the disk, succeeds under the same name.
    m_mapping.m_IProjectAdmin.ReleaseDispatch();
    ASSERT_TRUE(m_mapping.m_IProjectAdmin.CreateDispatch("VRN32.ProjectAdmin.4.1/0"));
    EXPECT_TRUE(CopyBelt());
    EXPECT_TRUE(CopyExists());
}

} // namespace
