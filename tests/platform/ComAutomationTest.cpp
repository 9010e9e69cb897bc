// Automation through COM on Windows: objects created by prog id from the registry,
// calls with their VARIANTs and out values, Windows-1252 text, errors, releases and
// file monikers. The POSIX build compiles this file empty.
#ifdef _WIN32

#include "platform/AutomationDriver.h"
#include "platform/AutomationServer.h"
#include "support/InProcessComServer.h"
#include "support/OpenDispatchDriver.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using comtest::InProcessComServer;
using platform::DispatchPtr;
using platform::Variant;

namespace {

// This must spell the same prog id as the wide literal given to m_server, or CreateDispatch asks
// for a class that the fixture's server does not offer.
constexpr const char* kProgId = "EOVRN.ComTest.Object";

// A driver with public access to its typed calls.
class ComAutomationTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the server exists before a test body runs
    // and outlives the drivers and pointers that are locals of that body.
    InProcessComServer m_server{L"EOVRN.ComTest.Object"};
};

TEST_F(ComAutomationTest, CallsCarryValuesBothWaysInWindows1252) {
    OpenDispatchDriver driver;
    ASSERT_TRUE(driver.CreateDispatch(kProgId)) << std::hex << driver.LastCallError();

    // The object answers with the text, the euro sign (0x80) and the count as digits: "Ma\xDF
    // \xFC" and 12 come back as that text followed by \x80 and 12. The literals are split before
    // the digits because a hex escape takes every hex digit that follows, so "\x8012" would be one
    // escape. In "\x80-3" the minus sign ends it.
    const struct {
        const char* text;
        LONG count;
        const wchar_t* received;
        const char* echoed;
        BOOL answer;
    } echoes[] = {
        {"Ma\xDF \xFC", 12, L"Ma\u00DF \u00FC",
         "Ma\xDF \xFC\x80"
         "12",
         TRUE},
        {"", 0, L"",
         "\x80"
         "0",
         FALSE},
        {"\x80\x9F", -3, L"\u20AC\u0178", "\x80\x9F\x80-3", FALSE},
    };
    for (const auto& e : echoes) {
        SCOPED_TRACE(e.text);
        // The start value is not empty, so the comparison below also shows that the out value
        // replaces the old text and is not appended to it.
        std::string echoed = "overwritten";
        EXPECT_EQ(
            driver.InvokeBoolMethod(comtest::kEcho, {Variant::String(e.text),
                                                     Variant::Long(e.count), Variant::Ref(echoed)}),
            e.answer);
        EXPECT_EQ(driver.LastCallError(), S_OK);
        // The server keeps the text as it received it, in UTF-16. Byte 0x80 must arrive there as
        // U+20AC and 0x9F as U+0178, not as code units with the same numbers.
        EXPECT_EQ(InProcessComServer::LastEchoText(), e.received);
        EXPECT_EQ(echoed, e.echoed);
    }

    // The second argument differs from the 7 that the object holds, so a call that merely handed
    // it back would fail here.
    EXPECT_EQ(driver.GetLongProperty(comtest::kCount, -1), 7);
    // Omega is not in Windows-1252.
    EXPECT_EQ(driver.GetStringProperty(comtest::kName), "Ma\xDF \xFC \x80 ?");

    // The call changes both arguments in place: 21 and true become 42 and false, and -4 and false
    // become -8 and true.
    const struct {
        std::int16_t number;
        bool flag;
        std::int16_t doubled;
        bool turned;
    } bumps[] = {{21, true, 42, false}, {-4, false, -8, true}};
    for (const auto& b : bumps) {
        SCOPED_TRACE(b.number);
        std::int16_t number = b.number;
        bool flag = b.flag;
        // The result starts as a long, so the empty type checked below can only come from Invoke
        // clearing it for a method that returns nothing.
        Variant result = Variant::Long(99);
        EXPECT_EQ(driver.Invoke(comtest::kBump, DISPATCH_METHOD,
                                {Variant::Ref(number), Variant::Ref(flag)}, &result),
                  S_OK);
        EXPECT_EQ(number, b.doubled);
        EXPECT_EQ(flag, b.turned);
        EXPECT_EQ(result.Type(), platform::VarType::empty);
    }
}

TEST_F(ComAutomationTest, FailedCallsAnswerWhatTheObjectSaid) {
    OpenDispatchDriver driver;
    ASSERT_TRUE(driver.CreateDispatch(kProgId));
    // One row of the table passes this string by reference, so it must be declared before the
    // table. That call is refused for its short argument, and the text must then still be "kept"
    // after the loop.
    std::string echoed = "kept";
    // The flags count as much as the id: kCount can be read as a property but is not found as a
    // method. Argument types are not converted either, so a short is refused where the method
    // takes a long.
    const struct {
        const char* what;
        DISPID id;
        WORD flags;
        std::vector<Variant> args;
        HRESULT hr;
    } failures[] = {
        {"unknown member", 99, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
        {"property as method", comtest::kCount, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
        {"too few arguments",
         comtest::kEcho,
         DISPATCH_METHOD,
         {Variant::String("a"), Variant::Long(1)},
         DISP_E_BADPARAMCOUNT},
        {"short for long",
         comtest::kEcho,
         DISPATCH_METHOD,
         {Variant::String("a"), Variant::Short(1), Variant::Ref(echoed)},
         DISP_E_TYPEMISMATCH},
        {"value for reference",
         comtest::kEcho,
         DISPATCH_METHOD,
         {Variant::String("a"), Variant::Long(1), Variant::String("b")},
         DISP_E_TYPEMISMATCH},
        {"exception", comtest::kFail, DISPATCH_METHOD, {}, DISP_E_EXCEPTION},
        {"double result", comtest::kRatio, DISPATCH_PROPERTYGET, {}, DISP_E_TYPEMISMATCH},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        Variant result;
        // The HRESULT is checked twice, as the return value and as the error the driver remembers,
        // since callers may rely on either.
        EXPECT_EQ(driver.Invoke(f.id, f.flags, f.args, &result), f.hr);
        EXPECT_EQ(driver.LastCallError(), f.hr);
    }
    EXPECT_EQ(echoed, "kept");
}

TEST_F(ComAutomationTest, TheObjectGoesWithItsLastReference) {
    DispatchPtr object;
    ASSERT_EQ(platform::CreateObject(kProgId, &object), S_OK);
    // The copy shares the object and does not create another, so the count stays at 1 until the
    // second pointer lets go.
    DispatchPtr second = object;
    EXPECT_EQ(InProcessComServer::LiveObjects(), 1);
    object.reset();
    EXPECT_EQ(InProcessComServer::LiveObjects(), 1);
    second.reset();
    EXPECT_EQ(InProcessComServer::LiveObjects(), 0);

    OpenDispatchDriver driver;
    ASSERT_TRUE(driver.CreateDispatch(kProgId));
    // Creating again on an attached driver must drop the object it held; otherwise two would be
    // alive here.
    ASSERT_TRUE(driver.CreateDispatch(kProgId));
    EXPECT_EQ(InProcessComServer::LiveObjects(), 1);
    driver.ReleaseDispatch();
    EXPECT_EQ(InProcessComServer::LiveObjects(), 0);
}

TEST_F(ComAutomationTest, ClassesOfTheProcessComeBeforeTheRegistry) {
    // This factory uses the prog id that the server also answers to. The two are told apart by
    // their count, -5 here and 7 from the server, and by LiveObjects, which stays 0 while the
    // factory serves the call.
    platform::RegisterClassFactory(kProgId, [](const std::string&) {
        return std::make_shared<platform::TableDispatch>(std::vector<platform::DispatchMember>{
            {comtest::kCount, "Count", DISPATCH_PROPERTYGET, {}, [](std::vector<Variant>&) {
                 return Variant::Long(-5);
             }}});
    });
    OpenDispatchDriver driver;
    ASSERT_TRUE(driver.CreateDispatch(kProgId));
    EXPECT_EQ(driver.GetLongProperty(comtest::kCount, 0), -5);
    EXPECT_EQ(InProcessComServer::LiveObjects(), 0);

    // The factory is registered through a free function and not through the fixture, so nothing
    // else in this test takes it back. Once it is revoked, the same prog id leads to the server
    // again.
    platform::RevokeClassFactory(kProgId);
    ASSERT_TRUE(driver.CreateDispatch(kProgId));
    EXPECT_EQ(driver.GetLongProperty(comtest::kCount, 0), 7);

    // The driver still holds an object from the call above, and a failed creation must leave it
    // detached and not bound to that old object.
    EXPECT_FALSE(driver.CreateDispatch("EOVRN.ComTest.Nobody"));
    EXPECT_EQ(driver.LastCallError(), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(driver.IsAttached());
}

TEST(ComMonikers, FilesThatCannotBeBoundFail) {
    TemporaryFolder folder;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // and not held open when COM tries to bind it.
    std::ofstream(folder / "notes.txt") << "x";
    const struct {
        std::string displayName;
        HRESULT hr; // S_OK: whatever failure COM reports
    } cases[] = {
        {folder / "missing.ODB!ASIAPI", MK_E_CANTOPENFILE},
        {"!ASIAPI", MK_E_SYNTAX},
        {folder / "notes.txt!A", S_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayName);
        DispatchPtr object;
        const HRESULT hr = platform::CoGetObject(c.displayName, &object);
        EXPECT_TRUE(FAILED(hr));
        // S_OK in a row means that the exact code is left open; that the call fails has already
        // been checked for such a row too.
        if (c.hr != S_OK) {
            EXPECT_EQ(hr, c.hr);
        }
        EXPECT_EQ(object, nullptr);
    }
}

} // namespace

#endif
