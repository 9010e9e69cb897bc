// Symbol values from a real host database: each kind of reference, the name rules on
// the aspect's designations, parameter references and their cache, instance names,
// and a host that answers nothing.
#include "charts/SymbolValues.h"

#include "common/EOOptions.h"
#include "platform/Profile.h"
#include "support/RecordingBoxes.h"
#include "tarnway/HostFixture.h"

namespace {

// Builds a small host database with one pump and three aspects, connects to it and asks
// CSymbolValues for the values behind symbol references. The constructor first fills the host and
// then opens the connection, which the value reader borrows for the whole test. The tests follow a
// reference from the general Derive down to the single lookups for designations, parameters,
// customer ids and instance names. Their expected texts come from the designations, attributes and
// names set here, so a change in the constructor shifts the expectations of several tests at once.
class SymbolValuesTest : public testhost::HostDatabaseTest {
protected:
    SymbolValuesTest() {
        // The object's own name K1 stands in parentheses, while the customer id K1A is filed under
        // prefix "=" and designation "A1". The circuit aspect carries that same pair and so gets
        // K1A; the spare aspect has neither and falls back on K1.
        m_pump = m_host.AddObject(m_project, {"(K1)", "Pump default", "", ""});
        m_host.AddCustomerId(m_pump, {"K1A", "Pump at A1", "=", "A1"});
        const TwLong circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        const TwLong parType = m_host.AddAspectType("EOORV", "PAR", "Parameters", "Parameters");
        m_circuit = m_host.AddAspect({circuitType, m_pump, "=", "A1", "(Feed)"});
        m_other = m_host.AddAspect({circuitType, m_pump, "", "", "Spare"});
        m_parameters = m_host.AddAspect({parType, m_pump, "", "", "pump data"});
        // The circuit has "=" with and without separators but "==" with dots alone, and the spare
        // aspect has just "==" without separators. These gaps let the designation tests tell a
        // direct hit from a fallback.
        m_host.SetDesignation(m_circuit, "=", "DOT_SEP", "=PLANT.M1");
        m_host.SetDesignation(m_circuit, "==", "DOT_SEP", "==X1.PC12");
        m_host.SetDesignation(m_circuit, "=", "NO_SEP", "=PLANTM1");
        m_host.SetDesignation(m_other, "==", "NO_SEP", "==A1");
        // The reference ends in a dot and names the target attribute separately. Power therefore
        // needs no reference of its own: the path found for Speed leads to the same parameter
        // aspect.
        m_host.AddReference(m_circuit, "$$REF.Parameter.Pump.", m_parameters, "Speed");
        m_host.SetAttribute(m_parameters, "Speed", "1450");
        m_host.SetAttribute(m_parameters, "Power", "7.5");
        // A constructor cannot use the ASSERT_ macros, because they return from the function. A
        // failed connection is recorded as a failure here, and the test body still runs.
        EXPECT_TRUE(
            m_conn.Connect(m_file.str().c_str(), "P1", "alice", "s3cret", "EOVRN", "EOVRN"));
    }
    // Runs before the base fixture is destroyed, so the host database still exists while the
    // connection closes. One test has already disconnected by then, so a second Disconnect must do
    // no harm.
    ~SymbolValuesTest() override { m_conn.Disconnect(); }

    RecordingBoxes m_boxes;
    // Must stay declared before m_values, which is built from it: members are constructed in
    // declaration order and destroyed in reverse.
    CTwConnection m_conn;
    CSymbolValues m_values{m_conn};
    TwLong m_pump = 0, m_circuit = 0, m_other = 0, m_parameters = 0;
};

TEST_F(SymbolValuesTest, EachKindOfReferenceFindsItsValue) {
    // The target decides how much of the ABS text is taken. "A1.B2.C3" gives "C3" for binstance,
    // "A.B.C" gives ".C" with its dot for FGSInstance, and LEVEL finds nothing in such a text. A
    // text without a dot, "C3", is no match for binstance either. A failed ABS keeps its label and
    // has an empty value, whereas a failed parameter or a bare "$$REF" gives a quoted blank for
    // both.
    const struct {
        const char* reference;
        const char* target;
        const char* absText;
        bool found;
        const char* label;
        const char* value;
    } rows[] = {
        {"$$REF.Customer ID.Name", "LEVEL", "", true, "$NAME", "K1A"},
        {"$$REF.Customer ID.Description", "LEVEL", "", true, "$DESCRIPTION", "Pump at A1"},
        {"$$REF.== TMX-Structure.ABS", "binstance", "A1.B2.C3", true, "$ABS", "C3"},
        {"$$REF.== TMX-Structure.ABS", "FGSInstance", "A.B.C", true, "$ABS", ".C"},
        {"$$REF.== TMX-Structure.ABS", "cirinstance", "=X1.PC12C", true, "$ABS", "PC12C"},
        {"$$REF.== TMX-Structure.ABS", "LEVEL", "A1.B2.C3", false, "$ABS", ""},
        {"$$REF.== TMX-Structure.ABS", "binstance", "C3", false, "$ABS", ""},
        {"$$REF.= Function Structure.ABS", "LEVEL", "", true, "$ABS", "PLANTM1"},
        {"$$REF.Parameter.Pump.Speed", "SPEED", "", true, "Speed", "1450"},
        {"$$REF.Parameter.Motor.Speed", "SPEED", "", false, "' '", "' '"},
        {"$$REF", "X", "", false, "' '", "' '"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reference) + " -> " + row.target);
        // The circuit is the instance in each row, so the rows differ just in reference, target
        // and ABS text.
        const DerivedValue derived =
            m_values.Derive(row.reference, row.target, {static_cast<LONG>(m_circuit), row.absText});
        EXPECT_EQ(derived.found, row.found);
        EXPECT_EQ(derived.label, row.label);
        EXPECT_EQ(derived.value, row.value);
    }
}

TEST_F(SymbolValuesTest, DesignationModesFallBackOnTheControlDesignation) {
    // Mode 3 gives the "=" designation with its dots and prefix, and mode 2 the unseparated one
    // without prefix. The spare aspect has no "=" designation, so mode 2 takes its "==A1" and
    // drops the prefix, leaving "A1". Mode 1 reads the dotted "==" form: whole for an empty
    // symbol, "PC12" for cirinstance and binstance, a failure for finstance. For the spare aspect
    // it succeeds with an empty text, so success does not promise a value.
    const struct {
        int mode;
        TwLong aspect;
        const char* symbol;
        bool found;
        const char* value;
    } rows[] = {
        {3, m_circuit, "", true, "=PLANT.M1"},
        {2, m_circuit, "", true, "PLANTM1"},
        {2, m_other, "", true, "A1"},
        {1, m_circuit, "", true, "==X1.PC12"},
        {1, m_circuit, "cirinstance", true, "PC12"},
        {1, m_circuit, "binstance", true, "PC12"},
        {1, m_other, "", true, ""},
        {3, 9999, "", false, ""},
        {1, m_circuit, "finstance", false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + " " + row.symbol);
        // Starts from a text no row expects, which shows that a failed lookup clears the value
        // instead of leaving the old one.
        std::string value = "before";
        EXPECT_EQ(m_values.GetValueFromAbsRefDesign(row.mode, static_cast<LONG>(row.aspect),
                                                    row.symbol, value),
                  row.found ? TRUE : FALSE);
        EXPECT_EQ(value, row.value);
    }
}

// The cache holds where a path leads, for the instance the host said it of; each
// reference asks there for its own attribute.
TEST_F(SymbolValuesTest, ParameterReferencesAreKeptForOneInstance) {
    std::string name;
    std::string value;
    ASSERT_TRUE(m_values.GetValueFromParameter(static_cast<LONG>(m_circuit),
                                               "$$REF.Parameter.Pump.Speed", name, value));
    EXPECT_EQ(name, "Speed");
    EXPECT_EQ(value, "1450");
    // The same path again, another attribute: a cached path never hands on the value
    // of the attribute asked before.
    ASSERT_TRUE(m_values.GetValueFromParameter(static_cast<LONG>(m_circuit),
                                               "$$REF.Parameter.Pump.Power", name, value));
    EXPECT_EQ(name, "Power");
    EXPECT_EQ(value, "7.5");
    // Another instance without that reference gets no answer meant for the first.
    EXPECT_FALSE(m_values.GetValueFromParameter(static_cast<LONG>(m_other),
                                                "$$REF.Parameter.Pump.Speed", name, value));
    EXPECT_EQ(name, "' '");
    EXPECT_EQ(value, "' '");
    // Back to the first instance after the miss: the other instance's failure must not be kept as
    // the answer for this one.
    ASSERT_TRUE(m_values.GetValueFromParameter(static_cast<LONG>(m_circuit),
                                               "$$REF.Parameter.Pump.Speed", name, value));
}

TEST_F(SymbolValuesTest, LongAttributeValuesAreCutToWhatTheHostHandsOver) {
    // Of 300 characters 255 arrive, and the call still succeeds. A caller cannot tell from the
    // result that the text was cut.
    m_host.SetAttribute(m_parameters, "Speed", std::string(300, 'x'));
    std::string name;
    std::string value;
    ASSERT_TRUE(m_values.GetValueFromParameter(static_cast<LONG>(m_circuit),
                                               "$$REF.Parameter.Pump.Speed", name, value));
    EXPECT_EQ(value, std::string(255, 'x'));
}

TEST_F(SymbolValuesTest, AHostThatAnswersNothingGivesTheFailureValues) {
    // An id the host never handed out. The three references below take the customer, designation
    // and parameter routes, so each route has to report the missing aspect as not found.
    const LONG unknown = 9999;
    for (const char* reference :
         {"$$REF.Customer ID.Name", "$$REF.= Function Structure.ABS", "$$REF.Parameter.A.B"}) {
        SCOPED_TRACE(reference);
        const DerivedValue derived = m_values.Derive(reference, "binstance", {unknown, "A.B.C"});
        EXPECT_FALSE(derived.found);
    }
    std::string name = "kept";
    std::string description = "kept";
    EXPECT_FALSE(m_values.GetValueFromCustomerId(unknown, name, description));
    EXPECT_EQ(name, "kept") << "no aspect data: nothing changes";
    // With the connection closed the lookup must end in the same failure value as an unknown path,
    // so callers need no separate check for a lost connection.
    m_conn.Disconnect();
    const DerivedValue derived = m_values.Derive("$$REF.Parameter.A.B", "X", {m_circuit, ""});
    EXPECT_FALSE(derived.found);
    EXPECT_EQ(derived.value, "' '");
}

TEST_F(SymbolValuesTest, InstanceNamesComeFromCustomerNameOrDesignation) {
    TemporaryFolder folder;
    CEOOptions options;
    // Folder P does not exist yet, so there is no options file and the first two names are made
    // under the default setting, from the customer name.
    ASSERT_TRUE(options.SetPath(folder.Path(), "P"));
    std::string name;
    // The aspect with prefix = and designation A1 has the customer name K1A.
    ASSERT_TRUE(m_values.MakeInstanceName(static_cast<LONG>(m_circuit), options, name));
    EXPECT_EQ(name, "K1A_Feed");
    ASSERT_TRUE(m_values.MakeInstanceName(static_cast<LONG>(m_other), options, name));
    EXPECT_EQ(name, "K1_Spare") << "the default identity (K1), without its parentheses";

    // Writing a profile entry creates the file but not its folder, so the folder has to come
    // first. The same options object is used on, so the new setting must be read when the name is
    // made.
    std::filesystem::create_directories(folder / "P");
    ASSERT_TRUE(WritePrivateProfileStringA("EOOptions", "AbsRefDesInstanceName", "1",
                                           options.GetPath().c_str()));
    ASSERT_TRUE(m_values.MakeInstanceName(static_cast<LONG>(m_circuit), options, name));
    EXPECT_EQ(name, "=PLANT.M1_Feed");
    // The last argument picks the designation mode: 2 gives the form without prefix and
    // separators, while leaving it out gave the dotted form that mode 3 returns.
    ASSERT_TRUE(m_values.MakeInstanceName(static_cast<LONG>(m_circuit), options, name, 2));
    EXPECT_EQ(name, "PLANTM1_Feed");

    EXPECT_FALSE(m_values.MakeInstanceName(9999, options, name));
    // Exactly one box in the whole test: the successful calls before it stay silent, and the
    // unknown aspect is reported once.
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown()[0].text.find("Could not get  Prefix"), std::string::npos);
}

} // namespace
