// The exports as the host calls them: names, parameters read, the multi-target
// series, the export of objects' parameter check.
#include "entry/Exports.h"

#include "common/Log.h"

#include "mapping/MapFileIO.h"
#include "objects/NodeAttributes.h"
#include "platform/File.h"
#include "platform/Module.h"
#include "platform/Profile.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "tarnway/HostFixture.h"
#include "tarnway/HostReport.h"

#include <gtest/gtest.h>

namespace {

// A session whose workers record what reaches them.
class RecordingSession final : public CVRNIMapping {
public:
    // One line per worker call, in call order; the tests compare the whole vector, so an extra or
    // missing call fails them too.
    std::vector<std::string> calls;
    // A copy, so the tests can look at the attributes after the export has returned.
    NodeAttributes created;

    BOOL VRNICreate(const std::string&, const std::string&, const std::string& eoName, LONG,
                    const std::string&, NodeAttributes* attributes) override {
        calls.push_back("Create " + eoName);
        created = *attributes;
        // The flag, not the return value, reports the refusal: the worker still answers TRUE.
        m_bDeclined = TRUE; // nothing to map afterwards
        return TRUE;
    }
    BOOL VRNIGenerateDB(int multi, const std::string&, const std::string&, LONG aspInstId,
                        const std::string& name, LONG, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&,
                        const std::string&, std::string*, const std::string& eoName) override {
        // Multi-target value, aspect instance id, aspect name and object name, as in "GenerateDB 3
        // <id> C1 PUMP".
        calls.push_back("GenerateDB " + std::to_string(multi) + " " + std::to_string(aspInstId) +
                        " " + name + " " + eoName);
        return TRUE;
    }
    BOOL VRNILocateCircuit(int multi, const std::string&, const std::string&, LONG aspInstId,
                           const std::string&, LONG, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&,
                           const std::string&, std::string*, const std::string&) override {
        // Only the multi-target value and the instance id are kept, as the tests of this worker
        // compare nothing else.
        calls.push_back("Locate " + std::to_string(multi) + " " + std::to_string(aspInstId));
        return TRUE;
    }
};

// Sets up both sides an export works between: a host database with one object and three circuit
// aspects, and a connected session whose project folder holds a map file naming those circuits. A
// test fills m_params through Long and String, calls an export with Session(), then checks the
// return value, the recorded worker calls and the boxes shown.
class ExportsTest : public testhost::HostDatabaseTest {
protected:
    // The host objects come first because the map rows need the ids the host gives them, and the
    // map file is written before the session is pointed at it.
    ExportsTest() {
        m_pump = m_host.AddObject(m_project, {"PUMP", "the pump", "", ""});
        m_circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        for (int i = 0; i < 3; ++i) {
            // The circuits share object and description, so only their instance ids and their
            // names in the map tell them apart.
            m_circuits.push_back(m_host.AddAspect({m_circuitType, m_pump, "", "", "feed"}));
        }
        const std::string projectFolder = m_folder.Path() + "/P1";
        platform::CreateDirectories(projectFolder);
        CMapList map;
        // Appends one row; the three trailing text fields are "0" in every row of this map.
        auto add = [&map](LONG typeId, LONG typeNo, LONG instId, const char* name) {
            map.push_back(std::make_unique<CMapParam>(
                CMapParam{typeId, typeNo, instId, name, "0", "0", "0"}));
        };
        add(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0");
        add(900, 0, 0, "Conf.Aspect");
        // The type's own row has instance id 0; the circuits below repeat its type id and number
        // with their own instance ids.
        add(m_circuitType, 2, 0, "Circuit Aspect");
        add(900, 0, 1, "P1");
        for (std::size_t i = 0; i < m_circuits.size(); ++i) {
            // Index 0 becomes C1, index 1 C2 and index 2 C3. The name C1 in the expected
            // GenerateDB line can come only from here, since the host aspects were added without a
            // name.
            add(m_circuitType, 2, m_circuits[i], ("C" + std::to_string(i + 1)).c_str());
        }
        mapfile::LockAndStoreMapFile(projectFolder + "/P1.map", map);

        // The trace switch test writes its vrn.ini into this same folder.
        m_environment.Set("TESSARENV", m_folder.Path());
        m_session.m_strProject = "P1";
        m_session.m_strProjectRoot = m_folder.Path();
        // Must be the path the map was stored under above, or the session would look at a file
        // that does not exist.
        m_session.m_szFileName = projectFolder + "/P1.map";
        m_session.m_szLockFileName = projectFolder + "/P1.lck";
        m_session.m_strHostTitle = "Orvani - LPS";
        m_session.m_dwLockRaceWait = 0;
        // EXPECT and not ASSERT, because a constructor cannot hold the return that ASSERT expands
        // to. The test body therefore still runs after a failed connection.
        EXPECT_TRUE(m_session.m_Host.Connect(m_file.str().c_str(), "P1", "alice", "s3cret", "EOVRN",
                                             "EOVRN"));
    }
    // This body runs before any member or the base class is destroyed, so the session still has
    // its host to disconnect from. The parameter list is a plain handle and has to be freed by
    // hand.
    ~ExportsTest() override {
        m_session.m_Host.Disconnect();
        TwFreeParamList(m_params);
    }

    // The host passes a session as an integer, here the address of m_session. It is valid only
    // while the fixture lives, and zero stands for no session.
    SessionValue Session() { return reinterpret_cast<SessionValue>(&m_session); }
    void Long(const char* name, LONG value) { TwAddLongParam(m_params, name, value); }
    void String(const char* name, const char* value) { TwAddStringParam(m_params, name, value); }

    // Members are destroyed in reverse order, so the session goes before the boxes, the
    // environment setting and the folder its paths lead into.
    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    RecordingBoxes m_boxes;
    RecordingSession m_session;
    // Created before the constructor body runs and freed in the destructor; the tests only add to
    // it.
    TwParamList m_params = TwCreateParamList();
    TwLong m_pump = 0;
    TwLong m_circuitType = 0;
    std::vector<TwLong> m_circuits;
};

// Loads the built library and looks the names up at run time, as a host does, so a name lost from
// the export list fails here even though the function itself still compiles.
TEST(ExportNames, EveryExportResolvesUnderBothItsNames) {
    const char* bin = std::getenv("EOVRN_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    HMODULE library = LoadLibraryA((std::string(bin) + "/libeovrnasi.so").c_str());
    ASSERT_NE(library, nullptr) << platform::LastModuleError();
    // The number is the byte count that a 32-bit stdcall name carries after the @. It is part of
    // the name the host asks for, so it stays the same whatever the pointer size of this build.
    const std::vector<std::pair<std::string, int>> exports = {{"Init", 12},
                                                              {"Exit", 4},
                                                              {"Create", 8},
                                                              {"Delete", 8},
                                                              {"Open", 8},
                                                              {"Print", 8},
                                                              {"Duplicate", 8},
                                                              {"Attach", 8},
                                                              {"Convert", 8},
                                                              {"Extract", 8},
                                                              {"Split", 8},
                                                              {"Concatenate", 8},
                                                              {"LockUnlock", 8},
                                                              {"SetOptions", 8},
                                                              {"UpdateQdlData", 8},
                                                              {"UpdateParameter", 8},
                                                              {"LocateCircuit", 8},
                                                              {"Initialize", 8},
                                                              {"MapToTxt", 8},
                                                              {"TxtToMap", 8},
                                                              {"CreateConfig", 8},
                                                              {"Update", 8},
                                                              {"ProjectCreate", 12},
                                                              {"ProjectDelete", 12},
                                                              {"PrepareProjectDelete", 12},
                                                              {"ProjectImport", 12},
                                                              {"ExportObjects", 12},
                                                              {"Import", 12},
                                                              {"UserAssign", 12},
                                                              {"UserCreate", 12},
                                                              {"UserDeassign", 12},
                                                              {"UserDelete", 12},
                                                              {"CancelProjectDelete", 12},
                                                              {"ChangePassword", 12},
                                                              {"ProjectExpand", 12},
                                                              {"ProjectExport", 12}};
    for (const auto& [name, bytes] : exports) {
        // Init, for example, gives EOVRNINIT and _EOVRNInit@12.
        std::string upper = "EOVRN" + name;
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        const std::string decorated = "_EOVRN" + name + "@" + std::to_string(bytes);
        void* byUpper = GetProcAddress(library, upper.c_str());
        EXPECT_NE(byUpper, nullptr) << upper;
        // Both names must lead to the same address. Two nulls would also be equal, which is why
        // the upper-case name is checked for null first.
        EXPECT_EQ(GetProcAddress(library, decorated.c_str()), byUpper) << decorated;
    }
    EXPECT_NE(GetProcAddress(library, "EOVRNGENERATEDB"), nullptr);
    // GenerateDB stands outside the table because its second name is a C++ decorated one, which
    // does not follow the _name@bytes pattern.
    EXPECT_EQ(GetProcAddress(library, "?EOVRNGenerateDB@@YGHKPAK@Z"),
              GetProcAddress(library, "EOVRNGENERATEDB"));
    // Instantiate is reachable by its decorated name alone; the plain spellings must stay
    // unresolved.
    EXPECT_NE(GetProcAddress(library, "?EOVRNInstantiate@@YGHKPAK@Z"), nullptr);
    EXPECT_EQ(GetProcAddress(library, "EOVRNINSTANTIATE"), nullptr);
    EXPECT_EQ(GetProcAddress(library, "EOVRNInstantiate"), nullptr);
    EXPECT_EQ(GetProcAddress(library, "EOVRNOpen"), nullptr); // the declared name is no export
    FreeLibrary(library);
}

TEST_F(ExportsTest, ASessionOfZeroEndsEveryCallAtOnceAndShowsNothing) {
    EXPECT_EQ(EOVRNOpen(0, m_params), FALSE);
    EXPECT_EQ(EOVRNExit(0), FALSE);
    EXPECT_EQ(EOVRNCreateConfig(0, m_params), FALSE);
    EXPECT_EQ(EOVRNExportObjects(0, m_params, m_params), FALSE);
    // With no session the user assignment answers TRUE, unlike the other calls here, which answer
    // FALSE.
    EXPECT_EQ(EOVRNUserAssign(0, 0, 0), TRUE);
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ExportsTest, CreateWithoutNameReadsNoOtherAttribute) {
    // The aspect has to exist on the host beforehand, so that its absence at the end shows it was
    // removed.
    const TwLong fresh = m_host.AddAspect({m_circuitType, m_pump, "", "", "new"});
    Long("ASPTYPEID", m_circuitType);
    Long("ASPINSTID", fresh);
    String("ASPINSTDESC", "new");
    // Given on purpose: no aspect name is passed, so this value must not reach the worker's
    // attributes.
    String("NetNode", "7");
    // The worker declines, so the dispatcher takes the new aspect off the host again.
    EXPECT_EQ(EOVRNCreate(Session(), m_params), TRUE);
    // PUMP is not among the parameters; it is the name of the host object that owns the aspect.
    EXPECT_EQ(m_session.calls, (std::vector<std::string>{"Create PUMP"}));
    for (const auto& value : m_session.created.m_values) {
        EXPECT_TRUE(value.empty());
    }
    for (const auto& aspect : m_host.Aspects(m_project)) {
        EXPECT_NE(aspect.id, fresh);
    }
}

TEST_F(ExportsTest, MultiTargetSeriesDispatchesEachAspectAndStopsAtAMissingOne) {
    Long("ASPTYPEID", m_circuitType);
    Long("ASPINSTID", m_circuits[0]);
    String("VIEWNAME", "FUNCTION_CHART");
    // Announces three targets, of which only numbers 1 and 3 are given below; ASPINSTID2 is the
    // gap.
    Long("MULTI_TARGET", 3);
    Long("ASPINSTID1", m_circuits[0]);
    Long("ASPINSTID3", m_circuits[2]);
    // The first target is dispatched with the multi-target value 3, then the missing second ends
    // the series with FALSE. The third is never reached although its id is there, so the record
    // holds one line.
    EXPECT_EQ(EOVRNGenerateDB(Session(), m_params), FALSE);
    EXPECT_EQ(m_session.calls, (std::vector<std::string>{
                                   "GenerateDB 3 " + std::to_string(m_circuits[0]) + " C1 PUMP"}));
}

TEST_F(ExportsTest, MultiTargetZeroIsTheSameAsNone) {
    Long("ASPTYPEID", m_circuitType);
    Long("ASPINSTID", m_circuits[1]);
    String("VIEWNAME", "FUNCTION_CHART");
    EXPECT_EQ(EOVRNLocateCircuit(Session(), m_params), TRUE);
    // Added only after the first call, so the same list is dispatched once without the parameter
    // and once with it set to 0. Both must reach the worker with the value 0 and the aspect from
    // ASPINSTID.
    Long("MULTI_TARGET", 0);
    EXPECT_EQ(EOVRNLocateCircuit(Session(), m_params), TRUE);
    const std::string one = "Locate 0 " + std::to_string(m_circuits[1]);
    EXPECT_EQ(m_session.calls, (std::vector<std::string>{one, one}));
}

TEST_F(ExportsTest, ExportOfObjectsRefusesAnUnknownParameterThroughTheHostReport) {
    // The report has to be open before the call, as the refusal is written to the handle in the
    // session.
    m_session.m_hHostError = tarnway::OpenReport();
    String("ASPSYS_FOLDER", "/tmp/x");
    Long("ASPTYPEID", m_circuitType);
    String("COMMENT", "not a parameter of the export");
    EXPECT_EQ(EOVRNExportObjects(Session(), m_params, m_params), FALSE);
    const auto report = tarnway::TakeReport(m_session.m_hHostError);
    // Stops the test unless there is exactly one entry, since report[0] is read next.
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find("Cannot read out parameter list. Wrong parameter name."),
              std::string::npos);
    // The refusal goes to the report alone; the user sees no box.
    EXPECT_TRUE(m_boxes.Shown().empty());
    tarnway::CloseReport(m_session.m_hHostError);
}

TEST_F(ExportsTest, ProjectCommandsReadTheTraceSwitchAsTheyStart) {
    const std::string suiteOptions = m_folder.Path() + "/vrn.ini";
    using Export = BOOL (*)(DWORD, TwParamList, std::uintptr_t);
    // These exports share one signature, so a single function pointer type can call them in a
    // loop.
    const std::pair<const char*, Export> exports[] = {
        {"project create", EOVRNProjectCreate},
        {"project delete", EOVRNProjectDelete},
        {"prepare project delete", EOVRNPrepareProjectDelete},
        {"project import", EOVRNProjectImport},
    };
    for (const auto& [what, call] : exports) {
        SCOPED_TRACE(what);
        WritePrivateProfileStringA("SetVrnMessage", "SetVrnMsg", "0", suiteOptions.c_str());
        ReadTraceSwitch(); // as a session start of an earlier call left it: off
        // The file now says on while the value read before is still off, so only a read by the
        // export itself can turn tracing on.
        WritePrivateProfileStringA("SetVrnMessage", "SetVrnMsg", "1", suiteOptions.c_str());
        call(0, m_params, 0); // no parameters: it ends right after it started
        // Counted after the call, so that a box shown by the export is not mistaken for the
        // probe's.
        const std::size_t before = m_boxes.Shown().size();
        TraceMessage("probe");
        // Exactly one box more means that the probe was shown and tracing is on.
        EXPECT_EQ(m_boxes.Shown().size(), before + 1);
    }
    // The switch that was read outlives this test. It is turned off while the environment still
    // names this folder, so later tests do not get trace boxes.
    WritePrivateProfileStringA("SetVrnMessage", "SetVrnMsg", "0", suiteOptions.c_str());
    ReadTraceSwitch();
}

TEST_F(ExportsTest, ImportAnswersWithNoError) {
    // Succeeds with both leading arguments zero; its only output checked here is the entry it adds
    // to the parameter list.
    EXPECT_EQ(EOVRNImport(0, 0, m_params), TRUE);
    // Starts at -1, so the 0 expected below must have come from the list.
    TwLong error = -1;
    EXPECT_TRUE(TwFindLongParam(m_params, "CURRENT_ERROR", &error));
    EXPECT_EQ(error, 0);
}

} // namespace
