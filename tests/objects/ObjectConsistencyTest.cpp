// A copy within the project and a create, through the dispatcher, the real workers,
// the project's mapping file and the Varnel stand-in: whichever step fails - Varnel,
// the disk while Varnel copies, another client's lock on the map, a map this user may
// not change, the disk while the map is written - the map and the Varnel tree stay
// consistent with each other: no record without its object, no object that no record
// reaches, and the next try succeeds under the same name.
#include "VarnelProjectFixture.h"

#include "clients/ProjectAdminIds.h"
#include "common/ProjectFiles.h"
#ifndef _WIN32
#include "support/FullDisk.h"
#endif
#include "support/HookedDispatch.h"
#ifndef _WIN32
#include "support/OtherUser.h"
#endif
#include "support/TextFiles.h"

#include <functional>

namespace fs = std::filesystem;

namespace {

constexpr LONG kCircuitType = 103;
constexpr LONG kSourceAspect = 10;
constexpr LONG kNewAspect = 20;
constexpr LONG kCreatedAspect = 30;

class ObjectConsistencyTest : public VarnelProjectFixture {
protected:
    ObjectConsistencyTest() {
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

    // A command on circuit aspect `aspInstId` of host object `eoName`.
    BOOL Dispatch(int command, const char* eoName, LONG aspInstId, LONG srcId = 0) {
        MappingCall call;
        call.strProject = "P";
        call.strProjectRoot = m_root;
        call.strEOName = eoName;
        call.lAspTypeId = kCircuitType;
        call.lAspInstId = aspInstId;
        call.lAspSrcId = srcId;
        call.nCommand = command;
        return m_mapping.VRNIMapping(call);
    }
    BOOL CopyBelt() { return Dispatch(CMD_DUPLICATE, "COPY", kNewAspect, kSourceAspect); }
    // An interactive create of the circuit GATE.
    BOOL CreateGate() { return Dispatch(CMD_CREATE, "GATE", kCreatedAspect); }
    // Something else happens right after Varnel copied.
    void AfterCopy(std::function<void()> step) { After(projectadmin::idCopyObject, step); }
    void After(DISPID member, std::function<void()> step) {
        platform::DispatchPtr server;
        ASSERT_EQ(platform::CreateObject("VRN32.ProjectAdmin.4.1/0", &server), S_OK);
        m_mapping.m_IProjectAdmin.AttachDispatch(
            std::make_shared<HookedDispatch>(server, member, std::move(step)));
    }
    void RenewServer() {
        m_mapping.m_IProjectAdmin.ReleaseDispatch();
        ASSERT_TRUE(m_mapping.m_IProjectAdmin.CreateDispatch("VRN32.ProjectAdmin.4.1/0"));
    }
    bool GateExists() const { return fs::exists(Project() / "nodes/pr_ci/cidata/GATE.ini"); }
    // The object's record is in the map on disk.
    bool Mapped(LONG aspInstId, const std::string& name) const {
        CVRNIMapping reader;
        reader.m_szFileName = m_mapping.m_szFileName;
        reader.m_szLockFileName = m_mapping.m_szLockFileName;
        std::string found;
        return reader.ReadAgainMapFile(TRUE) && reader.FindNameByAspInstId(aspInstId, found) &&
               found == name;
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

TEST_F(ObjectConsistencyTest, SuccessfulCopyAddsItsRecordAndGivesTheLockBack) {
    ASSERT_TRUE(CopyBelt());
    EXPECT_TRUE(CopyExists());
    EXPECT_FALSE(LockFileExists());
    EXPECT_TRUE(Mapped(kNewAspect, "COPY"));
    EXPECT_TRUE(Mapped(kSourceAspect, "BELT"));
}

TEST_F(ObjectConsistencyTest, VarnelThatFailsOrRunsOutOfDiskLeavesNoHalfCopyAndTheMapAsItWas) {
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

TEST_F(ObjectConsistencyTest, CopyGoesAgainWhenAnotherClientHoldsTheMapAfterVarnelCopied) {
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

#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
TEST_F(ObjectConsistencyTest, CopyGoesAgainWhenTheDiskIsFullForItsRecord) {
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
#endif

TEST_F(ObjectConsistencyTest, CreateThatTheMapCouldNotRecordMakesNothingAndTheNextTrySucceeds) {
    const std::string lockFile = (Project() / "P.lck").string();
#ifndef _WIN32
    std::unique_ptr<FullDisk> full;
#endif
    const auto takeMap = [&] {
        WriteText(lockFile, "");
        m_boxes.Answer(IDNO); // the user does not wait for the other client
    };
    const struct {
        const char* what;
        std::function<void()> before; // another client, or the machine, before the create
        DISPID after;                 // ... or once Varnel made the object
        std::function<void()> step;
        std::vector<unsigned> shown;
    } cases[] = {
        {"another client holds the map", takeMap, 0, nullptr, {143}},
        {"another client takes the map while Varnel works", nullptr, projectadmin::idCreateCircuit,
         takeMap, {143}},
#ifndef _WIN32
        {"the disk is full for the record", nullptr, projectadmin::idCreateCircuit,
         [&] { full = std::make_unique<FullDisk>(); }, {227}},
#endif
        {"the disk is full while Varnel works",
         [&] { m_environment.Set("EOVRN_VARNEL_DISK_FULL", "CreateCircuit:2"); }, 0, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_boxes.ForgetShown();
        if (c.before)
            c.before();
        if (c.step)
            After(c.after, c.step);
        EXPECT_FALSE(CreateGate());
#ifndef _WIN32
        full.reset();
#endif
        EXPECT_EQ(ShownIds(), c.shown);
        EXPECT_FALSE(GateExists());
        EXPECT_EQ(MapBytes(), m_mapBefore);
        fs::remove(lockFile); // the other client is done
        m_environment.Unset("EOVRN_VARNEL_DISK_FULL");
        RenewServer();
    }
    ASSERT_TRUE(CreateGate());
    EXPECT_TRUE(GateExists());
    EXPECT_TRUE(Mapped(kCreatedAspect, "GATE"));
    EXPECT_FALSE(LockFileExists());
}

#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
TEST_F(ObjectConsistencyTest, CreateInAMapThisUserMayNotChangeMakesNothing) {
    OtherUser other;
    if (!other.Available())
        GTEST_SKIP() << "only a test run as root can act as a user the map refuses";
    // Everything is the other user's to change but the map.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path()))
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0777) : fs::perms(0666));
    fs::permissions(m_folder.Path(), fs::perms(0777));
    fs::permissions(Project() / "P.map", fs::perms(0644));
    ASSERT_TRUE(other.Enter());
    const BOOL created = CreateGate();
    other.Leave();
    EXPECT_FALSE(created);
    EXPECT_EQ(ShownIds(), (std::vector<unsigned>{232, 143}));
    EXPECT_FALSE(GateExists());
    EXPECT_EQ(MapBytes(), m_mapBefore);
    EXPECT_FALSE(LockFileExists());
}
#endif

} // namespace
