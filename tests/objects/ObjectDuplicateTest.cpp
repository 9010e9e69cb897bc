// The duplicate worker against the real Varnel server stand-in: copies within the
// project and from a library project under new names, generated names and their
// counter, refusals, failures with and without "BulkData", and the copy that goes
// again when its counter cannot be written.
#include "VarnelProjectFixture.h"

#include "clients/ProjectAdmin.h"
#include "clients/ProjectAdminIds.h"
#include "support/HookedDispatch.h"

namespace fs = std::filesystem;

namespace {

// Each test starts with project P holding one object of each kind: node PUMP, circuit BELT and
// type circuit TANK. A second project, LIB, under the same root holds circuit LIBCI. They are made
// through the real client, so the files the tests look for lie on disk.
class ObjectDuplicateTest : public VarnelProjectFixture {
protected:
    ObjectDuplicateTest() {
        ProjectAdmin& admin = m_mapping.m_IProjectAdmin;
        EXPECT_TRUE(admin.CreateNode("P", m_root, "PUMP"));
        EXPECT_TRUE(admin.CreateCircuit("P", m_root, "BELT"));
        EXPECT_TRUE(admin.CreateTypeCircuit("P", m_root, "TANK"));
        EXPECT_TRUE(admin.CreateProject("LIB", m_root));
        EXPECT_TRUE(admin.CreateCircuit("LIB", m_root, "LIBCI"));
    }

    // The target is fixed to P, and source and target share one root, so only the source project
    // can vary. The return value alone doesn't tell a copy from a refusal: read m_strNewObjectName
    // and m_bDeclined after the call as well.
    BOOL Duplicate(const std::string& source, LONG typeNo, const std::string& eoName,
                   const std::string& description = "", const std::string& sourceProject = "P") {
        return m_mapping.VRNIDuplicate(sourceProject, m_root, source, "P", m_root, typeNo,
                                       description, eoName);
    }
    // Paths are relative to P's own folder, so a check on LIB has to build its path from m_root.
    bool Exists(const char* file) const { return fs::exists(Project() / file); }
};

// The rows show how a requested name becomes an object name. The blank in "PUMP 2" and the dot in
// "tank.b" turn into underscores, and "CONVEYOR-BELT" comes out as the eight characters
// "CONVEYOR".
TEST_F(ObjectDuplicateTest, CopiesWithinTheProjectAndFromALibraryUnderANewName) {
    const struct {
        const char* source;
        const char* sourceProject;
        LONG typeNo;
        const char* eoName;
        const char* description;
        const char* name;
        const char* file;
    } cases[] = {
        {"PUMP", "P", 1, "PUMP 2", "", "PUMP_2", "nodes/PUMP_2/PUMP_2.ini"},
        {"BELT", "P", 2, "CONVEYOR-BELT", "", "CONVEYOR", "nodes/pr_ci/cidata/CONVEYOR.CIS"},
        {"TANK", "P", 3, "EO", "tank.b", "tank_b", "nodes/pr_tc/tcdata/tank_b.ini"},
        {"LIBCI", "LIB", 2, "FROMLIB", "", "FROMLIB", "nodes/pr_ci/cidata/FROMLIB.ini"},
    };
    SetOption("EOOptions", "NameFromAspectDescription", "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The option follows the row: "1" only where a description is given. For TANK the name
        // then comes from "tank.b" and "EO" is ignored. Setting it in each pass keeps that "1"
        // from reaching the LIBCI row, whose description is empty.
        SetOption("EOOptions", "NameFromAspectDescription", *c.description ? "1" : "0");
        ASSERT_TRUE(Duplicate(c.source, c.typeNo, c.eoName, c.description, c.sourceProject));
        EXPECT_EQ(m_mapping.m_strNewObjectName, c.name);
        EXPECT_FALSE(m_mapping.m_bDeclined);
        EXPECT_TRUE(Exists(c.file)) << c.file;
    }
    // Copying out of the library must leave the source where it was.
    EXPECT_TRUE(fs::exists(fs::path(m_root) / "LIB/nodes/pr_ci/cidata/LIBCI.ini"));
    EXPECT_TRUE(LibraryBoxes().empty());
}

TEST_F(ObjectDuplicateTest, GeneratedNamesAdvanceTheirCounterOnlyOnceTheCopyIsMade) {
    SetOption("EOOptions", "GenerateCIName", "1");
    // The counter holds the last number used, so 9 leads to 10. The two digits take the place of
    // the last two letters of "CONVEYOR", which gives "CONVEY10", still eight characters long.
    SetOption("EOGenerateName", "LastCINumber", "9");
    ASSERT_TRUE(Duplicate("BELT", 2, "CONVEYOR"));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "CONVEY10");
    EXPECT_EQ(Option("EOGenerateName", "LastCINumber"), "10");

    // A refusal in Varnel still returns TRUE. Only m_bDeclined and the empty new name tell the
    // caller that no copy exists. The counter stays at 10, so number 11 isn't used up.
    m_environment.Set("EOVRN_VARNEL_REFUSE", "CopyObject");
    EXPECT_TRUE(Duplicate("BELT", 2, "CONVEYOR"));
    EXPECT_TRUE(m_mapping.m_bDeclined);
    EXPECT_TRUE(m_mapping.m_strNewObjectName.empty());
    EXPECT_EQ(Option("EOGenerateName", "LastCINumber"), "10");
    EXPECT_FALSE(Exists("nodes/pr_ci/cidata/CONVEY11.ini"));

    // The refusal is lifted first so that the failure alone decides the outcome. A failure returns
    // FALSE and leaves m_bDeclined false, yet the counter stays at 10 just as it does after a
    // refusal.
    m_environment.Unset("EOVRN_VARNEL_REFUSE");
    m_environment.Set("EOVRN_VARNEL_FAIL", "CopyObject");
    EXPECT_FALSE(Duplicate("BELT", 2, "CONVEYOR"));
    EXPECT_FALSE(m_mapping.m_bDeclined);
    EXPECT_EQ(Option("EOGenerateName", "LastCINumber"), "10");
    EXPECT_TRUE(LibraryBoxes().empty());
}

TEST_F(ObjectDuplicateTest, FailedCopyIsReportedOnlyWithBulkDataWhichAdvancesTheCounter) {
    // Each kind's copy fails because its new name is taken in the project.
    const struct {
        const char* source;
        LONG typeNo;
        const char* eoName;
        const char* generate;
        const char* counter;
        unsigned message;
        const char* text;
    } cases[] = {
        {"PUMP", 1, "PUMP", "GenerateNodeName", "LastNodeNumber", 178,
         "Node PUMP could not be copied."},
        {"BELT", 2, "BELT", "GenerateCIName", "LastCINumber", 179,
         "Circuit BELT could not be copied."},
        {"TANK", 3, "TANK", "GenerateTCName", "LastTCNumber", 180,
         "Type Circuit TANK could not be copied."},
    };
    // Each kind has its own naming option, counter and message number, so a worker that mixed up
    // two kinds would fail in one of the rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        m_boxes.ForgetShown();
        SetOption("EOOptions", "BulkData", "0");
        EXPECT_FALSE(Duplicate(c.source, c.typeNo, c.eoName));
        EXPECT_TRUE(ShownIds().empty());

        SetOption("EOOptions", "BulkData", "1");
        EXPECT_FALSE(Duplicate(c.source, c.typeNo, c.eoName));
        // This has to stop the test on a mismatch, because the next line calls back() on the boxes
        // and needs at least one.
        ASSERT_EQ(ShownIds(), std::vector<unsigned>{c.message});
        // rfind with position 0 yields 0 only when the box text begins with the expected words, so
        // more text may follow them.
        EXPECT_EQ(LibraryBoxes().back().text.rfind(c.text, 0), 0u) << LibraryBoxes().back().text;

        // A generated name that is taken: the next try takes the next number.
        m_boxes.ForgetShown();
        SetOption("EOOptions", c.generate, "1");
        SetOption("EOGenerateName", c.counter, "0");
        // The first generated name is worked out by hand: up to seven letters of the source, then
        // the number 1. PUMP has four letters, so it becomes "PUMP1".
        const std::string taken = std::string(c.source).substr(0, 7) + "1";
        // The copy goes straight through the client and not through the worker, so the name
        // becomes taken while the counter still says 0.
        ASSERT_TRUE(m_mapping.m_IProjectAdmin.CopyObject("P", m_root, c.source, "P", m_root, taken,
                                                         c.typeNo, 1));
        // The worker tries "PUMP1" and fails. BulkData is still "1" here, so the counter moves to
        // 1 all the same; otherwise each later try would run into the same taken name. The next
        // call then makes "PUMP2".
        EXPECT_FALSE(Duplicate(c.source, c.typeNo, c.eoName));
        EXPECT_EQ(ShownIds(), std::vector<unsigned>{c.message});
        EXPECT_EQ(Option("EOGenerateName", c.counter), "1");
        ASSERT_TRUE(Duplicate(c.source, c.typeNo, c.eoName));
        EXPECT_EQ(m_mapping.m_strNewObjectName, std::string(c.source).substr(0, 7) + "2");
        SetOption("EOOptions", c.generate, "0");
    }
}

// Type 0 gets message 48, and numbers outside the known kinds, on either side, get 30. An empty
// target root is refused without any box.
TEST_F(ObjectDuplicateTest, RefusesProjectDefaultsUnknownTypesAndAProjectWithoutRoot) {
    const struct {
        LONG typeNo;
        const char* root;
        std::vector<unsigned> shown;
    } cases[] = {{0, "root", {48}}, {4, "root", {30}}, {-1, "root", {30}}, {1, "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeNo);
        m_boxes.ForgetShown();
        // "root" in the table only marks that a root is given, since the real folder is known only
        // at run time.
        const std::string root = *c.root ? m_root : "";
        EXPECT_FALSE(m_mapping.VRNIDuplicate("P", m_root, "PUMP", "P", root, c.typeNo, "", "X"));
        EXPECT_EQ(ShownIds(), c.shown);
    }
    EXPECT_FALSE(Exists("nodes/X"));
}

// The copy succeeds first and the counter is written afterwards, so a failed write has to undo the
// copy. Without that, P would keep an object whose number was never recorded.
TEST_F(ObjectDuplicateTest, CopyGoesAgainWhenItsCounterCannotBeWritten) {
    SetOption("EOOptions", "GenerateNodeName", "1");
    SetOption("EOGenerateName", "LastNodeNumber", "4");
    // While Varnel copies, the options file becomes something that cannot be written.
    platform::DispatchPtr server;
    ASSERT_EQ(platform::CreateObject("VRN32.ProjectAdmin.4.1/0", &server), S_OK);
    const fs::path options = OptionsFile();
    // The mapping now talks to a wrapper around a second connection to the server, which runs the
    // lambda when CopyObject goes out. Sabotaging the options file before the call would be too
    // early, because the worker reads the naming option and the counter from it.
    m_mapping.m_IProjectAdmin.AttachDispatch(
        std::make_shared<HookedDispatch>(server, projectadmin::idCopyObject, [&] {
            // The rename frees the name, and a folder then takes it. A folder can't be opened as a
            // file, so the counter can't be written.
            fs::rename(options, m_folder / "options");
            fs::create_directory(options);
        }));
    EXPECT_FALSE(Duplicate("PUMP", 1, "PUMP"));
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{24});
    EXPECT_TRUE(m_mapping.m_strNewObjectName.empty());
    // The counter stood at 4, so the copy was named "PUMP5". Its folder must be gone while the
    // source PUMP remains.
    EXPECT_FALSE(Exists("nodes/PUMP5")); // the copy went again
    EXPECT_TRUE(Exists("nodes/PUMP/PUMP.ini"));
}

} // namespace
