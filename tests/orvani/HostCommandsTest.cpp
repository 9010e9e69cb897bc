// The host simulator's host data: objects, aspect data, registrations, bad input.
#include "support/OrvaniRun.h"
#include "tarnway/HostDatabase.h"
#include "tw.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

// Runs orvani's host commands against a fresh suite in a scratch folder and compares their output,
// exit codes and error text with exact expectations. The fixture sets the environment, creates the
// suite, and then adds project DEMO straight to the host database. Each test writes through the
// command line, and where that is not used, through HostDatabase or the Tw calls, then reads back
// through orvani. Both ways meet in the suite's host.db, so a test's data must be written before
// the command that lists it.
class HostCommands : public ::testing::Test {
protected:
    void SetUp() override {
        environment.Set("ORVANI_SUITE", suite);
        environment.Set("XDG_CONFIG_HOME", scratch / "config");
        // Setup has to succeed before host.db is opened below. A fatal failure here ends SetUp,
        // and GoogleTest then skips the test body.
        const auto setup = RunOrvani(scratch, {"setup", suite, "--password", "s3cret-pw"});
        ASSERT_EQ(setup.exitCode, 0) << setup.err;
        // A host project of its own, without the library's part of making one.
        tarnway::HostDatabase::Open(suite + "/host.db").AddProject("DEMO");
    }

    // Runs orvani and expects success; its standard output.
    std::string Host(const std::vector<std::string>& args) {
        // The project option goes in front of the subcommand, so callers pass only the words from
        // "host" on.
        std::vector<std::string> withProject = {"--project", "DEMO"};
        withProject.insert(withProject.end(), args.begin(), args.end());
        const auto run = RunOrvani(scratch, withProject);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a failed run the output is still returned and the caller's comparison goes
        // on. The message reads args.at(1), so a call needs at least two words.
        EXPECT_EQ(run.exitCode, 0) << args.at(1) << ": " << run.err;
        return run.out;
    }

    // What the library's project create would have made: an aspect type of the
    // aspect system with `aspects` aspects on the object with id `objectId`.
    std::vector<TwLong> AddAspects(TwLong objectId, int aspects) {
        auto host = tarnway::HostDatabase::Open(suite + "/host.db");
        const TwLong type = host.AddAspectType("EOVRN", "DBELEMENT", "DB element", "DBElement");
        std::vector<TwLong> ids;
        for (int i = 0; i < aspects; ++i) {
            // Names count from zero in the order of the returned ids: with two aspects, ids[0] is
            // =A0 and ids[1] is =A1.
            ids.push_back(host.AddAspect({type, objectId, "=", "A" + std::to_string(i), "elem"}));
        }
        return ids;
    }

    // The order of these members matters: suite's initializer reads scratch, so scratch must be
    // built first. Destruction runs in reverse, so environment goes before the folder its
    // variables point into.
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
};

TEST_F(HostCommands, ObjectsFormATreeAndKeepTheirCustomerIds) {
    EXPECT_EQ(Host({"host", "object", "add", "PLANT", "--desc", "the plant"}), "1\n");
    EXPECT_EQ(Host({"host", "object", "add", "K1", "--parent", "PLANT", "--desc", "Pump",
                    "--prefix", "=", "--relrefdes", "A1"}),
              "2\n");
    // Parents are given by name and must already exist, so the tree is built from the top down.
    EXPECT_EQ(Host({"host", "object", "add", "K2", "--parent", "K1"}), "3\n");
    Host({"host", "customerid", "add", "K1", "--name", "K1-B", "--prefix", "+", "--desc", "B"});

    // One row per object: the added customer id K1-B does not appear here. Empty fields keep their
    // tabs, so PLANT's row has an empty parent and ends in two tabs for its missing prefix and
    // relrefdes.
    EXPECT_EQ(Host({"host", "objects"}), "ID\tPARENT\tNAME\tDESCRIPTION\tPREFIX\tRELREFDES\n"
                                         "1\t\tPLANT\tthe plant\t\t\n"
                                         "2\tPLANT\tK1\tPump\t=\tA1\n"
                                         "3\tK1\tK2\t\t\t\n");
    // The object's own designation comes first, then the customer id added to it.
    EXPECT_EQ(Host({"host", "object", "show", "K1"}), "NAME\tDESCRIPTION\tPREFIX\tRELREFDES\n"
                                                      "K1\tPump\t=\tA1\n"
                                                      "K1-B\tB\t+\t\n");
}

TEST_F(HostCommands, AspectDataRoundTripsThroughShow) {
    Host({"host", "object", "add", "K1"});
    // Object id 1 is K1, the first object in a fresh database.
    const auto ids = AddAspects(1, 2);
    const std::string aspect = std::to_string(ids[0]);
    const std::string other = std::to_string(ids[1]);
    Host({"host", "designation", "set", aspect, "=", "DOT_SEP", "old"});
    // Setting the same aspect and designation type again replaces "old". The "==" designation on
    // the next line has another type and stands beside it.
    Host({"host", "designation", "set", aspect, "=", "DOT_SEP", "K1.A1"});
    Host({"host", "designation", "set", aspect, "==", "NO_SEP", "K1A1"});
    Host({"host", "reference", "add", aspect, "PUMP.", other, "SPEED"});
    Host({"host", "attribute", "set", other, "SPEED", "100"});
    Host({"host", "attribute", "set", other, "SPEED", "1500 rpm"});

    EXPECT_EQ(Host({"host", "aspect", "show", aspect}),
              "ID\tTYPE\tOBJECT\tPREFIX\tRELREFDES\tDESCRIPTION\tSTATUS\n" + aspect +
                  "\tDBELEMENT\tK1\t=\tA0\telem\t\n"
                  "KIND\tNAME\tVALUE\tMORE\n"
                  "designation\t=\tDOT_SEP\tK1.A1\n"
                  "designation\t==\tNO_SEP\tK1A1\n"
                  "reference\tPUMP.\t" +
                  other + "\tSPEED\n");
    // The reference is listed only under the aspect that holds it, not under its target. The
    // second value set for SPEED has replaced 100.
    EXPECT_EQ(Host({"host", "aspect", "show", other}),
              "ID\tTYPE\tOBJECT\tPREFIX\tRELREFDES\tDESCRIPTION\tSTATUS\n" + other +
                  "\tDBELEMENT\tK1\t=\tA1\telem\t\n"
                  "KIND\tNAME\tVALUE\tMORE\n"
                  "attribute\tSPEED\t1500 rpm\t\n");
    EXPECT_EQ(Host({"host", "aspects"}),
              "ID\tTYPE\tOBJECT\tPREFIX\tRELREFDES\tDESCRIPTION\tSTATUS\n" + aspect +
                  "\tDBELEMENT\tK1\t=\tA0\telem\t\n" + other + "\tDBELEMENT\tK1\t=\tA1\telem\t\n");
}

TEST_F(HostCommands, RegistrationsAreListedOnePerLineInTheHostsOrder) {
    std::unique_ptr<TwParamListData, decltype(&TwFreeParamList)> connect(TwCreateParamList(),
                                                                         TwFreeParamList);
    // The first pair fixes the element type as const char* and std::string, and the bare braces
    // after it are converted to that type.
    for (const auto& [name, value] : {std::pair{"CONNECTSTRING", suite + "/host.db"},
                                      {"PROJECTNAME", "DEMO"},
                                      {"USERNAME", "orvani"},
                                      {"PASSWORD", "s3cret-pw"},
                                      {"ASPSYSABBREV", "EOVRN"},
                                      {"ASPSYSNAME", "EOVRN"}}) {
        TwAddStringParam(connect.get(), name, value.c_str());
    }
    TwHandle handle = nullptr;
    ASSERT_TRUE(TwConnect(connect.get(), &handle));
    auto registerView = [&](TwLong type, const char* command, const char* view) {
        std::unique_ptr<TwParamListData, decltype(&TwFreeParamList)> request(TwCreateParamList(),
                                                                             TwFreeParamList);
        TwAddLongParam(request.get(), "ASPTYPEID", type);
        TwAddStringParam(request.get(), "CMDNAME", command);
        TwAddStringParam(request.get(), "VIEWNAME", view);
        TwLong id = 0;
        EXPECT_TRUE(TwRegisterCommandView(handle, request.get(), &id));
    };
    auto host = tarnway::HostDatabase::Open(suite + "/host.db");
    const TwLong circuit = host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
    const TwLong section = host.AddAspectType("EOVRN", "DBSECTION", "DB section", "DBSection");
    // The section is registered first although the circuit type was added first, and it comes back
    // for PRINT. The expected listing therefore follows registration, not the order of types or a
    // grouping by type.
    registerView(section, "OPEN", "FUNCTION_CHART");
    registerView(circuit, "OPEN", "FUNCTION_CHART");
    registerView(section, "PRINT", "HELP");
    TwDisconnect(&handle);

    EXPECT_EQ(Host({"host", "registrations"}), "TYPE\tCOMMAND\tVIEW\n"
                                               "DBSECTION\tOPEN\tFUNCTION_CHART\n"
                                               "CIRCUIT\tOPEN\tFUNCTION_CHART\n"
                                               "DBSECTION\tPRINT\tHELP\n");
    const auto json = nlohmann::json::parse(Host({"host", "registrations", "--json"}));
    EXPECT_EQ(json["project"], "DEMO");
    ASSERT_EQ(json["registrations"].size(), 3u);
    EXPECT_EQ(
        json["registrations"][1],
        (nlohmann::json{{"type", "CIRCUIT"}, {"command", "OPEN"}, {"view", "FUNCTION_CHART"}}));
    // Columns are padded to their widest entry plus two spaces: DBSECTION has 9 characters, so
    // COMMAND starts after 11. The last column gets no padding.
    EXPECT_EQ(Host({"host", "registrations", "--format", "table"}),
              "TYPE       COMMAND  VIEW\n"
              "DBSECTION  OPEN     FUNCTION_CHART\n"
              "CIRCUIT    OPEN     FUNCTION_CHART\n"
              "DBSECTION  PRINT    HELP\n");
    EXPECT_EQ(Host({"host", "aspecttypes"}),
              "ID\tSYSTEM\tTYPE\tDESCRIPTION\tPRESENTATION\n" + std::to_string(circuit) +
                  "\tEOVRN\tCIRCUIT\tCircuit\tCircuit\n" + std::to_string(section) +
                  "\tEOVRN\tDBSECTION\tDB section\tDBSection\n");
}

// A mistake on the command line is 2; a name the project does not have, or has
// already, is the suite's refusal, 1; a host database that is not there is 3.
TEST_F(HostCommands, BadInputGetsAClearErrorAndItsExitCode) {
    Host({"host", "object", "add", "K1"});
    const std::string aspect = std::to_string(AddAspects(1, 1).at(0));
    // Gives the duplicate case below something to collide with. That case differs only in its last
    // word, B instead of A, and is still refused.
    Host({"host", "reference", "add", aspect, "PUMP.", aspect, "A"});
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Aspect 999 converts and fails only at the lookup, hence 1, while x1 and 99999999999 already
    // fail conversion, hence 2. The last case names its own suite folder, which must win over
    // ORVANI_SUITE.
    const Case cases[] = {
        {{"host", "object", "add", "X", "--parent", "NOPE"},
         1,
         "no engineering object named 'NOPE'"},
        {{"host", "object", "add", "K1"}, 1, "already has an engineering object named 'K1'"},
        {{"host", "object", "add", ""}, 2, "needs a name"},
        {{"host", "object", "show", "NOPE"}, 1, "no engineering object named 'NOPE'"},
        {{"host", "customerid", "add", "NOPE", "--name", "N"}, 1, "named 'NOPE'"},
        {{"host", "customerid", "add", "K1", "--name", ""}, 2, "needs a name"},
        {{"host", "designation", "set", "999", "=", "DOT_SEP", "A"}, 1, "has no aspect 999"},
        {{"host", "designation", "set", aspect, "=x", "DOT_SEP", "A"}, 2, "not a designation type"},
        {{"host", "designation", "set", aspect, "=", "DOTS", "A"}, 2, "not a designation rule"},
        {{"host", "reference", "add", aspect, "P.", "999", "A"}, 1, "has no aspect 999"},
        {{"host", "reference", "add", aspect, "PUMP.", aspect, "B"},
         1,
         "already has the reference"},
        {{"host", "attribute", "set", "999", "A", "1"}, 1, "has no aspect 999"},
        {{"host", "aspect", "show", "999"}, 1, "has no aspect 999"},
        {{"host", "aspect", "show", "x1"}, 2, "Could not convert: ID"},
        {{"host", "aspect", "show", "99999999999"}, 2, "Could not convert: ID"},
        {{"host", "objetcs"}, 2, "Did you mean one of 'objects', 'object'?"},
        {{"host", "objects", "--frob"}, 2, "unknown option --frob"},
        {{"--suite", scratch / "nothing", "host", "objects"}, 3, "no suite in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"--project", "DEMO"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Calls RunOrvani directly, since Host would count the expected failure as an error.
        const auto run = RunOrvani(scratch, args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.says << ": " << run.err;
    }
    // Comes last because the cases above need the database. The suite folder itself remains, so
    // the error must name host.db.
    std::filesystem::remove(suite + "/host.db");
    const auto run = RunOrvani(scratch, {"--project", "DEMO", "host", "objects"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("host.db"), std::string::npos) << run.err;
}

} // namespace
