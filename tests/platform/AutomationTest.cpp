// Automation: prog id look-up, moniker binding, dispatch tables and the driver.
#include "platform/AutomationDriver.h"
#include "platform/AutomationRegistration.h"
#include "platform/AutomationServer.h"
#include "support/OpenDispatchDriver.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::DispatchPtr;
using platform::Variant;
using platform::VarType;

namespace {

// An object that answers its name through property 1.
class Named : public platform::TableDispatch {
public:
    // The table has a single entry, id 1, read as a property without arguments. The lambda holds
    // its own copy of the name, so the answer does not depend on the caller's string.
    explicit Named(std::string name)
        : TableDispatch({{1, "Name", DISPATCH_PROPERTYGET, {}, [name](std::vector<Variant>&) {
                              return Variant::String(name);
                          }}}) {}
};

// The object must not be null. EXPECT is used because the ASSERT macros need a function that
// returns void; on a failed call the error is recorded and whatever result holds is returned.
std::string NameOf(const DispatchPtr& object) {
    std::vector<Variant> none;
    Variant result;
    EXPECT_EQ(object->Invoke(1, DISPATCH_PROPERTYGET, none, &result), S_OK);
    return result.AsString();
}

// The factory ignores the prog id it is given and makes an object with a fixed name, so NameOf()
// tells which registration was chosen.
platform::ClassFactory Makes(std::string name) {
    return [name](const std::string&) { return std::make_shared<Named>(name); };
}

// Every test gets an empty suite folder, so no registration file interferes.
class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() { m_environment.Set("TESSARENV", m_suite.Path()); }
    // Registrations are not tied to the fixture and would reach later tests, so they are revoked
    // here by pattern. A test that registers a new pattern or file type has to add it here. The
    // .ODB factory matters most, since its lambda refers to locals of a test that has ended.
    ~AutomationTest() override {
        for (const char* pattern : {"A.B.*", "A.B.C", "A.*", "A.B.C*", "Null.*"}) {
            platform::RevokeClassFactory(pattern);
        }
        platform::RevokeFileType(".ODB");
    }
    TemporaryFolder m_suite;
    ScopedEnvironment m_environment;
};

TEST(ProgIdMatches, WildcardsWithoutCase) {
    // A * also stands for nothing, so "qdl32.odb." matches, while the dot before it is literal and
    // rules out "QDL32.ODBX". A ? needs exactly one character. The whole id has to match: a
    // trailing "1" or "D" is enough to fail.
    const struct {
        const char* pattern;
        const char* progId;
        bool matches;
    } cases[] = {
        {"QDL32.ODB.*", "QDL32.ODB.4.6/0", true},
        {"QDL32.ODB.*", "qdl32.odb.", true},
        {"QDL32.ODB.*", "QDL32.ODBX", false},
        {"VRN32.ProjectAdmin.4.1/0", "vrn32.projectadmin.4.1/0", true},
        {"VRN32.ProjectAdmin.4.1/0", "VRN32.ProjectAdmin.4.1/01", false},
        {"A.?", "A.b", true},
        {"A.?", "A.", false},
        {"*.ODB.*", "QDL32.ODB.4", true},
        {"A*C", "ABBBC", true},
        {"A*C", "ABBBCD", false},
        {"*", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(platform::ProgIdMatches(c.pattern, c.progId), c.matches)
            << c.pattern << " / " << c.progId;
    }
}

TEST_F(AutomationTest, ExactIdBeatsPatternsAndLongerPatternsBeatShorter) {
    // The shortest pattern is registered first and the exact id last, so taking the first match
    // would fail. A.B.D fits both A.* and A.B.* and must get the longer one.
    platform::RegisterClassFactory("A.*", Makes("short"));
    platform::RegisterClassFactory("A.B.*", Makes("long"));
    platform::RegisterClassFactory("A.B.C", Makes("exact"));
    const struct {
        const char* progId;
        const char* made;
    } cases[] = {{"A.B.C", "exact"}, {"a.b.c", "exact"}, {"A.B.D", "long"}, {"A.X", "short"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId);
        DispatchPtr object;
        ASSERT_EQ(platform::CreateObject(c.progId, &object), S_OK);
        EXPECT_EQ(NameOf(object), c.made);
    }
}

TEST_F(AutomationTest, UnknownClassesAndServersThatMakeNothingFail) {
    // This class is registered but its factory returns an empty pointer. The error codes keep the
    // two cases apart: no registration at all, or a server that made nothing.
    platform::RegisterClassFactory("Null.*", [](const std::string&) { return DispatchPtr(); });
    DispatchPtr object;
    EXPECT_EQ(platform::CreateObject("Nobody.Here", &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(platform::CreateObject("Null.1", &object), CO_E_SERVER_EXEC_FAILURE);
    EXPECT_EQ(object, nullptr);
}

#ifndef _WIN32
// The registration file stands in for the registry, which Windows has itself.
TEST_F(AutomationTest, RegistrationFileNamesServersAndIsReadBack) {
    // The module does not exist, which neither writing nor reading the registration minds; it
    // shows when an object is asked for.
    const platform::ClassRegistration written{"Q.*", m_suite / "missing.so", "Make", ".ODB .odx",
                                              "Bind"};
    ASSERT_TRUE(platform::WriteClassRegistration(written));
    ASSERT_TRUE(platform::WriteClassRegistration({"V.1", "v.so", "MakeV", "", ""}));
    const auto read = platform::ReadClassRegistrations();
    // The second write adds to the file instead of replacing it, and the entries come back in the
    // order written.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].progIdPattern, "Q.*");
    EXPECT_EQ(read[0].server, written.server);
    EXPECT_EQ(read[0].factory, "Make");
    EXPECT_EQ(read[0].fileTypes, ".ODB .odx");
    EXPECT_EQ(read[0].monikerFactory, "Bind");
    EXPECT_EQ(read[1].fileTypes, "");

    // A server module that cannot be loaded makes no object, for a class or a file.
    DispatchPtr object;
    EXPECT_EQ(platform::CreateObject("Q.1", &object), CO_E_SERVER_EXEC_FAILURE);
    // The file has to exist: for a missing one the moniker fails earlier with MK_E_CANTOPENFILE.
    // Its ending .odx is the second of the two types in the registration.
    std::ofstream(m_suite / "chart.odx") << "x";
    EXPECT_EQ(platform::CoGetObject(m_suite / "chart.odx!ASIAPI", &object),
              CO_E_SERVER_EXEC_FAILURE);
}
#endif

TEST_F(AutomationTest, FileMonikersBindByFileTypeWithTheirItem) {
    std::string boundPath;
    std::string boundItem;
    // Records what the moniker was split into. Both strings are captured by reference and must
    // outlive the calls below.
    platform::RegisterFileType(".ODB", [&](const std::string& path, const std::string& item) {
        boundPath = path;
        boundItem = item;
        return std::make_shared<Named>("chart");
    });
    // Registered as .ODB but written as .odb: the file type is matched without regard to case.
    std::ofstream(m_suite / "N1.odb") << "x";
    // A folder with an exclamation mark in its name, to show that this character separates an item
    // only where it follows the file.
    std::filesystem::create_directories(m_suite / "a!b");
    std::ofstream(m_suite / "a!b/C1.ODB") << "x";
    const struct {
        std::string displayName;
        HRESULT hr;
        std::string path;
        std::string item;
    } cases[] = {
        {m_suite / "N1.odb!ASIAPI", S_OK, m_suite / "N1.odb", "ASIAPI"},
        {m_suite / "N1.odb", S_OK, m_suite / "N1.odb", ""},
        {m_suite / "a!b/C1.ODB", S_OK, m_suite / "a!b/C1.ODB", ""},
        {m_suite / "a!b/C1.ODB!X!Y", MK_E_CANTOPENFILE, "", ""},
        {m_suite / "missing.ODB!ASIAPI", MK_E_CANTOPENFILE, "", ""},
        {"!ASIAPI", MK_E_SYNTAX, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayName);
        // Cleared for each case, so the empty path and item expected of a failing name prove that
        // the factory was not called.
        boundPath.clear();
        boundItem.clear();
        DispatchPtr object;
        EXPECT_EQ(platform::CoGetObject(c.displayName, &object), c.hr);
        EXPECT_EQ(boundPath, c.path);
        EXPECT_EQ(boundItem, c.item);
    }
#ifndef _WIN32
    // Windows asks COM, which has its own answer (ComAutomationTest).
    std::ofstream(m_suite / "notes.txt") << "x";
    DispatchPtr object;
    // The file is there, but no factory is registered for .txt, so the error is about the class
    // and not about opening the file.
    EXPECT_EQ(platform::CoGetObject(m_suite / "notes.txt!A", &object), REGDB_E_CLASSNOTREG);
#endif
}

// A driver with public access to its typed calls.
class Server : public platform::TableDispatch {
public:
    // Four members for the driver test: a method with an output argument, a property, a method
    // that returns the wrong type, and one that throws.
    Server()
        : TableDispatch({
              {5,
               "Echo",
               DISPATCH_METHOD,
               {VarType::string, VarType::i4, VarType::refString},
               [](std::vector<Variant>& args) {
                   // The result text goes out through the third argument, the Boolean through the
                   // return value: "a" and 12 give "a12" and true, "b" and 0 give "b0" and false.
                   args[2].RefString() = args[0].AsString() + std::to_string(args[1].AsLong());
                   return Variant::Bool(args[1].AsLong() > 0);
               }},
              {6,
               "Count",
               DISPATCH_PROPERTYGET,
               {},
               [](std::vector<Variant>&) { return Variant::Long(7); }},
              {7,
               "NotBool",
               DISPATCH_METHOD,
               {},
               [](std::vector<Variant>&) { return Variant::Long(1); }},
              {8,
               "Throws",
               DISPATCH_METHOD,
               {},
               [](std::vector<Variant>&) -> Variant { throw std::runtime_error("x"); }},
          }) {}
};

TEST(AutomationDriver, CallsGoThroughOrFailWithTheReason) {
    OpenDispatchDriver driver;
    std::string out;
    // No object is attached yet, so the call fails with E_POINTER instead of reaching through a
    // null pointer.
    EXPECT_FALSE(
        driver.InvokeBoolMethod(5, {Variant::String("a"), Variant::Long(1), Variant::Ref(out)}));
    EXPECT_EQ(driver.LastCallError(), E_POINTER);

    driver.AttachDispatch(std::make_shared<Server>());
    EXPECT_TRUE(
        driver.InvokeBoolMethod(5, {Variant::String("a"), Variant::Long(12), Variant::Ref(out)}));
    EXPECT_EQ(out, "a12");
    EXPECT_EQ(driver.LastCallError(), S_OK);
    // False alone does not mean a failed call. Here the method ran and answered false, which
    // LastCallError() shows with S_OK.
    EXPECT_FALSE(
        driver.InvokeBoolMethod(5, {Variant::String("b"), Variant::Long(0), Variant::Ref(out)}));
    EXPECT_EQ(out, "b0");
    EXPECT_EQ(driver.LastCallError(), S_OK);
    // The second argument is the value handed back when the property cannot be read; -99 is
    // distinct from the real 7.
    EXPECT_EQ(driver.GetLongProperty(6, -99), 7);

    // Argument types must match exactly: a Short is not widened to the i4 of Echo, and a plain
    // string is not taken for the reference it writes to. An exception in a method comes back as
    // an error code.
    const struct {
        DISPID id;
        std::vector<Variant> args;
        HRESULT hr;
    } failures[] = {
        {99, {}, DISP_E_MEMBERNOTFOUND},
        {6, {}, DISP_E_MEMBERNOTFOUND}, // a property called as a method
        {5, {Variant::String("a"), Variant::Long(1)}, DISP_E_BADPARAMCOUNT},
        {5, {Variant::String("a"), Variant::Short(1), Variant::Ref(out)}, DISP_E_TYPEMISMATCH},
        {5, {Variant::String("a"), Variant::Long(1), Variant::String("")}, DISP_E_TYPEMISMATCH},
        {7, {}, DISP_E_TYPEMISMATCH}, // answers a long, not a Boolean
        {8, {}, DISP_E_EXCEPTION},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.id);
        EXPECT_FALSE(driver.InvokeBoolMethod(f.id, f.args));
        EXPECT_EQ(driver.LastCallError(), f.hr);
    }
    // Member 5 is a method, so reading it as a property gives the default.
    EXPECT_EQ(driver.GetLongProperty(5, -99), -99);
    EXPECT_EQ(driver.GetStringProperty(6), ""); // a long, not a string
    EXPECT_EQ(driver.LastCallError(), DISP_E_TYPEMISMATCH);

    driver.ReleaseDispatch();
    EXPECT_FALSE(driver.IsAttached());
}

TEST_F(AutomationTest, DriverCreatesByProgIdAndReleasesOnFailure) {
    platform::RegisterClassFactory("A.B.C", Makes("exact"));
    OpenDispatchDriver driver;
    ASSERT_TRUE(driver.CreateDispatch("A.B.C"));
    EXPECT_TRUE(driver.IsAttached());
    // The failed creation also drops the object from the successful one before, so the driver is
    // left empty and not attached to the old class.
    EXPECT_FALSE(driver.CreateDispatch("Nobody.Here"));
    EXPECT_EQ(driver.LastCallError(), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(driver.IsAttached());
}

} // namespace
