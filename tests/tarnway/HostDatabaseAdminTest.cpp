// The host's administration of its database: creation, projects, users, objects,
// aspect types, aspects and registrations as the simulator sets them up.
#include "HostFixture.h"

#ifndef _WIN32
#include "support/ChildProcess.h"
#endif

#include <filesystem>
#include <stdexcept>

namespace {

using testhost::HostDatabaseTest;
using testhost::TempPath;

// Calls HostDatabase directly, without the connect interface, and expects each refusal as a
// std::runtime_error. The HostDatabaseFile tests make their own files to follow creating, opening
// and closing; the HostAdmin tests work on the fixture's open m_host and its project m_project.
// Ids returned by one call feed the next: an object needs its project, and an aspect needs a type
// and an object. After changes and refusals, several tests read the lists back to see what was
// really stored.
TEST(HostDatabaseFile, CreateRefusesAFileWithADatabaseAndOpenChecksTheSchema) {
    TempPath file(".db");
    tarnway::HostDatabase::Create(file.str());
    EXPECT_THROW(tarnway::HostDatabase::Create(file.str()), std::runtime_error);
    EXPECT_NO_THROW(tarnway::HostDatabase::Open(file.str()));
    TempPath missing(".db");
    EXPECT_THROW(tarnway::HostDatabase::Open(missing.str()), std::runtime_error);
}

#ifndef _WIN32
// A commit outlasts the process that made it: a writer killed with its connection open
// leaves the database's log beside it, and the next connection reads the change from
// there. Once the last connection is closed the database file is alone again, so that
// a suite whose programs have ended can be copied file by file.
TEST(HostDatabaseFile, ACommitOutlastsItsKilledWriterAndTheLastCloseLeavesTheFileAlone) {
    namespace fs = std::filesystem;
    TempPath file(".db");
    tarnway::HostDatabase::Create(file.str());
    // SIGKILL ends the child on the spot: no destructor runs, so its connection is never closed
    // and the return is not reached.
    ChildProcess writer([&] {
        auto host = tarnway::HostDatabase::Open(file.str());
        host.AddProject("KEPT");
        raise(SIGKILL);
        return 0;
    });
    // The -1 stands for a child that did not end by itself. The test stops here otherwise, since
    // after a normal exit the log checked next could be gone.
    ASSERT_EQ(writer.Wait(), -1);
    EXPECT_TRUE(fs::exists(file.str() + "-wal"));
    // The opened database is a temporary that is destroyed at the end of this statement, so its
    // connection, the last one, is closed before the loop looks for side files. ProjectId throws
    // for an unknown name, so not throwing proves that the project was kept.
    EXPECT_NO_THROW(tarnway::HostDatabase::Open(file.str()).ProjectId("KEPT"));
    for (const char* beside : {"-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(fs::exists(file.str() + beside)) << beside;
    }
}
#endif

using HostAdmin = HostDatabaseTest;

TEST_F(HostAdmin, ProjectsAndUsersHaveUniqueNames) {
    EXPECT_EQ(m_host.ProjectId("P1"), m_project);
    EXPECT_THROW(m_host.AddProject("P1"), std::runtime_error);
    EXPECT_THROW(m_host.AddProject(""), std::runtime_error);
    EXPECT_THROW(m_host.ProjectId("P9"), std::runtime_error);
    // A different password makes no difference: the name alone is taken, and adding it again is no
    // way to change a password.
    EXPECT_THROW(m_host.AddUser("alice", "other"), std::runtime_error);
}

TEST_F(HostAdmin, ObjectsFormATreePerProject) {
    const TwLong plant = m_host.AddObject(m_project, {"P1", "the plant", "", ""});
    const TwLong pump = m_host.AddObject(m_project, {"K1", "Pump", "=", "A1"}, plant);
    const auto objects = m_host.Objects(m_project);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].id, plant);
    // A parent id of 0 marks an object at the top of the tree, as when AddObject is called without
    // a parent.
    EXPECT_EQ(objects[0].parentId, 0);
    EXPECT_EQ(objects[1].id, pump);
    EXPECT_EQ(objects[1].parentId, plant);
    EXPECT_EQ(objects[1].customerId.name, "K1");
    EXPECT_EQ(objects[1].customerId.relRefDes, "A1");

    // The plant belongs to P1, so it exists but cannot be a parent in P2.
    const TwLong other = m_host.AddProject("P2");
    EXPECT_THROW(m_host.AddObject(other, {"X", "", "", ""}, plant), std::runtime_error)
        << "a parent of another project";
    // No project has the id 999 in this small database.
    EXPECT_THROW(m_host.AddObject(999, {"X", "", "", ""}), std::runtime_error);
}

TEST_F(HostAdmin, NamesAndDescriptionsThatTheExportWritesOneALineHoldNoLineBreak) {
    const TwLong type = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
    const TwLong object = m_host.AddObject(m_project, {"K1", "", "", ""});
    // Line feed and carriage return are each tried alone as well as together, and "\n" is a text
    // with nothing else in it.
    for (const char* text : {"ev,il\n\"x\r", "a\nb", "a\rb", "\n"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(m_host.AddObject(m_project, {text, "", "", ""}), std::runtime_error);
        EXPECT_THROW(m_host.AddCustomerId(object, {text, "", "", ""}), std::runtime_error);
        EXPECT_THROW(m_host.AddAspect({type, object, "", "", text}), std::runtime_error);
    }
    // Only K1 from above remains: each of the four texts was refused as an object's name, as a
    // further customer id's name and as an aspect's description.
    EXPECT_EQ(m_host.Objects(m_project).size(), 1u) << "nothing half stored";
    EXPECT_TRUE(m_host.Aspects(m_project).empty());
    // Quotes and commas are the CSV's to quote.
    EXPECT_NO_THROW(m_host.AddObject(m_project, {"ev,il \"x\"", "", "", ""}));
}

TEST_F(HostAdmin, AspectTypesKeepTheirIdAndAspectsNeedTypeAndObject) {
    const TwLong type = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
    // The first two arguments identify a type. Adding the same pair again returns the old id and
    // replaces the description, while EOORV with the same CIRCUIT is a new type, so three calls
    // leave two types.
    EXPECT_EQ(m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit 2", "Circuit 2"), type);
    EXPECT_NE(m_host.AddAspectType("EOORV", "CIRCUIT", "Circuit", "Circuit"), type);
    ASSERT_EQ(m_host.AspectTypes().size(), 2u);
    EXPECT_EQ(m_host.AspectTypes()[0].description, "Circuit 2");

    const TwLong object = m_host.AddObject(m_project, {"K1", "Pump", "", ""});
    const TwLong aspect = m_host.AddAspect({type, object, "=", "A1", "Pump circuit"});
    EXPECT_THROW(m_host.AddAspect({999, object, "", "", ""}), std::runtime_error);
    EXPECT_THROW(m_host.AddAspect({type, 999, "", "", ""}), std::runtime_error);
    m_host.SetAspectStatus(aspect, "Inserted");
    m_host.SetDesignation(aspect, "==", "DOT_SEP", "==A1.B");
    // Each refused call changes one argument of the accepted one above, first "==" to "=+", then
    // DOT_SEP to SPACE, so each is shown to be checked by itself.
    EXPECT_THROW(m_host.SetDesignation(aspect, "=+", "DOT_SEP", "x"), std::runtime_error);
    EXPECT_THROW(m_host.SetDesignation(aspect, "==", "SPACE", "x"), std::runtime_error);

    const auto aspects = m_host.Aspects(m_project);
    ASSERT_EQ(aspects.size(), 1u);
    EXPECT_EQ(aspects[0].status, "Inserted");
    EXPECT_EQ(aspects[0].description, "Pump circuit");
    m_host.RemoveAspect(aspect);
    EXPECT_TRUE(m_host.Aspects(m_project).empty());
    // Removing an aspect that is already gone is an error, not a silent success.
    EXPECT_THROW(m_host.RemoveAspect(aspect), std::runtime_error);
}

} // namespace
