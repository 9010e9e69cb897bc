// The ProjectAdmin client: each member goes out under its dispatch id with the
// argument types of the server's table.
#include "clients/ProjectAdmin.h"

#include <gtest/gtest.h>

#include <functional>

using platform::Variant;
using platform::VarType;

namespace {

// What one Invoke received. Types has an entry for each argument, while strings holds only the
// text passed by value, so the two can differ in length.
struct Call {
    DISPID id = 0;
    WORD flags = 0;
    std::vector<VarType> types;
    std::vector<std::string> strings; // the string arguments, in order
};

// Records the last call and answers true; property 10 answers -5; when `broken`,
// every call fails as a call.
class RecordingServer : public platform::Dispatch {
public:
    // The id decides the kind of answer: 10 gives a number, ids below 10 give the text "N1", and
    // higher ids give true. A broken server returns before anything is recorded, so `last` then
    // still shows the call before it.
    HRESULT Invoke(DISPID id, WORD flags, std::vector<Variant>& args, Variant* result) override {
        if (broken) {
            return DISP_E_EXCEPTION;
        }
        // The whole record is replaced, so no types or strings of an earlier call are left over.
        last = {id, flags, {}, {}};
        for (Variant& arg : args) {
            last.types.push_back(arg.Type());
            if (arg.Type() == VarType::string) {
                last.strings.push_back(arg.AsString());
            } else if (arg.Type() == VarType::refString) {
                // Writes through the caller's reference. Putting the id in the text lets a test
                // see that the value made its way back: id 73 yields "out73".
                arg.RefString() = "out" + std::to_string(id);
            }
        }
        *result = id == 10  ? Variant::Long(-5)
                  : id < 10 ? Variant::String("N1")
                            : Variant::Bool(true);
        return S_OK;
    }
    Call last;
    bool broken = false;
};

// The client and the test share the server, so a test can read the record and switch `broken`
// while the client is attached. The member initialisers run before the constructor body, so the
// server exists when it is attached.
class ProjectAdminTest : public ::testing::Test {
protected:
    ProjectAdminTest() { m_admin.AttachDispatch(m_server); }
    std::shared_ptr<RecordingServer> m_server = std::make_shared<RecordingServer>();
    ProjectAdmin m_admin;
};

// Spells out argument types in short: 's' is a string, 'l' a long, and any other letter a string
// reference, written '&' in the table. "ss&&" thus means two strings followed by two references.
std::vector<VarType> Types(const char* letters) {
    std::vector<VarType> types;
    for (const char* c = letters; *c != '\0'; ++c) {
        types.push_back(*c == 's' ? VarType::string : *c == 'l' ? VarType::i4 : VarType::refString);
    }
    return types;
}

// Comparing the whole type list catches a missing, extra or wrongly typed argument. It can't see
// two strings that changed places, which is why ArgumentsKeepTheirOrder exists.
TEST_F(ProjectAdminTest, EveryMethodGoesOutUnderItsIdWithItsArgumentTypes) {
    std::string out1;
    std::string out2;
    // The import values stay empty, yet each one must still go out as an argument of its own.
    const ProjectAdmin::NodeImportValues node{};
    const ProjectAdmin::CircuitImportValues circuit{};
    const std::string s = "x";
    const struct {
        DISPID id;
        const char* types;
        // Each lambda takes the client as a parameter but captures the locals by reference, so the
        // row for id 73 fills out1 and out2 of this test.
        std::function<BOOL(ProjectAdmin&)> call;
    } cases[] = {
        {32, "sss", [&](ProjectAdmin& a) { return a.CreateCircuit(s, s, s); }},
        {33, "sss", [&](ProjectAdmin& a) { return a.CreateTypeCircuit(s, s, s); }},
        {34, "ss", [&](ProjectAdmin& a) { return a.CreateProject(s, s); }},
        {35, "ss", [&](ProjectAdmin& a) { return a.SetOptions(s, s); }},
        {36, "sssl", [&](ProjectAdmin& a) { return a.AddAdministrationData(s, s, s, 0); }},
        {37, "sss", [&](ProjectAdmin& a) { return a.CreateNode(s, s, s); }},
        {38, "sssl", [&](ProjectAdmin& a) { return a.OpenFunctionChart(s, s, s, 1); }},
        {39, "sssl", [&](ProjectAdmin& a) { return a.DeleteObject(s, s, s, 1); }},
        {40, "sssl", [&](ProjectAdmin& a) { return a.OpenSummaryForm(s, s, s, 1); }},
        {41, "sss", [&](ProjectAdmin& a) { return a.Convert(s, s, s); }},
        {42, "sss", [&](ProjectAdmin& a) { return a.Extract(s, s, s); }},
        {43, "sss", [&](ProjectAdmin& a) { return a.Split(s, s, s); }},
        {44, "sssl", [&](ProjectAdmin& a) { return a.OpenSourceText(s, s, s, 1); }},
        {45, "sss", [&](ProjectAdmin& a) { return a.OpenNodeStructureChart(s, s, s); }},
        {46, "sss", [&](ProjectAdmin& a) { return a.OpenOnline(s, s, s); }},
        {47, "sss", [&](ProjectAdmin& a) { return a.Concatenate(s, s, s); }},
        {48, "sssl", [&](ProjectAdmin& a) { return a.LockUnlock(s, s, s, 1); }},
        {49, "ss", [&](ProjectAdmin& a) { return a.OpenCommunicationConfiguration(s, s); }},
        {50, "ssl", [&](ProjectAdmin& a) { return a.PrintList(s, s, 1); }},
        {51, "ssssssll", [&](ProjectAdmin& a) { return a.CopyObject(s, s, s, s, s, s, 1, 1); }},
        {52, "ss", [&](ProjectAdmin& a) { return a.DeleteCA(s, s); }},
        {53, "ss", [&](ProjectAdmin& a) { return a.OpenProjectSummaryForm(s, s); }},
        {54, "ss", [&](ProjectAdmin& a) { return a.OpenProjectNotesText(s, s); }},
        {69, "sssssssssssssssssssssssss",
         [&](ProjectAdmin& a) { return a.ImportNode(s, s, node); }},
        {70, "sssssssssssssssssssss",
         [&](ProjectAdmin& a) { return a.ImportCircuit(s, s, circuit); }},
        {71, "sssssssssssssssssssss",
         [&](ProjectAdmin& a) { return a.ImportTypeCircuit(s, s, circuit); }},
        {72, "s", [&](ProjectAdmin& a) { return a.ShowFile(s); }},
        {73, "ss&&", [&](ProjectAdmin& a) { return a.UpdateQdlData(s, s, out1, out2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(c.call(m_admin));
        EXPECT_EQ(m_server->last.id, c.id);
        EXPECT_EQ(m_server->last.flags, DISPATCH_METHOD);
        EXPECT_EQ(m_server->last.types, Types(c.types));
    }
    // Only the row for id 73 passes these two, so the text shows that the client hands both
    // references back to its caller.
    EXPECT_EQ(out1, "out73");
    EXPECT_EQ(out2, "out73");
}

TEST_F(ProjectAdminTest, ArgumentsKeepTheirOrder) {
    ProjectAdmin::NodeImportValues node;
    // Each value carries its index, so a swap shows up. Project and root come first and shift the
    // values by two: 23 values make 25 strings, and "v22" lands at index 24.
    for (std::size_t i = 0; i < node.size(); ++i) {
        node[i] = "v" + std::to_string(i);
    }
    m_admin.ImportNode("P", "R", node);
    ASSERT_EQ(m_server->last.strings.size(), 25u);
    EXPECT_EQ(m_server->last.strings[0], "P");
    EXPECT_EQ(m_server->last.strings[1], "R");
    EXPECT_EQ(m_server->last.strings[2], "v0");
    EXPECT_EQ(m_server->last.strings[24], "v22");
    // The type number and the last argument are longs, so just the six names appear among the
    // strings.
    m_admin.CopyObject("SP", "SR", "SO", "TP", "TR", "TO", 3, 1);
    EXPECT_EQ(m_server->last.strings,
              (std::vector<std::string>{"SP", "SR", "SO", "TP", "TR", "TO"}));
}

// Properties must go out as property reads and not as method calls. The first half has a server
// that answers, the second one that can't be asked.
TEST_F(ProjectAdminTest, PropertiesAndCallsThatCannotBeMade) {
    EXPECT_EQ(m_admin.LastObjectName(), "N1");
    EXPECT_EQ(m_server->last.id, 3);
    EXPECT_EQ(m_server->last.flags, DISPATCH_PROPERTYGET);
    EXPECT_EQ(m_admin.LastCopyName(), "N1");
    EXPECT_EQ(m_server->last.id, 6);
    // Only id 10 answers -5, so the value also proves which property was asked.
    EXPECT_EQ(m_admin.LastError(), -5);

    // A server that cannot be asked fails: FALSE, empty names, and a LastError that
    // is never taken for a refusal by the user.
    m_server->broken = true;
    EXPECT_FALSE(m_admin.CreateNode("P", "R", "N"));
    EXPECT_EQ(m_admin.LastObjectName(), "");
    EXPECT_EQ(m_admin.LastError(), ProjectAdmin::kUnanswered);
    // The value for no answer must stay below -1, or callers could no longer tell it from a
    // refusal.
    EXPECT_LT(ProjectAdmin::kUnanswered, -1);
    // Here no server is attached at all, whereas the broken one still received the call. The
    // client has to return FALSE in both cases.
    m_admin.ReleaseDispatch();
    EXPECT_FALSE(m_admin.ShowFile("x"));
}

} // namespace
