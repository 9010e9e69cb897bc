// The create worker against the real Varnel server stand-in: interactive creation
// with generated names, refusals by Varnel, the duplicate check, imports with data
// files, re-imports from the export's help project, and names from the host that
// would lead out of the project.
#include "VarnelProjectFixture.h"

#include "clients/ProjectAdmin.h"
#include "common/ProjectFiles.h"
#include "common/StringTable.h"
#include "objects/NodeAttributes.h"
#include "platform/File.h"
#include "support/TextFiles.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The section of an object's values in its ini file, as the library names it.
const char* ValuesSection() {
    return eovrn::FindStringResource(2114);
}

// Runs the create worker on project P and judges it by four things: the return value, the name and
// flags left in m_mapping, the files below the project folder, and the boxes shown. What
// m_attributes holds decides the way taken: without ATTR_NAME the object is named from the host's
// name or description, with it the object is imported under that name, and "EXPORT" in ATTR_DATA5
// makes it a re-import.
class ObjectCreateTest : public VarnelProjectFixture {
protected:
    // TRUE alone does not mean that an object was made: a refusal by the user in Varnel also
    // returns TRUE and sets m_bDeclined. FALSE stands for a failure.
    BOOL Create(const std::string& eoName, int type, const std::string& description = "") {
        return m_mapping.VRNICreate("P", m_root, eoName, type, description, &m_attributes);
    }
    std::string NodeFolder(const std::string& node) const {
        return (Project() / "nodes" / node).string();
    }
    // Makes the missing parent folders first, since a stream cannot create them. An existing file
    // is emptied and rewritten, which the node import test uses to change a.aax.
    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Values set here stay from one Create to the next within a test, so a test that changes its
    // case must reset the attributes it no longer wants. Each test starts with a new fixture and
    // so with a new set.
    NodeAttributes m_attributes;
};

// The ATTR_ constants are indexes into kNodeAttributeNames, so both must keep the same order.
// Checking both ends of the Option run shows a shift that an added or dropped entry in between
// would cause.
TEST_F(ObjectCreateTest, AttributeNamesStandInTheHostsOrder) {
    EXPECT_STREQ(kNodeAttributeNames[ATTR_NAME], "Name");
    EXPECT_STREQ(kNodeAttributeNames[ATTR_OPTION1], "Option1");
    EXPECT_STREQ(kNodeAttributeNames[ATTR_OPTION15], "Option15");
    EXPECT_STREQ(kNodeAttributeNames[ATTR_DATA4], "Data4");
    EXPECT_STREQ(kNodeAttributeNames[ATTR_INSTANCE_NAME], "InstanceName");
}

// The number is fitted first and the characters are swapped afterwards. " Mixer-2" with counter 41
// becomes " Mixer42", and dropping the leading blank leaves Mixer42, one short of 8 characters.
// CONVEYORBELT with counter 4 keeps 7 characters and becomes CONVEYO5.
TEST_F(ObjectCreateTest, GeneratedNamesMakeTheObjectAndAdvanceTheCounter) {
    SetOption("EOOptions", "GenerateNodeName", "1");
    SetOption("EOOptions", "GenerateCIName", "1");
    SetOption("EOOptions", "GenerateTCName", "1");
    const struct {
        const char* eoName;
        int type;
        const char* counterKey;
        const char* counter;
        const char* name;
        const char* file; // below the project folder
    } cases[] = {
        {"PUMP", 1, "LastNodeNumber", "6", "PUMP7", "nodes/PUMP7/PUMP7.ini"},
        {"CONVEYOR", 2, "LastCINumber", "9", "CONVEY10", "nodes/pr_ci/cidata/CONVEY10.ini"},
        {"Tank A", 3, "LastTCNumber", "0", "Tank_A1", "nodes/pr_tc/tcdata/Tank_A1.ini"},
        {" Mixer-2", 1, "LastNodeNumber", "41", "Mixer42", "nodes/Mixer42/Mixer42.ini"},
        {"CONVEYORBELT", 1, "LastNodeNumber", "4", "CONVEYO5", "nodes/CONVEYO5/CONVEYO5.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eoName);
        SetOption("EOGenerateName", c.counterKey, c.counter);
        ASSERT_TRUE(Create(c.eoName, c.type));
        EXPECT_EQ(m_mapping.m_strNewObjectName, c.name);
        EXPECT_FALSE(m_mapping.m_bDeclined);
        EXPECT_TRUE(fs::exists(Project() / c.file)) << c.file;
        // Unlike CreateNewName alone, a creation that succeeds also writes the number it used back
        // to the counter.
        EXPECT_EQ(Option("EOGenerateName", c.counterKey), m_mapping.m_strNewNumber);
        EXPECT_EQ(std::stoi(Option("EOGenerateName", c.counterKey)), std::stoi(c.counter) + 1);
    }
    EXPECT_TRUE(fs::is_directory(NodeFolder("PUMP7")));
    // The last node row set the counter back to 4, so it ends at 5 although 42 was given out
    // before: the next number follows what the file says, not the highest number used.
    EXPECT_EQ(Option("EOGenerateName", "LastNodeNumber"), "5");
    EXPECT_TRUE(LibraryBoxes().empty());
}

// Without the Generate options the name is cleaned and cut to 8 characters, with no room kept for
// digits: "Feed Pump 12" gives Feed_Pum. The description "Descr" is ignored until
// NameFromAspectDescription is set.
TEST_F(ObjectCreateTest, NamesWithoutNumbersComeFromTheEONameOrTheDescription) {
    ASSERT_TRUE(Create("Feed Pump 12", 1, "Descr"));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "Feed_Pum");
    EXPECT_TRUE(fs::exists(Project() / "nodes/Feed_Pum/Feed_Pum.ini"));
    SetOption("EOOptions", "NameFromAspectDescription", "1");
    ASSERT_TRUE(Create("EO", 2, "ci.main"));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "ci_main");
    EXPECT_EQ(Option("EOGenerateName", "LastNodeNumber"), "<none>");
}

TEST_F(ObjectCreateTest, RefusalByTheUserInVarnelIsDeclinedAndFailureIsFalse) {
    SetOption("EOOptions", "GenerateNodeName", "1");
    SetOption("EOGenerateName", "LastNodeNumber", "4");
    m_environment.Set("EOVRN_VARNEL_REFUSE", "CreateNode");
    // A refusal counts as handled, hence TRUE, and the caller must look at m_bDeclined to learn
    // that nothing was made. The counter stays at 4, so the number 5 is not used up.
    EXPECT_TRUE(Create("PUMP", 1));
    EXPECT_TRUE(m_mapping.m_bDeclined);
    EXPECT_EQ(Option("EOGenerateName", "LastNodeNumber"), "4");
    EXPECT_FALSE(fs::exists(NodeFolder("PUMP5")));

    m_environment.Unset("EOVRN_VARNEL_REFUSE");
    m_environment.Set("EOVRN_VARNEL_FAIL", "CreateNode");
    EXPECT_FALSE(Create("PUMP", 1));
    // The flag was TRUE after the call before, so each creation has to clear it; otherwise this
    // failure would look like a refusal.
    EXPECT_FALSE(m_mapping.m_bDeclined);
    EXPECT_EQ(Option("EOGenerateName", "LastNodeNumber"), "4");

    // The next creation is not taken for declined.
    m_environment.Unset("EOVRN_VARNEL_FAIL");
    EXPECT_TRUE(Create("PUMP", 1));
    EXPECT_FALSE(m_mapping.m_bDeclined);
    // Neither the refusal nor the failure moved the counter, so the third try still gets 4 + 1 =
    // 5.
    EXPECT_EQ(m_mapping.m_strNewObjectName, "PUMP5");
    EXPECT_TRUE(LibraryBoxes().empty());
}

// The map is searched after Varnel has made the object, which is why a refused name can leave a
// Varnel object behind. Names are compared without regard to case: the record pump7 blocks PUMP7.
TEST_F(ObjectCreateTest, NameThatIsMappedAlreadyIsRefused) {
    SetOption("EOOptions", "GenerateNodeName", "1");
    SetOption("EOOptions", "GenerateCIName", "1");
    SetOption("EOGenerateName", "LastNodeNumber", "6");
    SetOption("EOGenerateName", "LastCINumber", "6");
    AddMapRecord(1, 3, "pump7"); // its Varnel node is gone; the aspect is still bound
    AddMapRecord(2, 0, "CI7");   // a type record binds no aspect
    const std::size_t records = m_mapping.m_MapList.size();

    EXPECT_FALSE(Create("PUMP", 1));
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{25});
    EXPECT_TRUE(fs::exists(NodeFolder("PUMP7"))); // Varnel's object stays
    EXPECT_EQ(m_mapping.m_MapList.size(), records);

    // The record CI7 has instance number 0 and so does not block the name, while pump7 with
    // instance number 3 did.
    EXPECT_TRUE(Create("CI", 2));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "CI7");

    AddMapRecord(2, 4, "CI7");
    // Setting the counter back makes the next name CI7 again. With the files of the first CI7
    // removed as well, Varnel can make it once more, and the refusal comes from the record with
    // instance number 4.
    SetOption("EOGenerateName", "LastCINumber", "6");
    fs::remove(Project() / "nodes/pr_ci/cidata/CI7.ini");
    fs::remove(Project() / "nodes/pr_ci/cidata/CI7.odb");
    fs::remove(Project() / "nodes/pr_ci/cidata/CI7.CIS");
    EXPECT_FALSE(Create("CI", 2));
    // ShownIds gathers the errors of the whole test, so the 25 of the node is still in front.
    // Nodes and circuits report a mapped name under different numbers, 25 and 28.
    EXPECT_EQ(ShownIds(), (std::vector<unsigned>{25, 28}));
}

// A type circuit may be shared, so a mapped name leads to a question instead of a plain refusal.
// Yes gives a reference and TRUE; no gives FALSE and error 29. The row with yes has to come first,
// because ShownIds keeps the errors of earlier rows.
TEST_F(ObjectCreateTest, TypeCircuitThatIsMappedAlreadyMayBeReferenced) {
    AddMapRecord(3, 5, "TC1");
    const struct {
        int answer;
        BOOL result;
        std::vector<unsigned> errors;
    } cases[] = {{IDYES, TRUE, {}}, {IDNO, FALSE, {29}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &cases[0]));
        // Removes the TC1 that the row before made, so that both rows start without one in Varnel.
        fs::remove_all(Project() / "nodes/pr_tc");
        // The boxes pile up over the rows; the count taken before the call is the index of the
        // first box that this call shows.
        const std::size_t before = LibraryBoxes().size();
        m_boxes.Answer(c.answer);
        EXPECT_EQ(Create("TC1", 3), c.result);
        const auto question = LibraryBoxes().at(before);
        EXPECT_EQ(question.text, "Do you want to create a  reference to type circuit TC1 ?");
        EXPECT_EQ(question.type & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(ShownIds(), c.errors);
    }
}

// The last extension decides where a file goes: AAX and TIX to pcdata, BAX, TBX and CFX to DBDATA.
// So f.AAX.bak is left out, and so is n2.CIS, although its name matches the node's.
TEST_F(ObjectCreateTest, ImportCopiesTheNodesDataFilesWhateverTheirCase) {
    const fs::path data = m_folder / "data";
    for (const char* file :
         {"a.aax", "B.TIX", "c.Bax", "d.tbx", "E.CFX", "other.txt", "f.AAX.bak", "n2.CIS"}) {
        WriteFile(data / file, file);
    }
    // With ATTR_NAME set, the object is called N2 and the host's name EO plays no part.
    m_attributes[ATTR_NAME] = "N2";
    m_attributes[ATTR_NET_NODE] = "3,12";
    m_attributes[ATTR_OPTION15] = "o15";
    m_attributes[ATTR_DATA4] = data.string();
    ASSERT_TRUE(Create("EO", 1));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "N2");
    const fs::path node = NodeFolder("N2");
    EXPECT_EQ(ReadIni(ValuesSection(), "NetNode", (node / "N2.ini").string()), "3,12");
    EXPECT_EQ(ReadIni(ValuesSection(), "Option15", (node / "N2.ini").string()), "o15");
    for (const char* file :
         {"pcdata/a.aax", "pcdata/B.TIX", "DBDATA/c.Bax", "DBDATA/d.tbx", "DBDATA/E.CFX"}) {
        EXPECT_TRUE(fs::exists(node / file)) << file;
    }
    for (const char* file : {"other.txt", "f.AAX.bak", "n2.CIS"}) {
        EXPECT_FALSE(fs::exists(node / "pcdata" / file)) << file;
        EXPECT_FALSE(fs::exists(node / "DBDATA" / file)) << file;
    }
    // An import overwrites what is there.
    WriteFile(data / "a.aax", "new");
    // With the node's folder gone, Varnel can make N2 a second time, and the text "new" must then
    // come from the changed file in the data folder.
    fs::remove_all(node);
    ASSERT_TRUE(Create("EO", 1));
    std::ifstream copied(node / "pcdata/a.aax");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(LibraryBoxes().empty());
}

// For a circuit the import looks for one file, the object's name with the extension CIS, and puts
// it into cidata. Comparing the text shows that the file there is the one from the data folder.
TEST_F(ObjectCreateTest, ImportCopiesACircuitsFileWhenThereIsOne) {
    const fs::path data = m_folder / "data";
    WriteFile(data / "C1.CIS", "source");
    m_attributes[ATTR_DATA4] = data.string();
    m_attributes[ATTR_NAME] = "C1";
    m_attributes[ATTR_NODE_TYPE] = "TypeX";
    ASSERT_TRUE(Create("EO", 2));
    EXPECT_EQ(
        ReadIni(ValuesSection(), "NodeType", (Project() / "nodes/pr_ci/cidata/C1.ini").string()),
        "TypeX");
    std::ifstream copied(Project() / "nodes/pr_ci/cidata/C1.CIS");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "source");

    m_attributes[ATTR_NAME] = "C2"; // no C2.CIS in the data folder
    // A missing CIS file is no error: the circuit is made without it. The single 26 at the end of
    // the test confirms that C2 and T1 showed no error.
    EXPECT_TRUE(Create("EO", 2));
    m_attributes[ATTR_NAME] = "T1";
    EXPECT_TRUE(Create("EO", 3));

    // A failed import names the kind.
    m_environment.Set("EOVRN_VARNEL_FAIL", "ImportCircuit");
    m_attributes[ATTR_NAME] = "C3";
    EXPECT_FALSE(Create("EO", 2));
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{26});
}

// The name is checked on both import ways: an empty ATTR_DATA5 takes the plain import, "EXPORT"
// the re-import. Both kinds of slash, the dot names and a drive colon are refused, each with
// exactly one box.
TEST_F(ObjectCreateTest, NamesAndFoldersThatLeadOutOfTheProjectAreRefused) {
    const fs::path data = m_folder / "data";
    fs::create_directories(data);
    m_attributes[ATTR_DATA4] = data.string();
    for (const char* name : {"..", ".", "..\\..\\x", "a/b", "a\\b", "c:x"}) {
        for (const char* data5 : {"", "EXPORT"}) {
            m_attributes[ATTR_NAME] = name;
            m_attributes[ATTR_DATA5] = data5;
            const std::size_t shown = LibraryBoxes().size();
            EXPECT_FALSE(Create("EO", 1)) << name;
            // ASSERT stops the test here, because without a new box back() would give the box of
            // an earlier name.
            ASSERT_EQ(LibraryBoxes().size(), shown + 1) << name;
            EXPECT_EQ(LibraryBoxes().back().title, "Orvani - LPS #00228");
            EXPECT_EQ(LibraryBoxes().back().text,
                      "The object name \"" + std::string(name) +
                          "\" is not allowed: it would lead out of the project folder. The "
                          "object was not created.");
        }
    }
    EXPECT_FALSE(fs::exists(m_environmentFolder + "/product.ini")); // no re-import began
    EXPECT_EQ(Option("EOOptions", "BulkData"), "<none>");

    // A data folder that is not there.
    m_attributes[ATTR_NAME] = "N1";
    m_attributes[ATTR_DATA5] = "";
    m_attributes[ATTR_DATA4] = (m_folder / "missing");
    // The name is allowed now, so the data folder is what fails. It is checked early enough that
    // no node N1 is left in the project.
    EXPECT_FALSE(Create("EO", 1));
    EXPECT_EQ(ShownIds().back(), 230u);
    EXPECT_FALSE(fs::exists(NodeFolder("N1")));

#ifndef _WIN32 // a Windows file name cannot hold a backslash: there it is a path
    // A data file whose name holds a separator of the library's paths.
    m_attributes[ATTR_DATA4] = data.string();
    // Outside Windows the backslash is an ordinary character, so this makes one file inside data.
    // Its extension makes it a candidate for copying, and its name is then refused with error 229.
    WriteFile(data / "..\\..\\evil.AAX", "x");
    EXPECT_FALSE(Create("EO", 1));
    EXPECT_EQ(ShownIds().back(), 229u);
    EXPECT_FALSE(fs::exists(NodeFolder("N1")));
    EXPECT_FALSE(fs::exists(Project() / "nodes/evil.AAX"));
    EXPECT_FALSE(fs::exists(Project() / "evil.AAX"));
    // Looks at the whole nodes folder, so that a stray file or folder under some other name would
    // be noticed too.
    for (const auto& entry : fs::directory_iterator(Project() / "nodes")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "pr_ci" || name == "pr_tc") << name;
    }
#endif
}

// ATTR_DATA4 names the object inside the help project, as root, project and object joined by
// backslashes. The object is copied from there into P, and the root is added to the list in
// product.ini: one root before, so the new one becomes Root2 and NumOfRoots goes to 2.
TEST_F(ObjectCreateTest, ReimportCopiesFromTheHelpProjectAndListsItsRoot) {
    const std::string exportRoot = m_folder / "Export";
    ProjectAdmin& admin = m_mapping.m_IProjectAdmin;
    ASSERT_TRUE(admin.CreateProject("EOVRN", exportRoot));
    ASSERT_TRUE(admin.CreateNode("EOVRN", exportRoot, "N1"));
    ASSERT_TRUE(admin.CreateTypeCircuit("EOVRN", exportRoot, "T1"));
    const std::string productIni = m_environmentFolder + "/product.ini";
    ASSERT_TRUE(WritePrivateProfileStringA("Project Roots", "NumOfRoots", "1", productIni.c_str()));
    ASSERT_TRUE(
        WritePrivateProfileStringA("Project Roots", "Root1", "c:\\other", productIni.c_str()));

    m_attributes[ATTR_NAME] = "N1";
    m_attributes[ATTR_DATA4] = exportRoot + "\\EOVRN\\N1";
    m_attributes[ATTR_DATA5] = "EXPORT";
    ASSERT_TRUE(Create("EO", 1));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "N1");
    EXPECT_TRUE(fs::exists(NodeFolder("N1") + "/N1.ini"));
    EXPECT_EQ(ReadIni("Project Roots", "NumOfRoots", productIni), "2");
    std::string lowered = exportRoot;
    // The root is stored in lower case, so the expected value is lowered too. The cast matters
    // because tolower is undefined for negative values, which a plain char may hold.
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ReadIni("Project Roots", "Root2", productIni), lowered);
    // BulkData ends at 0 after a re-import that went well; the failed ones at the end of this test
    // leave it at 1.
    EXPECT_EQ(Option("EOOptions", "BulkData"), "0");

    // The root is listed now, in whatever case; a type circuit that is mapped
    // already is shared without a question.
    m_attributes[ATTR_NAME] = "T1";
    m_attributes[ATTR_DATA4] = exportRoot + "\\EOVRN\\T1";
    // In an interactive create this record would lead to the question about a reference; a
    // re-import shares the type circuit silently.
    AddMapRecord(3, 7, "T1");
    ASSERT_TRUE(Create("EO", 3));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "T1");
    EXPECT_EQ(ReadIni("Project Roots", "NumOfRoots", productIni), "2");
    // Copied once already: the copy fails, which is no failure for a type circuit.
    ASSERT_TRUE(Create("EO", 3));
    EXPECT_TRUE(LibraryBoxes().empty());

    // A node that cannot be copied back, and a type circuit that is neither copied
    // nor in the project, so no shared one.
    const struct {
        const char* name;
        int type;
        const char* kind;
    } missing[] = {{"N9", 1, "node"}, {"T9", 3, "type circuit"}};
    // T9 differs from the repeated T1: its copy fails as well, but P has no T9 to share, so the
    // failure counts. The message names the source project as eovrn, in lower case.
    for (const auto& c : missing) {
        SCOPED_TRACE(c.name);
        m_attributes[ATTR_NAME] = c.name;
        m_attributes[ATTR_DATA4] = exportRoot + "\\EOVRN\\" + c.name;
        const std::size_t shown = LibraryBoxes().size();
        EXPECT_FALSE(Create("EO", c.type));
        ASSERT_EQ(LibraryBoxes().size(), shown + 1);
        EXPECT_EQ(LibraryBoxes().back().text,
                  "Cannot copy object between project \"eovrn\" and \"P\". Probably " +
                      std::string(c.kind) + " with name \"" + c.name + "\" already exists.");
        EXPECT_EQ(Option("EOOptions", "BulkData"), "1");
    }
}

// The help project exists, so the re-import gets as far as the roots list. First there is no
// product.ini and the count cannot be read, error 211; then the count says 2 but just Root1 is
// there, error 212 for Root2.
TEST_F(ObjectCreateTest, ReimportStopsWhenTheRootsListCannotBeRead) {
    ASSERT_TRUE(m_mapping.m_IProjectAdmin.CreateProject("EOVRN", m_folder / "Export"));
    m_attributes[ATTR_NAME] = "N1";
    m_attributes[ATTR_DATA4] = m_folder / "Export\\EOVRN\\N1";
    m_attributes[ATTR_DATA5] = "EXPORT";
    const std::string productIni = m_environmentFolder + "/product.ini";
    EXPECT_FALSE(Create("EO", 1));
    ASSERT_TRUE(WritePrivateProfileStringA("Project Roots", "NumOfRoots", "2", productIni.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("Project Roots", "Root1", "c:\\a", productIni.c_str()));
    EXPECT_FALSE(Create("EO", 1));
    EXPECT_EQ(ShownIds(), (std::vector<unsigned>{211, 212}));
    EXPECT_EQ(LibraryBoxes()[1].text, "Cannot read Project Root \"Root2\" from file Product.ini.");
    EXPECT_FALSE(fs::exists(NodeFolder("N1")));
}

TEST_F(ObjectCreateTest, ReimportWithoutAnExportsHelpProjectIsRefusedBeforeAnythingIsWritten) {
    const std::string productIni = m_environmentFolder + "/product.ini";
    ASSERT_TRUE(WritePrivateProfileStringA("Project Roots", "NumOfRoots", "1", productIni.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("Project Roots", "Root1", "c:\\a", productIni.c_str()));
    // Taken after the roots are written, so that the comparison in the loop shows whether a
    // refused re-import touched the list.
    const std::string productBefore = ReadText(productIni);
    m_attributes[ATTR_NAME] = "N1";
    m_attributes[ATTR_DATA5] = "EXPORT";
    // The last entry has the form that a re-import accepts and fails just because the help project
    // is not there yet. It has to stay last: the create after the loop uses the ATTR_DATA4 that it
    // leaves behind.
    for (const std::string& data4 :
         {std::string("x\\y"), std::string("N1"), std::string(), m_folder / "Export/EOVRN/N1",
          m_folder / "Export\\EOVRN\\N1"}) {
        SCOPED_TRACE(data4);
        m_attributes[ATTR_DATA4] = data4;
        const std::size_t shown = LibraryBoxes().size();
        EXPECT_FALSE(Create("EO", 1));
        ASSERT_EQ(LibraryBoxes().size(), shown + 1);
        EXPECT_EQ(LibraryBoxes().back().text, "The folder \"" + data4 +
                                                  "\" with the data files of object \"N1\" does "
                                                  "not exist. The object was not created.");
        EXPECT_EQ(ReadText(productIni), productBefore);
        EXPECT_EQ(Option("EOOptions", "BulkData"), "<none>");
        EXPECT_FALSE(fs::exists(NodeFolder("N1")));
    }
    // With the help project there, the same line goes in.
    const std::string exportRoot = m_folder / "Export";
    ASSERT_TRUE(m_mapping.m_IProjectAdmin.CreateProject("EOVRN", exportRoot));
    ASSERT_TRUE(m_mapping.m_IProjectAdmin.CreateNode("EOVRN", exportRoot, "N1"));
    EXPECT_TRUE(Create("EO", 1));
    EXPECT_EQ(ReadIni("Project Roots", "NumOfRoots", productIni), "2");
}

// ATTR_NODE_NAME goes through the same name check for all three kinds, and the message quotes the
// node's name, not the object's. Empty and "0" pass, and so does NODE1, although the test never
// makes a node of that name.
TEST_F(ObjectCreateTest, ANodeToInsertInThatWouldLeadOutOfTheProjectIsRefused) {
    const struct {
        const char* nodeName;
        bool accepted;
    } cases[] = {{"..\\..\\..\\x", false}, {"..", false}, {"a/b", false},  {"c:x", false},
                 {"0", true},                  {"", true},    {"NODE1", true}};
    // Gives each create a name of its own, EO1 to EO21 over 7 names and 3 types, so that no
    // accepted row fails on an object made by an earlier one.
    int made = 0;
    for (const auto& c : cases) {
        for (int type = 1; type <= 3; ++type) {
            SCOPED_TRACE(std::string(c.nodeName) + " type " + std::to_string(type));
            m_attributes[ATTR_NODE_NAME] = c.nodeName;
            const std::string eoName = "EO" + std::to_string(++made);
            EXPECT_EQ(Create(eoName, type), c.accepted ? TRUE : FALSE);
            if (!c.accepted) {
                EXPECT_EQ(LibraryBoxes().back().text,
                          "The object name \"" + std::string(c.nodeName) +
                              "\" is not allowed: it would lead out of the project folder. The "
                              "object was not created.");
                // ObjectIniFilePath gives the place where the object's file would stand for this
                // type, so its absence shows that the refusal left no object.
                EXPECT_FALSE(platform::FileExists(ObjectIniFilePath(m_root, "P", type, eoName)));
            }
        }
    }
}

// Type 0 stands for the project itself: the new object's name is the project's, and the host's
// name EO is not used.
TEST_F(ObjectCreateTest, ProjectAspectsAndTypeNumbers) {
    // The project of the fixture exists: nothing is made, its names are taken.
    ASSERT_TRUE(m_mapping.VRNICreate("P", m_root, "EO", 0, "", &m_attributes));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "P");
    EXPECT_EQ(m_mapping.m_strProject, "P");
    EXPECT_EQ(m_mapping.m_strProjectRoot, m_root);

    // Q does not exist yet, so here Varnel makes the project, with its ini file in a folder of the
    // same name below the root.
    ASSERT_TRUE(m_mapping.VRNICreate("Q", m_root, "EO", 0, "", &m_attributes));
    EXPECT_TRUE(fs::exists(fs::path(m_root) / "Q/Q.INI"));
    EXPECT_EQ(m_mapping.m_strNewObjectName, "Q");

    // A project follows the same rule as a node: a refusal gives TRUE with m_bDeclined, a failure
    // gives FALSE, and the library shows no box for either.
    m_environment.Set("EOVRN_VARNEL_REFUSE", "CreateProject");
    EXPECT_TRUE(m_mapping.VRNICreate("R", m_root, "EO", 0, "", &m_attributes));
    EXPECT_TRUE(m_mapping.m_bDeclined);
    m_environment.Set("EOVRN_VARNEL_FAIL", "CreateProject");
    m_environment.Unset("EOVRN_VARNEL_REFUSE");
    EXPECT_FALSE(m_mapping.VRNICreate("R", m_root, "EO", 0, "", &m_attributes));
    EXPECT_TRUE(LibraryBoxes().empty());

    // An empty project name or root gives FALSE without a box, so the caller learns of it from the
    // return value alone. A type above 3 is reported with error 30.
    EXPECT_FALSE(m_mapping.VRNICreate("", m_root, "EO", 1, "", &m_attributes));
    EXPECT_FALSE(m_mapping.VRNICreate("P", "", "EO", 1, "", &m_attributes));
    EXPECT_TRUE(LibraryBoxes().empty());
    EXPECT_FALSE(Create("EO", 4));
    EXPECT_EQ(ShownIds(), std::vector<unsigned>{30});
    EXPECT_EQ(LibraryBoxes()[0].text, "VRN aspect type is not valid ( VRNNR= \"4\" ).");
}

} // namespace
