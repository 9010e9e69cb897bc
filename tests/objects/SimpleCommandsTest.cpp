// Attach, Convert, Extract, Split, Concatenate, Lock/Unlock, Set Options and Update
// Quendal Data: the kinds each accepts, the server call it hands over (recorded, and
// against the real Varnel stand-in), and what the server's answer makes of it.
#include "VarnelProjectFixture.h"

#include "support/RecordingProjectAdmin.h"

namespace fs = std::filesystem;

namespace {

using Worker = BOOL (CVRNIMapping::*)(const std::string&, const std::string&, const std::string&,
                                      LONG);

class SimpleCommandsTest : public VarnelProjectFixture {
protected:
    SimpleCommandsTest() {
        ProjectAdmin& admin = m_mapping.m_IProjectAdmin;
        EXPECT_TRUE(admin.CreateNode("P", m_root, "N1"));
        EXPECT_TRUE(admin.CreateCircuit("P", m_root, "C1"));
        EXPECT_TRUE(admin.CreateTypeCircuit("P", m_root, "T1"));
    }

    // The commands share one signature, so a pointer to member lets a table name the command to
    // run. Project and root are fixed; only the object and its type vary.
    BOOL Run(Worker worker, const std::string& name, LONG typeNo) {
        return (m_mapping.*worker)("P", m_root, name, typeNo);
    }
    // Further calls go to a recording server instead of Varnel.
    void Record() { m_mapping.m_IProjectAdmin.AttachDispatch(m_admin); }
    std::string NodeValue(const char* key) const {
        return ReadIni("Administration", key, (Project() / "nodes/N1/N1.ini").string());
    }

    // Held by the test as well, so that it can read the recorded calls and set the answers after
    // Record() has attached it.
    std::shared_ptr<RecordingProjectAdmin> m_admin = std::make_shared<RecordingProjectAdmin>();
};

// A wrong kind is stopped with a box: 54 for Convert, Extract and Split, 71 for Concatenate. A
// missing node or a failing server gives FALSE without a box from the library.
TEST_F(SimpleCommandsTest, NodeOperationsTakeOnlyNodesAndPassTheServersAnswerOn) {
    const struct {
        const char* label;
        Worker worker;
        const char* name;
        LONG typeNo;
        const char* failing; // EOVRN_VARNEL_FAIL
        BOOL result;
        std::vector<unsigned> shown;
        const char* lastOperation;
    } cases[] = {
        {"convert", &CVRNIMapping::VRNIConvert, "N1", 1, "", TRUE, {}, "Convert"},
        {"extract", &CVRNIMapping::VRNIExtract, "N1", 1, "", TRUE, {}, "Extract"},
        {"split", &CVRNIMapping::VRNISplit, "N1", 1, "", TRUE, {}, "Split"},
        {"concatenate", &CVRNIMapping::VRNIConcatenate, "N1", 1, "", TRUE, {}, "Concatenate"},
        {"convert circuit", &CVRNIMapping::VRNIConvert, "C1", 2, "", FALSE, {54}, "<none>"},
        {"extract type circuit", &CVRNIMapping::VRNIExtract, "T1", 3, "", FALSE, {54}, "<none>"},
        {"split project", &CVRNIMapping::VRNISplit, "P", 0, "", FALSE, {54}, "<none>"},
        {"concatenate circuit", &CVRNIMapping::VRNIConcatenate, "C1", 2, "", FALSE, {71}, "<none>"},
        {"convert missing node", &CVRNIMapping::VRNIConvert, "NX", 1, "", FALSE, {}, "<none>"},
        {"split failing", &CVRNIMapping::VRNISplit, "N1", 1, "Split", FALSE, {}, "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        m_boxes.ForgetShown();
        WritePrivateProfileStringA("Administration", nullptr, nullptr,
                                   (Project() / "nodes/N1/N1.ini").string().c_str());
        // An empty value names no operation, so setting it in each pass also clears what the row
        // before had set.
        m_environment.Set("EOVRN_VARNEL_FAIL", c.failing);
        EXPECT_EQ(Run(c.worker, c.name, c.typeNo), c.result);
        EXPECT_EQ(ShownIds(), c.shown);
        EXPECT_EQ(NodeValue("LastOperation"), c.lastOperation);
    }
}

TEST_F(SimpleCommandsTest, LockUnlockTakesNodesCircuitsAndTypeCircuits) {
    // These are the numbers just below and just above the accepted kinds 1 to 3.
    for (const LONG typeNo : {LONG{0}, LONG{4}}) {
        SCOPED_TRACE(typeNo);
        m_boxes.ForgetShown();
        EXPECT_FALSE(Run(&CVRNIMapping::VRNILockUnlock, "N1", typeNo));
        ASSERT_EQ(ShownIds(), std::vector<unsigned>{30});
        // The box must quote the rejected number, for example "4" in quotation marks. The check
        // before it stops the test if no box was shown, since back() needs one.
        EXPECT_NE(LibraryBoxes().back().text.find("\"" + std::to_string(typeNo) + "\""),
                  std::string::npos);
    }
    // One command does both jobs: the first call sets Locked to 1 and the second sets it back to
    // 0.
    EXPECT_TRUE(Run(&CVRNIMapping::VRNILockUnlock, "N1", 1));
    EXPECT_EQ(NodeValue("Locked"), "1");
    EXPECT_TRUE(Run(&CVRNIMapping::VRNILockUnlock, "N1", 1));
    EXPECT_EQ(NodeValue("Locked"), "0");
    EXPECT_TRUE(Run(&CVRNIMapping::VRNILockUnlock, "T1", 3));
    // A refusal counts as FALSE here, unlike in Attach, and the lock stays at 0.
    m_environment.Set("EOVRN_VARNEL_REFUSE", "LockUnlock");
    EXPECT_FALSE(Run(&CVRNIMapping::VRNILockUnlock, "N1", 1));
    EXPECT_EQ(NodeValue("Locked"), "0");
}

TEST_F(SimpleCommandsTest, AttachCopiesWithoutASourceObject) {
    // With its file gone, T1 looks like a type circuit that lives in a library, which is what the
    // row for T1 needs.
    fs::remove(Project() / "nodes/pr_tc/tcdata/T1.ini");
    const struct {
        const char* name;
        LONG typeNo;
        const char* bulkData;
        BOOL result;
        // The arguments of the expected CopyObject call in order: three empty source fields, then
        // target project, root, object, type number and a final 0. For the project itself, type 0,
        // the object name is empty too.
        std::vector<std::string> copyArguments; // empty: no call
        std::vector<std::string> texts;
    } cases[] = {
        {"P", 0, "0", TRUE, {"", "", "", "P", "<root>", "", "0", "0"}, {}},
        {"N1", 1, "0", TRUE, {"", "", "", "P", "<root>", "N1", "1", "0"}, {}},
        {"C1", 2, "0", TRUE, {"", "", "", "P", "<root>", "C1", "2", "0"}, {}},
        {"T1",
         3,
         "0",
         TRUE,
         {},
         {"Command not possible.  Type circuit \"T1\"  is not "
          "available locally in current project. Probably it is "
          "a reference to a library project."}},
        {"X", 5, "0", FALSE, {}, {"VRN aspect type is not valid ( VRNNR= \"5\" )."}},
        {"N1",
         1,
         "1",
         TRUE,
         {},
         {"Attach cannot be performed.\n Please reset BulkData Option "
          "with the SetOptions\n Command of the ProjectTMXDefaults "
          "Aspect."}},
    };
    // From here the server only records, so Attach can be judged by the call it sends and no
    // objects change.
    Record();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.ForgetShown();
        m_admin->calls.clear();
        SetOption("EOOptions", "BulkData", c.bulkData);
        // Making no call isn't always a failure: the type circuit that isn't local and the
        // BulkData case both show a text and still return TRUE. Only the invalid type 5 returns
        // FALSE.
        EXPECT_EQ(Run(&CVRNIMapping::VRNIAttach, c.name, c.typeNo), c.result);
        std::vector<std::string> texts;
        for (const auto& box : LibraryBoxes()) {
            texts.push_back(box.text);
        }
        EXPECT_EQ(texts, c.texts);
        // No expected arguments means that the command must stop before it reaches the server, so
        // there is no call to compare.
        if (c.copyArguments.empty()) {
            EXPECT_TRUE(m_admin->calls.empty());
            continue;
        }
        ASSERT_EQ(m_admin->calls.size(), 1u);
        EXPECT_EQ(m_admin->calls[0].id, 51);
        // The table is const and can't know the test folder, so a copy of the row gets the real
        // root in place of "<root>".
        std::vector<std::string> expected = c.copyArguments;
        expected[4] = m_root;
        EXPECT_EQ(m_admin->calls[0].arguments, expected);
    }
    // The last row left BulkData at "1", which had just answered TRUE for N1. FALSE here therefore
    // comes from the empty root, and no call goes out.
    EXPECT_FALSE(m_mapping.VRNIAttach("P", "", "N1", 1));
    EXPECT_TRUE(m_admin->calls.empty());
}

TEST_F(SimpleCommandsTest, AttachCountsARefusalInVarnelAsDone) {
    const struct {
        const char* variable;
        const char* name;
        BOOL result;
    } cases[] = {
        {"", "N1", TRUE},
        {"EOVRN_VARNEL_REFUSE", "N1", TRUE},
        {"EOVRN_VARNEL_FAIL", "N1", FALSE},
        {"", "MISSING", FALSE}, // Varnel has no such node to attach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " " + c.name);
        // Both variables are dropped first so that a row sees only its own. An empty variable name
        // means that Varnel is left to work normally.
        m_environment.Unset("EOVRN_VARNEL_REFUSE");
        m_environment.Unset("EOVRN_VARNEL_FAIL");
        if (*c.variable) {
            m_environment.Set(c.variable, "CopyObject");
        }
        EXPECT_EQ(Run(&CVRNIMapping::VRNIAttach, c.name, 1), c.result);
    }
    // T1 still has its file in this test, so Attach goes through to Varnel without the text about
    // a library project.
    EXPECT_TRUE(Run(&CVRNIMapping::VRNIAttach, "T1", 3));
    // The boxes are never forgotten between the rows, so this covers the whole test: not even the
    // failures make the library show one.
    EXPECT_TRUE(LibraryBoxes().empty());
}

TEST_F(SimpleCommandsTest, SetOptionsAndUpdateQuendalDataGoToTheServer) {
    Record();
    EXPECT_TRUE(m_mapping.VRNISetOptions("P", m_root));
    // Only the view "SUMMARY_FORM", in this case, updates; any other shows the help.
    EXPECT_TRUE(m_mapping.VRNIUpdateQdlData("P", m_root, "Summary_Form"));
    EXPECT_TRUE(m_mapping.VRNIUpdateQdlData("P", m_root, "SUMMARY_FORM"));
    // Answers are set by dispatch id: 35 is SetOptions and 73 is UpdateQdlData. Each command must
    // pass its server's false on.
    m_admin->answers[35] = false;
    m_admin->answers[73] = false;
    EXPECT_FALSE(m_mapping.VRNISetOptions("P", m_root));
    EXPECT_FALSE(m_mapping.VRNIUpdateQdlData("P", m_root, "SUMMARY_FORM"));
    std::vector<DISPID> ids;
    for (const auto& call : m_admin->calls) {
        ids.push_back(call.id);
        // Both commands begin with project and root. Using at() makes a call with too few
        // arguments throw instead of reading past the end.
        EXPECT_EQ(call.arguments.at(0), "P");
        EXPECT_EQ(call.arguments.at(1), m_root);
    }
    // Five commands ran but only four calls arrived. The missing one is "Summary_Form", which
    // returned TRUE without asking the server, so the view name is compared with regard to case.
    EXPECT_EQ(ids, (std::vector<DISPID>{35, 73, 35, 73}));
    EXPECT_TRUE(ShownIds().empty());
}

TEST_F(SimpleCommandsTest, SetOptionsWritesWhatTheUserChoseInVarnel) {
    // The variable plays the user's part in the options dialog: its key and value must turn up in
    // the project's EOOptions section.
    m_environment.Set("EOVRN_VARNEL_OPTIONS", "GenerateNodeName=1");
    EXPECT_TRUE(m_mapping.VRNISetOptions("P", m_root));
    EXPECT_EQ(Option("EOOptions", "GenerateNodeName"), "1");
    // Declining the dialog returns FALSE, as it does for Lock/Unlock and unlike Attach.
    m_environment.Set("EOVRN_VARNEL_REFUSE", "SetOptions");
    EXPECT_FALSE(m_mapping.VRNISetOptions("P", m_root));
}

} // namespace
