// Project create against a real host database: the host's registrations, the new
// project's mapping file, nodes folder and Project TMX Defaults aspect, a second
// run, an old map that lacks aspect types, and the ways it fails.
#include "mapping/MapFileIO.h"
#include "mapping/MapFileLocks.h"
#include "mapping/VRNIMapping.h"
#include "project/ProjectCreateTables.h"

#include "clients/ProjectAdmin.h"
#include "common/VersionInfo.h"
#include "platform/AutomationRegistration.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/VarnelRegistration.h"
#include "tarnway/HostDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A path that cannot be opened gives an empty vector and no failure of its own, so a test that
// depends on the file being there has to check its size or its existence as well.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. Empty bytes still create the file, which is how a test puts
// down another client's lock file.
void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Each test starts with its own temporary folder, a fresh host database with project P1 and user
// alice, and an empty project folder under the root. Create() runs the whole project create
// against these, and the other methods read back what it left in the database and the map. The ids
// of aspect types are looked up by name, because the host hands them out only when a create
// registers the types.
class ProjectCreateTest : public ::testing::Test {
protected:
    ProjectCreateTest() {
        // These point into the temporary folder, so that whatever is looked up through them is
        // found in the test's own files and not in the user's.
        for (const char* name : {"TEMP", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            m_environment.Set(name, m_folder.Path());
        }
        m_environment.Set("TESSARENV", m_folder / "env");
        // A transcript setting inherited from the calling shell would otherwise stay in force;
        // these tests read the boxes from m_boxes instead.
        m_environment.Unset("EOVRN_UI_TRANSCRIPT");
        fs::create_directories(m_folder / "env");
        // The project folder has to be there before a create: without it the create fails and does
        // not make the folder itself, as FailuresShowTheirMessageAndKeepWhatWasThere checks.
        fs::create_directories(ProjectDir());
        m_projectId = m_host.AddProject("P1");
        m_host.AddUser("alice", "s3cret");
        // The create has to find this object by its name. The second object, P2, is there so that
        // a check of the object id can tell the right choice from just any object of the project.
        m_projectObject = m_host.AddObject(m_projectId, {"P1", "the plant", "", ""});
        m_host.AddObject(m_projectId, {"P2", "another object", "", ""});
    }

    // A mapping object made for the one call, as the export makes it.
    BOOL Create(const std::string& password = "s3cret") {
        CVRNIMapping mapping;
        mapping.m_dwLockRaceWait = 0;
        const BOOL result = mapping.VRNIProjectCreate(m_hostFile, "P1", "alice", password, "EOVRN",
                                                      "EOVRN", "C:\\plants\\P1", m_root);
        EXPECT_EQ(mapping.m_Host.m_hTw, nullptr) << "the connection is closed on every way out";
        return result;
    }

    std::string ProjectDir() const { return m_root + "/P1"; }
    std::string MapPath() const { return ProjectDir() + "/P1.map"; }
    CMapList MapRecords() const { return mapfile::ParseMapFile(MapPath(), ReadBytes(MapPath())); }

    // The host's id of one of the library's aspect types.
    TwLong TypeId(const std::string& typeName) const {
        // Both the system and the type name must match. A name the host does not know is reported
        // as a failure, but the test runs on with 0, so one missing type can bring further
        // mismatches after it.
        for (const auto& type : m_host.AspectTypes()) {
            if (type.system == "EOVRN" && type.typeName == typeName) {
                return type.id;
            }
        }
        ADD_FAILURE() << "no aspect type " << typeName;
        return 0;
    }

    // "COMMAND/VIEW" of every registration of a type, in the host's order.
    Strings RegistrationsOf(const std::string& typeName) const {
        Strings found;
        // The type is looked up again for each row, so an unknown name is reported once per
        // registration. With no registrations at all the lookup never happens and the list is
        // simply empty.
        for (const auto& row : m_host.Registrations()) {
            if (row.aspectTypeId == TypeId(typeName)) {
                found.push_back(row.command + "/" + row.view);
            }
        }
        return found;
    }

    // Writes the map again without the records of the named aspect types.
    void DropTypeRecords(const Strings& names) {
        // The names are those stored in the map, such as "DBS.Aspect", and not the host's type
        // names, such as "DBSECTION".
        CMapList records = MapRecords();
        records.remove_if([&](const auto& record) {
            return std::find(names.begin(), names.end(), record->m_strName) != names.end();
        });
        // An assertion in a helper ends only the helper: the calling test is marked as failed but
        // continues with the map as it is.
        ASSERT_EQ(mapfile::StoreMapFile(MapPath(), records), mapfile::StoreResult::stored);
    }

    // The order of these members matters. They are initialised from top to bottom, and m_root,
    // m_hostFile and m_host all use m_folder, with m_host also needing m_hostFile. On the way out
    // the database is closed before the folder object goes.
    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    RecordingBoxes m_boxes;
    std::string m_root = m_folder / "root";
    std::string m_hostFile = m_folder / "host.db";
    tarnway::HostDatabase m_host = tarnway::HostDatabase::Create(m_hostFile);
    TwLong m_projectId = 0;
    TwLong m_projectObject = 0;
};

TEST_F(ProjectCreateTest, NewProjectGetsItsMapNodesFolderAndProjectAspect) {
    // Both the head of the map file and the name of its first record below contain this version
    // text, so a wrong version is caught here before it shows up as a puzzling byte difference.
    ASSERT_EQ(GVersionInfo().FileVersion(), "4.1/0")
        << "the library's version resource is linked into this program";
    ASSERT_TRUE(Create());
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(fs::is_directory(ProjectDir() + "/nodes"));
    EXPECT_FALSE(fs::exists(ProjectDir() + "/P1.lck"));

    // The raw bytes are compared besides the parsed records: MapRecords() reads with the library's
    // own parser, which would not notice a change made alike to writing and reading.
    const Bytes bytes = ReadBytes(MapPath());
    const Bytes head{0x07, 0x00, 0xC7, 0x35, 0x3A, 0x42, 0x6F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0x05, '4',  '.',  '1',  '/',  '0',  0x01, '0',  0x01, '0',  0x01, '0'};
    // The comparison below forms an iterator head.size() bytes into the file, which is valid only
    // if the file is at least that long.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head);

    struct Expected {
        std::int32_t typeId, typeNo;
        const char* name;
    };
    // The order is that of a newly written map, with the version record first. The type number
    // alone does not identify a record: 2 stands for both CIRCUIT and DBSECTION, and 3 for both
    // TYPE_CIRCUIT and DBELEMENT.
    const Expected expected[] = {
        {CMapParam::kVersionTypeId, 111, "4.1/0"},
        {TypeId("PROJECT_TMX_DEFAULTS"), 0, "Conf.Aspect"},
        {TypeId("NODE_CONTROL_SOFTWARE"), 1, "Node Aspect"},
        {TypeId("CIRCUIT"), 2, "Circuit Aspect"},
        {TypeId("TYPE_CIRCUIT"), 3, "Type Cir.Aspect"},
        {TypeId("DBSECTION"), 2, "DBS.Aspect"},
        {TypeId("DBELEMENT"), 3, "DBE.Aspect"},
    };
    const CMapList records = MapRecords();
    // One version record and six aspect types make seven. This must stop the test on a mismatch,
    // because the loop below steps through the records by the length of the expected table.
    ASSERT_EQ(records.size(), std::size(expected));
    auto record = records.begin();
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        // The list holds pointers: the first dereference gives the list's element, the second the
        // record, and the iterator then stands on the next one.
        const CMapParam& r = **record++;
        EXPECT_EQ(r.m_lAspTypeId, e.typeId);
        EXPECT_EQ(r.m_lAspTypeNo, e.typeNo);
        EXPECT_EQ(r.m_lAspInstId, 0);
        EXPECT_EQ(r.m_strName, e.name);
        EXPECT_EQ(r.m_strNodeName + r.m_strPCProgItem + r.m_strInstanceName, "000");
    }

    // The project's aspect sits on the object that carries the project's name.
    const auto aspects = m_host.Aspects(m_projectId);
    ASSERT_EQ(aspects.size(), 1u);
    EXPECT_EQ(aspects[0].typeId, TypeId("PROJECT_TMX_DEFAULTS"));
    // P2 belongs to the same project, so the project id alone would not prove that the right
    // object was chosen.
    EXPECT_EQ(aspects[0].objectId, m_projectObject);
    EXPECT_EQ(aspects[0].description, "Project TMX Defaults");
}

TEST_F(ProjectCreateTest, HostLearnsTheTypesAndEveryCommandViewInOrder) {
    ASSERT_TRUE(Create());

    // Each type with its texts, and the library that serves it.
    std::map<std::string, std::string> types;
    for (const auto& type : m_host.AspectTypes()) {
        // Keyed by type name, so this checks the set of types and their texts but not the order in
        // which they were registered.
        types[type.typeName] = type.description + "|" + type.presentation;
    }
    EXPECT_EQ(types, (std::map<std::string, std::string>{
                         {"PROJECT_TMX_DEFAULTS", "Project TMX Defaults|Project TMX Defaults"},
                         {"NODE_CONTROL_SOFTWARE", "Node Control Software|Node Control Software"},
                         {"CIRCUIT", "Circuit|Circuit"},
                         {"TYPE_CIRCUIT", "Type Circuit|Type Circuit"},
                         {"DBELEMENT", "DBElement|DBElement"},
                         {"DBSECTION", "DBSection|DBSection"}}));

    EXPECT_EQ(m_host.Registrations().size(), 104u);
    // The counts add up to the total above, 16 + 26 + 18 + 10 + 16 + 18 = 104, so no registration
    // is left over for a type outside this table. A command or view added to the table changes
    // both the total and one row here.
    const struct {
        const char* type;
        std::size_t count;
    } counts[] = {{"PROJECT_TMX_DEFAULTS", 16},
                  {"NODE_CONTROL_SOFTWARE", 26},
                  {"CIRCUIT", 18},
                  {"TYPE_CIRCUIT", 10},
                  {"DBELEMENT", 16},
                  {"DBSECTION", 18}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(RegistrationsOf(c.type).size(), c.count);
    }
    EXPECT_EQ(
        RegistrationsOf("PROJECT_TMX_DEFAULTS"),
        (Strings{"OPEN/SUMMARY_FORM", "OPEN/NOTES_TEXT", "OPEN/CIRCUIT_USAGE_LIST", "OPEN/HELP",
                 "PRINT/NODE_LIST", "PRINT/CIRCUIT_LIST", "PRINT/TYPE_CIRCUIT_LIST", "PRINT/HELP",
                 "ATTACH/DEFAULTS", "ATTACH/HELP", "SETOPTIONS/DEFAULTS", "SETOPTIONS/HELP",
                 "UPDATEPARAMETER/FUNCTION_CHART", "UPDATEPARAMETER/HELP",
                 "UPDATEQDLDATA/SUMMARY_FORM", "UPDATEQDLDATA/HELP"}));
    EXPECT_EQ(RegistrationsOf("TYPE_CIRCUIT"),
              (Strings{"OPEN/SUMMARY_FORM", "OPEN/FUNCTION_CHART", "OPEN/SOURCE_TEXT", "OPEN/HELP",
                       "PRINT/DOCUMENTS", "PRINT/HELP", "ATTACH/FUNCTION_CHART", "ATTACH/HELP",
                       "LOCKUNLOCK/SUMMARY_FORM", "LOCKUNLOCK/HELP"}));

    // What is never registered.
    const struct {
        const char* type;
        const char* command;
    } absent[] = {{"TYPE_CIRCUIT", "UPDATEPARAMETER"},
                  {"NODE_CONTROL_SOFTWARE", "GENERATEDB"},
                  {"CIRCUIT", "GENERATEDB"},
                  {"PROJECT_TMX_DEFAULTS", "LOCKUNLOCK"}};
    for (const auto& a : absent) {
        SCOPED_TRACE(a.type);
        for (const std::string& registration : RegistrationsOf(a.type)) {
            // Only the part before the slash is compared, so "OPEN/HELP" counts as OPEN and a
            // command is found whatever its view is.
            EXPECT_NE(registration.substr(0, registration.find('/')), a.command);
        }
    }

    // The host's order is the order of the table; the menu texts go with the names.
    const auto rows = m_host.Registrations();
    const auto& table = projectcreate::CommandViewRegistrations();
    ASSERT_EQ(rows.size(), table.size());
    EXPECT_EQ(rows.front().command + "|" + rows.front().commandText + "|" + rows.front().view +
                  "|" + rows.front().viewText,
              "OPEN|&Open|SUMMARY_FORM|&Summary Form");
    EXPECT_EQ(rows.back().command + "|" + rows.back().commandText + "|" + rows.back().view + "|" +
                  rows.back().viewText,
              "UPDATEQDLDATA|Update &QDL Data|HELP|&Help");
    // A row from the middle of the table, to show that command text and view text stay with their
    // own names there too and not just at both ends.
    const auto locate = std::find_if(
        rows.begin(), rows.end(), [](const auto& row) { return row.command == "LOCATECIRCUIT"; });
    ASSERT_NE(locate, rows.end());
    EXPECT_EQ(locate->commandText + "|" + locate->viewText, "Locate Ci&rcuit|&Node Function Chart");
}

// Whether a project is new is decided by its map. With the map complete, a repeated create
// succeeds, leaves every byte as it was and neither repeats a registration nor adds an aspect.
TEST_F(ProjectCreateTest, SecondRunAddsNothing) {
    ASSERT_TRUE(Create());
    const Bytes first = ReadBytes(MapPath());
    ASSERT_TRUE(Create());
    EXPECT_EQ(ReadBytes(MapPath()), first);
    EXPECT_EQ(m_host.Registrations().size(), 104u);
    EXPECT_EQ(m_host.Aspects(m_projectId).size(), 1u) << "an existing project gets no new aspect";
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ProjectCreateTest, ExistingMapGetsOnlyItsMissingTypeRecords) {
    ASSERT_TRUE(Create());
    // Appended records follow the order of registration, in which DBELEMENT comes before
    // DBSECTION, while a new map has them the other way round. Dropping both therefore brings them
    // back as DBE.Aspect, DBS.Aspect, whatever order they had before.
    const struct {
        Strings dropped;
        Strings appended; // in the order of the registration
    } cases[] = {
        {{"DBS.Aspect"}, {"DBS.Aspect"}},
        {{"DBS.Aspect", "DBE.Aspect"}, {"DBE.Aspect", "DBS.Aspect"}},
        {{"Conf.Aspect", "Circuit Aspect"}, {"Conf.Aspect", "Circuit Aspect"}},
    };
    // The rows run on the same map, each starting from the seven records the row before it left.
    // After the first row DBS.Aspect already stands behind DBE.Aspect.
    for (const auto& c : cases) {
        // The row number is the distance from the first element, which works only because c is a
        // reference into the array and not a copy.
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        DropTypeRecords(c.dropped);
        ASSERT_TRUE(Create());
        const CMapList records = MapRecords();
        ASSERT_EQ(records.size(), 7u);
        Strings tail;
        // Steps back as many records as should have been added. For the second row five records
        // remain after the drop, so the sixth and seventh are looked at.
        std::for_each(std::prev(records.end(), static_cast<std::ptrdiff_t>(c.appended.size())),
                      records.end(),
                      [&](const auto& record) { tail.push_back(record->m_strName); });
        EXPECT_EQ(tail, c.appended);
        EXPECT_EQ(records.front()->m_lAspTypeId, CMapParam::kVersionTypeId);
        EXPECT_FALSE(fs::exists(ProjectDir() + "/P1.lck")) << "the map's lock is given back";
    }
    EXPECT_EQ(m_host.Aspects(m_projectId).size(), 1u);
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ProjectCreateTest, VarnelMakesItsProjectInTheNewTree) {
    // What the host's create of the new Project TMX Defaults aspect leads to.
    ASSERT_NE(std::getenv("EOVRN_BIN_DIR"), nullptr)
        << "run through CTest, which names the build's folder";
    // The registration has to come first, because CreateDispatch below asks for the server by its
    // registered name.
    ASSERT_TRUE(RegisterVarnel());
    ASSERT_TRUE(Create());
    // Taken before Varnel runs, so that the last check shows that creating a project and a node on
    // its side leaves the map alone.
    const Bytes map = ReadBytes(MapPath());
    ProjectAdmin admin;
    ASSERT_TRUE(admin.CreateDispatch("VRN32.ProjectAdmin.4.1/0"));
    ASSERT_TRUE(admin.CreateProject("P1", m_root)) << admin.LastError();
    ASSERT_TRUE(admin.CreateNode("P1", m_root, "N1"));
    EXPECT_TRUE(fs::exists(ProjectDir() + "/nodes/N1/N1.ini"));
    EXPECT_EQ(ReadBytes(MapPath()), map);
}

// Gives what follows the first '#', so that a test can compare the message number alone. A title
// without '#' comes back whole, since npos + 1 wraps round to 0.
std::string Title(const platform::MessageBoxRequest& box) {
    return box.title.substr(box.title.find('#') + 1);
}

// The three failures share one host and one list of boxes, so each step's counts build on the
// steps before it. They fail at successive points: at the connection, at the project's files, and
// at the writing of the map.
TEST_F(ProjectCreateTest, FailuresShowTheirMessageAndKeepWhatWasThere) {
    // No host user with that password: nothing is registered.
    EXPECT_FALSE(Create("wrong"));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(Title(m_boxes.Shown()[0]), "00128");
    EXPECT_EQ(m_boxes.Shown()[0].text, "Could not connect to Administrative Data Base.");
    EXPECT_TRUE(m_host.AspectTypes().empty());
    EXPECT_FALSE(fs::exists(MapPath()));

    // No project folder: the nodes folder cannot be made and no map is written.
    const std::string elsewhere = m_folder / "elsewhere";
    // Called directly and not through Create(), which always passes m_root.
    CVRNIMapping mapping;
    EXPECT_FALSE(mapping.VRNIProjectCreate(m_hostFile, "P1", "alice", "s3cret", "EOVRN", "EOVRN",
                                           "C:\\plants\\P1", elsewhere));
    EXPECT_EQ(m_boxes.Shown().size(), 1u) << "nothing more is shown";
    EXPECT_FALSE(fs::exists(elsewhere));
    // The types and commands were registered before the project folder was needed, and a later
    // failure does not take them back.
    EXPECT_EQ(m_host.Registrations().size(), 104u) << "the registrations stay";

    // Another client holds the new map while it is to be written: no map, no aspect.
    {
        // No earlier step wrote a map, so this create treats the project as new. The lock lasts to
        // the end of the block, and the file is looked for only after it is released.
        const platform::File held =
            mapfile::LockMapSharing(MapPath(), platform::FileShare::exclusive);
        EXPECT_FALSE(Create());
    }
    ASSERT_EQ(m_boxes.Shown().size(), 2u);
    EXPECT_EQ(Title(m_boxes.Shown()[1]), "00227");
    EXPECT_NE(m_boxes.Shown()[1].text.find("P1.map"), std::string::npos);
    EXPECT_FALSE(fs::exists(MapPath()));
    EXPECT_TRUE(m_host.Aspects(m_projectId).empty());
}

// The map is written before the aspect is created. When the host then has no object to put the
// aspect on, the create fails but the complete map of seven records stays.
TEST_F(ProjectCreateTest, NoHostObjectOfTheProjectKeepsTheMap) {
    m_host.AddProject("P3"); // a project whose object is missing
    fs::create_directories(m_root + "/P3");
    CVRNIMapping mapping;
    EXPECT_FALSE(mapping.VRNIProjectCreate(m_hostFile, "P3", "alice", "s3cret", "EOVRN", "EOVRN",
                                           "C:\\plants\\P3", m_root));
    EXPECT_EQ(mapping.m_Host.m_hTw, nullptr);
    EXPECT_EQ(mapfile::ParseMapFile(m_root + "/P3/P3.map", ReadBytes(m_root + "/P3/P3.map")).size(),
              7u);
    // The host's own reason is shown as it gives it.
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_NE(m_boxes.Shown().back().text.find("P3"), std::string::npos);
    EXPECT_TRUE(m_host.Aspects(m_host.ProjectId("P3")).empty());
}

TEST_F(ProjectCreateTest, MapHeldByAnotherClientIsNeitherTakenForNewNorReplaced) {
    ASSERT_TRUE(Create());
    // The missing record gives the create something to append, so that it gets as far as the lock
    // file in the second half of the test.
    DropTypeRecords({"DBS.Aspect"});
    const Bytes map = ReadBytes(MapPath());
    {
        // Another client reads the map to change it: the sharing lock is held.
        const platform::File held =
            mapfile::LockMapSharing(MapPath(), platform::FileShare::exclusive);
        // The answer is set before the call that shows the box. IDNO declines the retry, so the
        // create gives up instead of trying again.
        m_boxes.Answer(IDNO);
        EXPECT_FALSE(Create());
        ASSERT_EQ(m_boxes.Shown().size(), 1u);
        EXPECT_EQ(m_boxes.Shown()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_NE(m_boxes.Shown()[0].text.find("Do you want to retry?"), std::string::npos);
        EXPECT_EQ(m_boxes.Shown()[0].title, "Orvani - LPS");
    }
    // Another client holds the lock file while the missing record is to be added.
    WriteBytes(ProjectDir() + "/P1.lck", {});
    m_boxes.Answer(IDNO);
    EXPECT_FALSE(Create());
    // One box from the first half and two from this run: the question about the lock file, and
    // after the answer no, the report that the record could not be written.
    ASSERT_EQ(m_boxes.Shown().size(), 3u);
    EXPECT_NE(m_boxes.Shown()[1].text.find("Lock file"), std::string::npos);
    EXPECT_EQ(Title(m_boxes.Shown()[2]), "00131");
    EXPECT_EQ(m_boxes.Shown()[2].text, "Could not write aspect type to map.");
    EXPECT_TRUE(fs::exists(ProjectDir() + "/P1.lck")) << "another client's lock file stays";
    EXPECT_EQ(ReadBytes(MapPath()), map);
}

// Calls the two registration steps on their own, on a connection the test opens itself, since a
// full create gives them only valid input.
TEST_F(ProjectCreateTest, RefusedRegistrations) {
    CVRNIMapping mapping;
    ASSERT_TRUE(mapping.ConnectProjectHost(m_hostFile, "P1", "alice", "s3cret", "EOVRN", "EOVRN",
                                           "C:\\plants\\P1"));
    // Receives the host's id of the type. In the command call further down the view's text comes
    // before its name, the reverse of the command's order.
    LONG id = 0;
    // A type without a name: the host refuses it, nothing is shown.
    EXPECT_FALSE(mapping.RegisterAspectType("", "Nameless", id, mapping.m_Host.m_hTw));
    EXPECT_TRUE(m_boxes.Shown().empty());
    // A command of a type the host does not know.
    EXPECT_FALSE(
        mapping.RegisterCommandView(9999, "OPEN", "&Open", "&Help", "HELP", mapping.m_Host.m_hTw));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(Title(m_boxes.Shown()[0]), "00129");
    EXPECT_EQ(m_boxes.Shown()[0].text, "Could not register command and view.");
    EXPECT_TRUE(m_host.Registrations().empty());
    // Create() checks that a full run closes its connection; here the test opened it and so has to
    // close it.
    mapping.m_Host.Disconnect();
}

} // namespace
