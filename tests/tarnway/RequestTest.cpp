// Requests against a real host database: every answer's shape, the refusals and
// the reasons they leave among the connection's pending error texts.
#include "HostFixture.h"
#include "support/ParamListHandle.h"

#include <map>
#include <memory>

namespace {

// An entry as "NAME=value", numbers as "NAME=#value".
std::vector<std::string> Entries(TwParamList list) {
    // Entries are read by index and not by name, so repeated names such as the LIST marks and the
    // order of the list both survive into the comparison.
    std::vector<std::string> out;
    TwLong count = 0;
    TwGetParamCount(list, &count);
    for (int i = 0; i < count; ++i) {
        char name[256];
        char text[256];
        TwLong type = 0;
        TwLong number = 0;
        TwGetParamName(list, i, name, 256);
        TwGetParamType(list, i, &type);
        if (type == TW_TYPE_LONG) {
            TwGetLongParam(list, i, &number);
            out.push_back(std::string(name) + "=#" + std::to_string(number));
        } else {
            TwGetStringParam(list, i, text, 256);
            out.push_back(std::string(name) + "=" + text);
        }
    }
    return out;
}

using Strings = std::vector<std::string>;

// Every test starts with plant P1, the pump K1 below it, and two aspects on the pump: one
// structure aspect and one circuit. The ids come from the host, so tests compare with Id(...) of
// these members and not with fixed numbers.
class Requests : public testhost::HostDatabaseTest {
protected:
    Requests() {
        m_plant = m_host.AddObject(m_project, {"P1", "the plant", "", ""});
        m_pump = m_host.AddObject(m_project, {"K1", "Pump", "", ""}, m_plant);
        // The pump thus has two names, K1 of its own and K1A as customer id.
        // BasicPropertiesAreARecordList expects a record for each, and FlatAnswers finds the pump
        // by either.
        m_host.AddCustomerId(m_pump, {"K1A", "Pump at A1", "=", "A1"});
        m_structure = m_host.AddAspectType("EOORV", "STRUCTURE", "Structure", "Structure");
        m_circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        m_structAspect = m_host.AddAspect({m_structure, m_pump, "", "", "structure"});
        m_circuit = m_host.AddAspect({m_circuitType, m_pump, "=", "A1", "Pump circuit"});
        Connect();
    }

    // Runs a request; the entries are (name, text) or, with a leading '#', numbers.
    TW_BOOL Request(const char* requestName, const Strings& entries) {
        ParamListHandle request(TwCreateParamList());
        for (const auto& entry : entries) {
            // Only the first '=' separates name and value, so values may contain more of them:
            // "NAME=x' OR '1'='1" gives the name NAME and the value x' OR '1'='1.
            const auto eq = entry.find('=');
            const std::string name = entry.substr(0, eq);
            const std::string value = entry.substr(eq + 1);
            // The same '#' form that Entries writes is read here, so "ASPID=#9999" becomes the
            // number 9999 while "ASPID=9" stays a text. The digits must be valid, since stoi
            // throws otherwise.
            if (!value.empty() && value[0] == '#') {
                TwAddLongParam(request.get(), name.c_str(), std::stoi(value.substr(1)));
            } else {
                TwAddStringParam(request.get(), name.c_str(), value.c_str());
            }
        }
        // Each request gets a new, empty result list, so Result() shows the answer to the latest
        // request alone and a refused request can be checked for having added nothing.
        m_result.reset(TwCreateParamList());
        return TwRequestData(m_handle, requestName, request.get(), m_result.get());
    }
    Strings Result() { return Entries(m_result.get()); }
    std::string Id(TwLong id) { return "#" + std::to_string(id); }

    // Takes every pending error text, oldest first.
    Strings Pending() {
        Strings texts;
        char buffer[512];
        // Each successful call also removes the text, which is what ends the loop. A test that
        // calls this starts its next step with nothing pending.
        while (TwErrorTextGetFirst(m_handle, buffer, 512)) {
            texts.emplace_back(buffer);
        }
        return texts;
    }

    TwLong m_plant = 0, m_pump = 0, m_structure = 0, m_circuitType = 0;
    TwLong m_structAspect = 0, m_circuit = 0;
    ParamListHandle m_result;
};

TEST_F(Requests, BasicPropertiesAreARecordList) {
    // ASP_OF_EO carries the id of an aspect, not of an object: the answer describes the pump on
    // which m_circuit sits.
    ASSERT_TRUE(Request("GET", {"ASPSYSABBREV=EOORV", "GETDATA=BP", "ASP_OF_EO=" + Id(m_circuit)}));
    const Strings result = Result();
    // One opening mark and two records of eight entries, each ending with its own closing mark: 1
    // + 2 * 8 = 17. The records start at 1 and 9, and those two entries are left out of the
    // comparisons below.
    ASSERT_EQ(result.size(), 17u);
    EXPECT_EQ(result[0], "LIST={");
    EXPECT_EQ(Strings(result.begin() + 2, result.begin() + 9),
              (Strings{"BPASPDESC=Customer ID", "BPASPNAME=K1", "BPASPNAMECODE=", "ASPPREFIX=",
                       "ASPRELREFDES=", "ASPINSTDESC=Pump", "LIST=}"}));
    EXPECT_EQ(Strings(result.begin() + 10, result.end()),
              (Strings{"BPASPDESC=Customer ID", "BPASPNAME=K1A", "BPASPNAMECODE=", "ASPPREFIX==",
                       "ASPRELREFDES=A1", "ASPINSTDESC=Pump at A1", "LIST=}"}));

    // An object without any name is still a valid question: the request succeeds, and the answer
    // lacks even the opening LIST mark.
    const TwLong bare = m_host.AddObject(m_project, {"", "", "", ""});
    const TwLong aspect = m_host.AddAspect({m_structure, bare, "", "", ""});
    ASSERT_TRUE(Request("GET", {"GETDATA=BP", "ASP_OF_EO=" + Id(aspect)}));
    EXPECT_EQ(Result(), Strings{}) << "no properties: no entries at all";
}

TEST_F(Requests, FlatAnswers) {
    // The reference on the pump's circuit leads to this aspect and its attribute SPEED. The rows
    // follow that path: RD turns the reference name into an aspect id and attribute name, and ATTR
    // turns those two into the value 1450.
    const TwLong other = m_host.AddAspect({m_circuitType, m_plant, "", "", "plant circuit"});
    m_host.AddReference(m_circuit, "$$REF.PARAMETER.PUMP.", other, "SPEED");
    m_host.SetAttribute(other, "SPEED", "1450");
    // The id of the property description is asked for first, because the ASP_OF_EO rows need it as
    // a number. If the request failed, the id would stay 0.
    const TwLong kind = [&] {
        EXPECT_TRUE(Request("GET", {"GETDATA=BP_DESC", "BASIC_PROPERTY_DESCR=Customer ID"}));
        TwLong id = 0;
        TwFindLongParam(m_result.get(), "SELECT ID", &id);
        return id;
    }();

    struct Row {
        Strings request;
        Strings result;
    };
    const Row rows[] = {
        {{"GETDATA=AD", "ASPID=" + Id(m_circuit)},
         {"ASPPREFIX==", "ASPRELREFDES=A1", "ASPINSTDESC=Pump circuit"}},
        {{"GETDATA=RD", "REFERENCE=$$REF.PARAMETER.PUMP.", "ASPID=" + Id(m_circuit)},
         {"ASPINSTID=" + Id(other), "ATTNAME=SPEED"}},
        {{"ASPINSTID=" + Id(other), "GETDATA=ATTR", "ATTNAME=SPEED"}, {"VALUE=1450"}},
        {{"GETDATA=ASP_TYPE", "ASP_SYSTEM_ABBREV=EOVRN", "PRES_STRING=Circuit"},
         {"SELECT ID=" + Id(m_circuitType)}},
        {{"GETDATA=ASP_OF_EO", "NAME=K1", "BASIC_PROPERTY_DESCR_ID=" + Id(kind)},
         {"EOID=" + Id(m_pump)}},
        {{"GETDATA=ASP_OF_EO", "NAME=K1A", "BASIC_PROPERTY_DESCR_ID=" + Id(kind)},
         {"EOID=" + Id(m_pump)}},
    };
    for (const Row& row : rows) {
        // The first entry of the request labels a failure, as the rows share the same checks.
        SCOPED_TRACE(row.request[0]);
        ASSERT_TRUE(Request("GET", row.request));
        EXPECT_EQ(Result(), row.result);
    }
}

TEST_F(Requests, RefusalsLeaveTheirReasonAndNoResult) {
    struct Row {
        const char* requestName;
        Strings request;
        const char* reason;
    };
    // Each row is wrong in one respect, so the reason shows which check refused it. "ASPID=9" is a
    // text where a number is needed, while "ASPID=#9999" has the right type and fails only because
    // no such aspect exists. The quotes in the NAME row have to be treated as part of a plain
    // name, and "1;2" is not split, because type ids are separated by commas.
    const Row rows[] = {
        {"PUT", {"GETDATA=AD"}, "knows no request 'PUT'"},
        {"GET", {"GETDATA=XYZ"}, "knows no data 'XYZ'"},
        {"GET", {"ASPID=#1"}, "no text entry \"GETDATA\""},
        {"GET", {"GETDATA=AD", "ASPID=#9999"}, "aspect instance 9999 does not exist"},
        {"GET", {"GETDATA=AD", "ASPID=9"}, "no number entry \"ASPID\""},
        {"GET", {"GETDATA=RD", "REFERENCE=X.", "ASPID=" + Id(m_circuit)}, "has no reference"},
        {"GET",
         {"GETDATA=ATTR", "ASPINSTID=" + Id(m_circuit), "ATTNAME=NONE"},
         "has no attribute 'NONE'"},
        {"GET", {"GETDATA=ASP_TYPE", "ASP_SYSTEM_ABBREV=EOVRN"}, "\"PRES_STRING\""},
        {"GET",
         {"GETDATA=ASP_TYPE", "ASP_SYSTEM_ABBREV=EOVRN", "PRES_STRING=Nope"},
         "has no aspect type 'Nope'"},
        {"GET", {"GETDATA=BP_DESC", "BASIC_PROPERTY_DESCR=Colour"}, "no basic property"},
        {"GET",
         {"GETDATA=ASP_OF_EO", "NAME=x' OR '1'='1", "BASIC_PROPERTY_DESCR_ID=#1"},
         "no engineering object named"},
        {"GETABSREFDES",
         {"ASPINSTID=" + Id(m_circuit), "RULE=SPACE_SEP"},
         "'SPACE_SEP' is not a designation rule"},
        {"GET",
         {"GETDATA=FILTERTREE", "SELECTTYPES=1;2", "ARD_START=A%", "ARD_STOPP=", "RULE=DOT_SEP"},
         "not an aspect type id"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        EXPECT_FALSE(Request(row.requestName, row.request));
        EXPECT_EQ(Result(), Strings{});
        // Pending also empties the queue, so the count of one belongs to this row and not to those
        // before it.
        const Strings pending = Pending();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_NE(pending[0].find(row.reason), std::string::npos) << pending[0];
    }
    // The null connection must be refused before anything else matters; there is no queue in which
    // a reason could be looked up.
    EXPECT_FALSE(TwRequestData(nullptr, "GET", m_result.get(), m_result.get()));
}

TEST_F(Requests, AnotherProjectsAspectsAreNotSeen) {
    // The aspect type is the one the fixture uses, and only the object belongs to P2. The refusals
    // therefore come from the project of the object, not from an unknown type.
    const TwLong project = m_host.AddProject("P2");
    const TwLong object = m_host.AddObject(project, {"X1", "", "", ""});
    const TwLong foreign = m_host.AddAspect({m_circuitType, object, "", "", ""});
    EXPECT_FALSE(Request("GET", {"GETDATA=AD", "ASPID=" + Id(foreign)}));
    EXPECT_FALSE(Request("GET", {"GETDATA=BP", "ASP_OF_EO=" + Id(foreign)}));
    // The same list serves update, unregister and, once ASPTYPEID is added, create. The entries a
    // call does not need are simply left in it.
    ParamListHandle request(TwCreateParamList());
    TwAddLongParam(request.get(), "ASPINSTID", foreign);
    TwAddStringParam(request.get(), "ASPSTATUS", "Inserted");
    EXPECT_FALSE(TwUpdateAspect(m_handle, request.get()));
    EXPECT_FALSE(TwUnregisterAspect(m_handle, request.get()));
    TwLong id = 0;
    TwLong objectId = object;
    TwAddLongParam(request.get(), "ASPTYPEID", m_circuitType);
    EXPECT_FALSE(TwCreateAspect(m_handle, request.get(), &objectId, &id));
    // Two GET requests, the update, the unregister and the create were refused, and each must
    // leave exactly one text.
    EXPECT_EQ(Pending().size(), 5u);
}

TEST_F(Requests, DesignationsOfAnAspectByRule) {
    // Three designations follow DOT_SEP and one follows NO_SEP. The prefix "=" occurs under both
    // rules, so the rule alone has to tell "=PLANT.M1" from "=PLANTM1".
    m_host.SetDesignation(m_circuit, "=", "DOT_SEP", "=PLANT.M1");
    m_host.SetDesignation(m_circuit, "==", "DOT_SEP", "==A1.B");
    m_host.SetDesignation(m_circuit, "#", "DOT_SEP", "#X");
    m_host.SetDesignation(m_circuit, "=", "NO_SEP", "=PLANTM1");
    ASSERT_TRUE(Request("GETABSREFDES",
                        {"ASPSYSABBREV=EOORV", "ASPINSTID=" + Id(m_circuit), "RULE=NO_SEP"}));
    // In the form of Entries the first '=' belongs to the separator: "ABSREFDES==PLANTM1" is the
    // value "=PLANTM1", and "DESTYPE==" is the value "=".
    EXPECT_EQ(Result(), (Strings{"LIST={", "ASPINSTID=" + Id(m_circuit), "ABSREFDES==PLANTM1",
                                 "DESTYPE==", "PREFIX==", "RELREFDES=A1",
                                 "ASPINSTDESCR=Pump circuit", "LIST=}"}));
    ASSERT_TRUE(Request("GETABSREFDES", {"ASPINSTID=" + Id(m_circuit), "RULE=DOT_SEP"}));
    // One opening mark and three records of seven entries, closing marks included, make 22.
    EXPECT_EQ(Result().size(), 1u + 3 * 7);
    // The first record fills entries 1 to 7, so the second starts at 8 and its designation is
    // entry 9. Here the value "==A1.B" follows the separator, which gives three equals signs in a
    // row.
    EXPECT_EQ(Result()[9], "ABSREFDES===A1.B");
}

TEST_F(Requests, FilterTreeWalksFromStartToStop) {
    const TwLong other = m_host.AddAspectType("EOVRN", "DBELEMENT", "DBElement", "DBElement");
    struct Row {
        TwLong type;
        const char* designation;
    };
    // The designations are added out of order, so a sorted answer cannot come from the order of
    // insertion. A.A sorts before the start, A.B.D has the other type, and C.D lies outside the
    // start pattern.
    const Row rows[] = {
        {m_circuitType, "A.BX"},      {m_circuitType, "A.B.C"}, {m_circuitType, "A.A"},
        {m_circuitType, "A.B"},       {other, "A.B.D"},         {m_circuitType, "C.D"},
        {m_circuitType, "A.B.RK1.X"}, {m_circuitType, "A.B.Z"},
    };
    std::map<std::string, TwLong> ids;
    for (const Row& row : rows) {
        // The position is worked out from the element's address, which is possible because the
        // loop takes the rows by reference.
        SCOPED_TRACE("row " + std::to_string(&row - &rows[0]));
        const TwLong aspect = m_host.AddAspect({row.type, m_pump, "", "", ""});
        m_host.SetDesignation(aspect, "==", "DOT_SEP", row.designation);
        ids[row.designation] = aspect;
    }
    // Runs the filter from "A.B%" and keeps only the designations. The substring starts at 12, the
    // length of "ARD_REF_DES=".
    auto walk = [&](const std::string& types, const std::string& stop) {
        EXPECT_TRUE(
            Request("GET", {"ASPSYSABBREV=EOORV", "GETDATA=FILTERTREE", "SELECTTYPES=" + types,
                            "ARD_START=A.B%", "ARD_STOPP=" + stop, "RULE=DOT_SEP"}));
        Strings walked;
        for (const auto& entry : Result()) {
            if (entry.rfind("ARD_REF_DES=", 0) == 0) {
                walked.push_back(entry.substr(12));
            }
        }
        return walked;
    };
    const std::string circuits = std::to_string(m_circuitType);
    // The start pattern says where the walk begins and does not filter what follows: C.D is in the
    // answer although it does not match "A.B%". Only an exhausted list or a stop pattern ends the
    // walk.
    EXPECT_EQ(walk(circuits, ""), (Strings{"A.B", "A.B.C", "A.B.RK1.X", "A.B.Z", "A.BX", "C.D"}));
    // Stop patterns are separated by commas, and one match is enough. "A.B.RK1.X" fits
    // "A.B%RK%.%", so it ends the walk and is itself left out, together with everything behind it.
    EXPECT_EQ(walk(circuits, "A.B%RK%.%,A.B%VB300S%.%"), (Strings{"A.B", "A.B.C"}));
    // With the second type selected, A.B.D appears in its sorted place. "C%" then stops the walk
    // at C.D.
    EXPECT_EQ(walk(circuits + "," + std::to_string(other), "C%"),
              (Strings{"A.B", "A.B.C", "A.B.D", "A.B.RK1.X", "A.B.Z", "A.BX"}));
    // Result() still holds the answer of the walk just above. Entry 0 is the opening mark, so
    // entry 1 is the id in the first record.
    EXPECT_EQ(Result()[1], "ASPINSTID=" + Id(ids["A.B"]));
    // The walk is run again without a stop to show that the stop and types of earlier requests
    // have no lasting effect.
    EXPECT_EQ(walk(circuits, "").size(), 6u);
    EXPECT_TRUE(Request("GET", {"GETDATA=FILTERTREE", "SELECTTYPES=" + circuits, "ARD_START=Q%",
                                "ARD_STOPP=", "RULE=DOT_SEP"}));
    EXPECT_EQ(Result(), Strings{}) << "no designation matches the start";
}

TEST_F(Requests, SiblingAspectsAreFiveEntryRecords) {
    ASSERT_TRUE(Request("GET", {"ASPSYSABBREV=EOORV", "GETDATA=ALL_ASP",
                                "SIBLASPINSTID=" + Id(m_structAspect), "SIBLASPTYPEID=#0"}));
    // These records have no LIST marks, so a reader has to count five entries for each. The aspect
    // that was asked about is among its own siblings, the type 0 in the request selects all types,
    // and SRC_ASP_TYPE repeats the type of the aspect asked about, not of the sibling.
    EXPECT_EQ(Result(),
              (Strings{"ASPTYPEID=" + Id(m_structure), "ASP_TYPE_EXT=#0",
                       "SELECT ID=" + Id(m_structAspect), "EOID=" + Id(m_pump),
                       "SRC_ASP_TYPE=" + Id(m_structure), "ASPTYPEID=" + Id(m_circuitType),
                       "ASP_TYPE_EXT=#0", "SELECT ID=" + Id(m_circuit), "EOID=" + Id(m_pump),
                       "SRC_ASP_TYPE=" + Id(m_structure)}));
    ASSERT_TRUE(Request("GET", {"GETDATA=ALL_ASP", "SIBLASPINSTID=" + Id(m_structAspect),
                                "SIBLASPTYPEID=" + Id(m_circuitType)}));
    EXPECT_EQ(Result().size(), 5u);
}

TEST_F(Requests, AspectsAreCreatedUpdatedAndUnregistered) {
    ParamListHandle request(TwCreateParamList());
    TwAddLongParam(request.get(), "ASPTYPEID", m_circuitType);
    TwAddStringParam(request.get(), "ASPINSTDESC", "Project TMX Defaults");
    TwLong object = m_plant;
    TwLong aspect = 0;
    ASSERT_TRUE(TwCreateAspect(m_handle, request.get(), &object, &aspect));
    // Reads the host's rows afresh on each call and looks for the current value of aspect, which
    // is captured by reference. When the row is gone an empty one comes back, which is why id 0
    // stands for "unregistered" further down.
    auto find = [&] {
        for (const auto& row : m_host.Aspects(m_project)) {
            if (row.id == aspect) {
                return row;
            }
        }
        return tarnway::AspectRow{};
    };
    EXPECT_EQ(find().objectId, m_plant);
    EXPECT_EQ(find().description, "Project TMX Defaults");

    // A new list is needed so that the ASPTYPEID and description of the create request are not
    // sent along with the update.
    request.reset(TwCreateParamList());
    TwAddLongParam(request.get(), "ASPINSTID", aspect);
    TwAddStringParam(request.get(), "ASPSTATUS", "Not Inserted");
    ASSERT_TRUE(TwUpdateAspect(m_handle, request.get()));
    EXPECT_EQ(find().status, "Not Inserted");
    ASSERT_TRUE(TwUnregisterAspect(m_handle, request.get()));
    EXPECT_EQ(find().id, 0);
    // The second attempt finds no aspect any more. Its refusal is the first of the two texts
    // checked at the end.
    EXPECT_FALSE(TwUnregisterAspect(m_handle, request.get()));

    // The type is valid and only the object is unknown, so the refusal can name just the object.
    object = 9999;
    TwAddLongParam(request.get(), "ASPTYPEID", m_circuitType);
    EXPECT_FALSE(TwCreateAspect(m_handle, request.get(), &object, &aspect));
    // The expected text uses aspect after the failed create, so the check also relies on that call
    // leaving the id as it was.
    EXPECT_EQ(Pending(), (Strings{"aspect instance " + std::to_string(aspect) + " does not exist",
                                  "engineering object 9999 does not exist"}));
}

TEST_F(Requests, RegistrationsKeepTheirIds) {
    // Returns the id directly, since every call of it must succeed; registerView returns success
    // and hands out the id separately, because some of its calls must fail.
    auto registerType = [&](const char* name, const char* description) {
        ParamListHandle request(TwCreateParamList());
        TwAddStringParam(request.get(), "ASPSYSLIB", "eovrnasi.dll");
        TwAddStringParam(request.get(), "ASPTYPENAME", name);
        TwAddStringParam(request.get(), "ASPTYPEDESC", description);
        TwAddStringParam(request.get(), "ASPTYPEPRES", description);
        TwAddStringParam(request.get(), "ASPINSTDFLNAME", description);
        TwLong id = 0;
        EXPECT_TRUE(TwRegisterAspectType(m_handle, request.get(), &id));
        return id;
    };
    // The fixture added CIRCUIT to the host under EOVRN, not through this call. Registering it by
    // library name must still find that type and return its id.
    EXPECT_EQ(registerType("CIRCUIT", "Circuit"), m_circuitType);
    const TwLong dbs = registerType("DBSECTION", "DBSection");
    EXPECT_EQ(registerType("DBSECTION", "DBSection"), dbs);

    auto registerView = [&](TwLong type, const char* view, TwLong* id) {
        ParamListHandle request(TwCreateParamList());
        TwAddLongParam(request.get(), "ASPTYPEID", type);
        TwAddStringParam(request.get(), "CMDNAME", "OPEN");
        TwAddStringParam(request.get(), "CMDDESC", "&Open");
        TwAddStringParam(request.get(), "VIEWDESC", "&Function Chart");
        TwAddStringParam(request.get(), "VIEWNAME", view);
        return TwRegisterCommandView(m_handle, request.get(), id);
    };
    TwLong first = 0, again = 0, other = 0;
    ASSERT_TRUE(registerView(dbs, "FUNCTION_CHART", &first));
    ASSERT_TRUE(registerView(dbs, "FUNCTION_CHART", &again));
    ASSERT_TRUE(registerView(dbs, "HELP", &other));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Three registrations succeeded, but the repeated FUNCTION_CHART must not have added a row,
    // which leaves two.
    EXPECT_EQ(m_host.Registrations().size(), 2u);
    EXPECT_FALSE(registerView(m_structure, "HELP", &other)) << "a type of another system";
    EXPECT_FALSE(registerView(9999, "HELP", &other));
    EXPECT_EQ(Pending().size(), 2u);
}

TEST_F(Requests, PendingTextsAreTakenNewestOrOldestFirst) {
    // None of these aspects exists, so each request leaves one text, ending in a number that tells
    // the three apart.
    for (const char* id : {"#9001", "#9002", "#9003"}) {
        EXPECT_FALSE(Request("GET", {"GETDATA=AD", std::string("ASPID=") + id}));
    }
    char buffer[16];
    ASSERT_TRUE(TwErrorTextGetLast(m_handle, buffer, 16));
    // The buffer of 16 holds exactly the 15 characters of "aspect instance", so the number is lost
    // and the buffer cannot show which text was taken.
    EXPECT_STREQ(buffer, "aspect instance") << "cut to the buffer";
    ASSERT_TRUE(TwErrorTextGetFirst(m_handle, buffer, 16));
    EXPECT_STREQ(buffer, "aspect instance");
    // What remains settles it: GetLast took 9003 and GetFirst took 9001. A cut text is removed
    // whole, and its remainder does not stay in the queue.
    EXPECT_EQ(Pending(), Strings{"aspect instance 9002 does not exist"});
    EXPECT_FALSE(TwErrorTextGetLast(m_handle, buffer, 16));
    EXPECT_FALSE(TwErrorTextGetFirst(nullptr, buffer, 16));
}

} // namespace
