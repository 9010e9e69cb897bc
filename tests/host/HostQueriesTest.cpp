// The host data queries against a real host database: request, answer and the
// result handling of each, refusals and the error target.
#include "host/TwConnection.h"

#include "common/Message.h"
#include "support/RecordingBoxes.h"
#include "tarnway/HostFixture.h"
#include "tarnway/HostReport.h"

#include <map>

namespace {

using Strings = std::vector<std::string>;

// Runs CTwConnection's queries against a real host database file that the tests fill themselves.
// The constructor adds a plant, a pump under it, four aspect types and two aspects of the pump,
// and then logs in, so a test body starts on an open connection. Tests add further rows through
// m_host and read them back through m_conn, comparing with the ids kept in the members. GoogleTest
// builds a new fixture object for every test, so the ids and the result state of one test do not
// reach the next.
class HostQueries : public testhost::HostDatabaseTest {
protected:
    HostQueries() {
        m_plant = m_host.AddObject(m_project, {"P1", "the plant", "", ""});
        m_pump = m_host.AddObject(m_project, {"", "", "", ""}, m_plant);
        m_structure = m_host.AddAspectType("EOORV", "STRUCTURE", "Structure", "Structure");
        m_circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        m_dbsType = m_host.AddAspectType("EOVRN", "DBSECTION", "DBSection", "DBSection");
        m_dbeType = m_host.AddAspectType("EOVRN", "DBELEMENT", "DBElement", "DBElement");
        m_structAspect = m_host.AddAspect({m_structure, m_pump, "", "", "structure"});
        m_circuit = m_host.AddAspect({m_circuitType, m_pump, "=", "A1", "Pump"});
        // EXPECT and not ASSERT: the fatal form returns from the function, which a constructor
        // does not allow. After a failed login the test body therefore still runs, and its queries
        // fail in turn.
        EXPECT_TRUE(
            m_conn.Connect(m_file.str().c_str(), "P1", "alice", "s3cret", "EOVRN", "EOVRN"));
    }
    // This destructor runs before the base class part with m_host is taken down, so the connection
    // is closed while the host database still exists.
    ~HostQueries() override { m_conn.Disconnect(); }

    CTwConnection m_conn;
    TwLong m_plant = 0, m_pump = 0, m_structure = 0, m_circuitType = 0, m_dbsType = 0;
    TwLong m_dbeType = 0, m_structAspect = 0, m_circuit = 0;
};

TEST_F(HostQueries, ConnectTwiceSendsNothingAndABadPasswordFails) {
    TwHandle first = m_conn.m_hTw;
    // None of these arguments would give a login. TRUE and the unchanged handle show that an open
    // connection answers without looking at them.
    EXPECT_TRUE(m_conn.Connect("/nowhere", "", "", "", "", ""));
    EXPECT_EQ(m_conn.m_hTw, first);
    EXPECT_EQ(m_conn.m_hRequest, nullptr) << "the request with the password is freed";
    // A second object keeps the refused login away from the fixture's connection. Only the
    // password differs from the good login, so nothing else can be the cause of the refusal.
    CTwConnection other;
    EXPECT_FALSE(other.Connect(m_file.str().c_str(), "P1", "alice", "wrong", "EOVRN", "EOVRN"));
    EXPECT_EQ(other.m_hTw, nullptr);
    EXPECT_EQ(other.m_hRequest, nullptr);
}

TEST_F(HostQueries, CustomerIdentity) {
    // The two outputs start with different marks because they are treated differently: the name is
    // emptied when nothing is found, the description stays.
    std::string name = "old";
    std::string description = "kept";
    ASSERT_TRUE(m_conn.GetEOCustomerIdentity(m_circuit, "=", "A1", name, description));
    EXPECT_EQ(name, "");
    EXPECT_EQ(description, "kept") << "no basic property: the description is not touched";

    // K1 has neither prefix nor designation and so serves as the default; K1A and K1B are bound to
    // one prefix and designation pair each.
    m_host.AddCustomerId(m_pump, {"K1", "Pump default", "", ""});
    m_host.AddCustomerId(m_pump, {"K1A", "Pump at A1", "=", "A1"});
    m_host.AddCustomerId(m_pump, {"K1B", "Pump at B1", "=", "B1"});
    struct Row {
        const char* prefix;
        const char* relRefDes;
        const char* name;
        const char* description;
    };
    // The first two rows match a pair in full. "=C1" has no entry, and "+A1" has the designation
    // of K1A but another prefix, so both fall back to K1: prefix and designation must match
    // together.
    const Row rows[] = {
        {"=", "A1", "K1A", "Pump at A1"},
        {"=", "B1", "K1B", "Pump at B1"},
        {"=", "C1", "K1", "Pump default"},
        {"+", "A1", "K1", "Pump default"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.relRefDes);
        ASSERT_TRUE(
            m_conn.GetEOCustomerIdentity(m_circuit, row.prefix, row.relRefDes, name, description));
        EXPECT_EQ(name, row.name);
        EXPECT_EQ(description, row.description);
    }
    EXPECT_FALSE(m_conn.GetEOCustomerIdentity(9999, "", "", name, description));
    // The failing path must free both lists too, or the next query would start on the leftovers of
    // this one.
    EXPECT_EQ(m_conn.m_hResult, nullptr);
    EXPECT_EQ(m_conn.m_hRequest, nullptr);
}

TEST_F(HostQueries, AspectDataReferenceAndAttribute) {
    std::string prefix, relRefDes, description;
    const LONG id = m_circuit;
    ASSERT_TRUE(m_conn.GetAspectInstanceData(&id, prefix, relRefDes, description));
    EXPECT_EQ(prefix + "|" + relRefDes + "|" + description, "=|A1|Pump");
    const LONG missing = 9999;
    // The three texts still hold "=", "A1" and "Pump" from the call before, so finding them empty
    // proves that the failing call cleared them.
    EXPECT_FALSE(m_conn.GetAspectInstanceData(&missing, prefix, relRefDes, description));
    EXPECT_EQ(prefix + relRefDes + description, "") << "emptied first";

    // A two-step chain: the reference leads from the circuit to the structure aspect and gives the
    // attribute name SPEED, and these two results are the input of GetEOAttribute, which then
    // finds "1450".
    m_host.AddReference(m_circuit, "$$REF.PARAMETER.PUMP.", m_structAspect, "SPEED");
    m_host.SetAttribute(m_structAspect, "SPEED", "1450");
    LONG ref = 0;
    std::string attName, value;
    ASSERT_TRUE(m_conn.GetEOReference("$$REF.PARAMETER.PUMP.", m_circuit, ref, attName));
    EXPECT_EQ(ref, m_structAspect);
    EXPECT_EQ(attName, "SPEED");
    ASSERT_TRUE(m_conn.GetEOAttribute(ref, attName, value));
    EXPECT_EQ(value, "1450");
    EXPECT_FALSE(m_conn.GetEOReference("$$REF.OTHER.", m_circuit, ref, attName));
    EXPECT_FALSE(m_conn.GetEOAttribute(ref, "TORQUE", value));
}

TEST_F(HostQueries, AbsoluteDesignationsLandByType) {
    // Each value begins with the sign of its own type, so a value that lands in the wrong output
    // is seen at once.
    m_host.SetDesignation(m_circuit, "=", "DOT_SEP", "=PLANT.M1");
    m_host.SetDesignation(m_circuit, "++", "DOT_SEP", "++R1");
    m_host.SetDesignation(m_circuit, "+", "DOT_SEP", "+L2");
    m_host.SetDesignation(m_circuit, "==", "DOT_SEP", "==A1.B");
    m_host.SetDesignation(m_circuit, "#", "DOT_SEP", "#CTRL");
    std::string out1 = "x", out2 = "x", out3 = "x", out4 = "x";
    ASSERT_TRUE(m_conn.GetEOAbsRefDes(m_circuit, "DOT_SEP", "", "", out1, out2, out3, out4));
    EXPECT_EQ((Strings{out1, out2, out3, out4}), (Strings{"=PLANT.M1", "++R1", "+L2", "#CTRL"}))
        << "\"==\" and \"#\" both land in the fourth; the later wins";
    // Nothing is stored under NO_SEP. That is a success with four empty texts, so the values of
    // the call before must be gone; the unknown separator below is a failure instead.
    ASSERT_TRUE(m_conn.GetEOAbsRefDes(m_circuit, "NO_SEP", "", "", out1, out2, out3, out4));
    EXPECT_EQ((Strings{out1, out2, out3, out4}), (Strings{"", "", "", ""}));
    EXPECT_FALSE(m_conn.GetEOAbsRefDes(m_circuit, "BAD", "", "", out1, out2, out3, out4));
}

TEST_F(HostQueries, FilterTreeTakesTheSubtreeOfTheStart) {
    std::map<std::string, LONG> ids;
    // Added out of order on purpose. Sorted as text they read A.A, A.B, A.B.C, A.B.RK1.X, A.BX,
    // C.D, and the answer is expected in that order, from A.B up to the rack.
    for (const char* designation : {"A.BX", "A.B.C", "A.A", "A.B", "C.D", "A.B.RK1.X"}) {
        ids[designation] = m_host.AddAspect({m_dbeType, m_pump, "", "", ""});
        m_host.SetDesignation(ids[designation], "==", "DOT_SEP", designation);
    }
    // Old entries in both lists show that a call replaces the contents and does not append.
    std::vector<LONG> found = {7};
    Strings designations = {"stale"};
    ASSERT_TRUE(m_conn.GetEOFilterTree(m_circuit, m_dbeType, "A.B", found, designations));
    EXPECT_EQ(designations, (Strings{"A.B", "A.B.C"}));
    // The two lists run in parallel: the id at a position belongs to the designation at the same
    // position.
    EXPECT_EQ(found, (std::vector<LONG>{ids["A.B"], ids["A.B.C"]}));

    // Without the stop pattern's rack, the walk goes on: A.BX is skipped and C.D,
    // the first designation outside A.B, ends it.
    m_host.RemoveAspect(ids["A.B.RK1.X"]);
    // Z.A.B contains the start text, but not at its beginning, so it is no part of the subtree.
    const LONG z = m_host.AddAspect({m_dbeType, m_pump, "", "", ""});
    m_host.SetDesignation(z, "==", "DOT_SEP", "Z.A.B");
    ASSERT_TRUE(m_conn.GetEOFilterTree(m_circuit, m_dbeType, "A.B", found, designations));
    EXPECT_EQ(designations, (Strings{"A.B", "A.B.C"}));
    // No circuit aspect has a designation here. An empty subtree is a success with both lists
    // emptied, not a failure.
    ASSERT_TRUE(m_conn.GetEOFilterTree(m_circuit, m_circuitType, "A.B", found, designations));
    EXPECT_TRUE(found.empty() && designations.empty());
}

TEST_F(HostQueries, TypeAndObjectSearches) {
    LONG id = 0;
    ASSERT_TRUE(m_conn.SearchCirTypeId(id));
    EXPECT_EQ(id, m_circuitType);
    ASSERT_TRUE(m_conn.SearchDBETypeId(id));
    EXPECT_EQ(id, m_dbeType);
    ASSERT_TRUE(m_conn.SearchCirDBSTypeId("DBS", id));
    EXPECT_EQ(id, m_dbsType);
    ASSERT_TRUE(m_conn.SearchCirDBSTypeId("CIR", id));
    EXPECT_EQ(id, m_circuitType);
    EXPECT_FALSE(m_conn.SearchCirDBSTypeId("TC", id)) << "sent without PRES_STRING";

    RecordingBoxes boxes;
    LONG descr = 0;
    // SearchEOId needs the description id found here, so the order of the two calls is fixed.
    ASSERT_TRUE(m_conn.SearchBPDescrId(descr));
    LONG eo = 0;
    ASSERT_TRUE(m_conn.SearchEOId("P1", descr, eo));
    EXPECT_EQ(eo, m_plant);
    // The text left by the refused "TC" search is still pending at this point; a search that
    // succeeds does not bring it up.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(m_conn.SearchEOId("P9", descr, eo));
    // Every pending text is shown, newest first: the refused type search without a
    // presentation string left one too.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].type, 0u);
    EXPECT_NE(boxes.Shown()[0].text.find("no engineering object named 'P9'"), std::string::npos);
    EXPECT_NE(boxes.Shown()[1].text.find("\"PRES_STRING\""), std::string::npos);
}

TEST_F(HostQueries, CircuitAndSectionAspectsOfAnObject) {
    // Both new aspects sit on the pump, as the structure aspect does. The search starts from any
    // aspect of an object and answers with the aspects of the wanted type on that same object.
    const LONG dbs = m_host.AddAspect({m_dbsType, m_pump, "", "", ""});
    const LONG second = m_host.AddAspect({m_circuitType, m_pump, "", "", ""});
    std::vector<LONG> ids = {1};
    ASSERT_TRUE(m_conn.EOSearchCirDBSId(m_structAspect, "CIR", m_circuitType, ids));
    // The circuit of the fixture comes first and the one added here second, in the order they were
    // created; the 1 put in before is gone.
    EXPECT_EQ(ids, (std::vector<LONG>{m_circuit, second}));
    ASSERT_TRUE(m_conn.EOSearchCirDBSId(m_structAspect, "DBS", m_dbsType, ids));
    EXPECT_EQ(ids, std::vector<LONG>{dbs});
    // The selector and the type id must both fit: "TC" is refused with a valid circuit type, and
    // "CIR" is refused with the element type.
    EXPECT_FALSE(m_conn.EOSearchCirDBSId(m_structAspect, "TC", m_circuitType, ids));
    EXPECT_FALSE(m_conn.EOSearchCirDBSId(m_structAspect, "CIR", m_dbeType, ids));
    // Unlike SearchEOId, this search fails silently: no box is shown, and no text stays behind for
    // a later call to show.
    RecordingBoxes boxes;
    EXPECT_FALSE(m_conn.EOSearchCirDBSId(9999, "CIR", m_circuitType, ids));
    EXPECT_TRUE(boxes.Shown().empty());
    char text[64];
    EXPECT_FALSE(TwErrorTextGetFirst(m_conn.m_hTw, text, 64)) << "the texts were discarded";
}

TEST_F(HostQueries, AspectChangesAndTheErrorTarget) {
    LONG aspect = 0;
    ASSERT_TRUE(m_conn.CreateAspProjTMX(m_circuitType, m_plant, aspect));
    ASSERT_TRUE(m_conn.UpdateAspectStatus(aspect, "Not Inserted"));
    // The new aspect is the last in the project's list, which is why back() finds it.
    EXPECT_EQ(m_host.Aspects(m_project).back().status, "Not Inserted");
    // From here on the id names an aspect that is gone; the failing calls below depend on that.
    ASSERT_TRUE(m_conn.UnregisterAspect(aspect));

    const TwHostErrorHandle report = tarnway::OpenReport();
    // With a target set, the texts of failed calls are collected in the report, in the order of
    // the calls.
    m_conn.m_hErrorTarget = report;
    EXPECT_FALSE(m_conn.UnregisterAspect(aspect));
    EXPECT_FALSE(m_conn.UpdateAspectStatus(aspect, "Inserted"));
    EXPECT_FALSE(m_conn.CreateAspProjTMX(m_circuitType, 9999, aspect));
    std::string prefix, relRefDes, description;
    EXPECT_FALSE(m_conn.GetAspectInstanceData(&aspect, prefix, relRefDes, description));
    // Built after the failed create, which has the same variable as its output. The comparison
    // with the first two texts holds only because that failure leaves the id as it was.
    const std::string gone = "aspect instance " + std::to_string(aspect) + " does not exist";
    EXPECT_EQ(tarnway::TakeReport(report),
              (Strings{gone, gone, "engineering object 9999 does not exist", gone}));
    tarnway::CloseReport(report);
}

} // namespace
