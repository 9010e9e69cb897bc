// The Varnel administration server, loaded through the registration file and
// driven through the library's ProjectAdmin client.
#include "clients/ProjectAdmin.h"
#include "common/StringTable.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"
#include "support/VarnelRegistration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, so a search in it finds nothing.
std::string Text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a temporary folder, an empty set of recorded boxes and a server client, with
// project P already made under m_root. Tests can therefore create objects in P at once, and reach
// its files through Project().
class VarnelServerTest : public ::testing::Test {
protected:
    VarnelServerTest() {
        // The environment is set up before the server is registered and created, so that both
        // happen with the temporary folder in place. The two variables that make calls fail are
        // cleared, because values inherited from the caller would break every test.
        m_environment.Set("TESSARENV", m_folder.Path());
        m_environment.Unset("EOVRN_VARNEL_REFUSE");
        m_environment.Unset("EOVRN_VARNEL_FAIL");
        EXPECT_NE(std::getenv("EOVRN_BIN_DIR"), nullptr);
        EXPECT_TRUE(RegisterVarnel());
        EXPECT_TRUE(m_admin.CreateDispatch("VRN32.ProjectAdmin.4.1/0"));
        EXPECT_TRUE(m_admin.CreateProject("P", m_root));
    }

    fs::path Project(const std::string& name = "P") const { return fs::path(m_root) / name; }

    // The order of the members matters. m_root is built from m_folder, so the folder has to come
    // first; and since members are destroyed in reverse, the client goes before the environment is
    // restored and the folder is the last to go.
    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    RecordingBoxes m_boxes;
    std::string m_root = m_folder / "root";
    ProjectAdmin m_admin;
};

TEST_F(VarnelServerTest, CreatesProjectsNodesCircuitsAndTypeCircuitsOnDisk) {
    EXPECT_TRUE(fs::exists(Project() / "P.INI"));
    EXPECT_NE(Text(fs::path(m_root) / "Projroot.ini").find("P="), std::string::npos);

    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
    EXPECT_EQ(m_admin.LastObjectName(), "N1");
    EXPECT_EQ(m_admin.LastError(), 0);
    ASSERT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));
    EXPECT_EQ(m_admin.LastObjectName(), "C1");
    ASSERT_TRUE(m_admin.CreateTypeCircuit("P", m_root, "T1"));

    // A node has a folder of its own under nodes, while circuits share pr_ci/cidata and type
    // circuits share pr_tc/tcdata. For those, only the file names keep the objects apart.
    for (const char* file :
         {"nodes/N1/N1.ini", "nodes/N1/N1.ODB", "nodes/N1/pcdata", "nodes/N1/DBDATA",
          "nodes/pr_ci/cidata/C1.ini", "nodes/pr_ci/cidata/C1.odb", "nodes/pr_ci/cidata/C1.CIS",
          "nodes/pr_tc/tcdata/T1.ini", "nodes/pr_tc/tcdata/T1.TCS"}) {
        EXPECT_TRUE(fs::exists(Project() / file)) << file;
    }
    const std::string ini = Text(Project() / "nodes/N1/N1.ini");
    // The section the library reads the object's values from.
    EXPECT_NE(ini.find("[" + std::string(eovrn::FindStringResource(2114)) + "]"),
              std::string::npos);
    EXPECT_NE(ini.find("QDLVersion=4.6/0"), std::string::npos);
    // No address was given, so this is the default; ImportsKeepEveryAttributeValue shows the same
    // entry built from imported values.
    EXPECT_NE(ini.find("Address=1,1,1"), std::string::npos);

    // Making what is there already fails, and names no object.
    EXPECT_FALSE(m_admin.CreateNode("P", m_root, "n1"));
    // Values below -1 are failures of the call itself; -1 is what a refusal through
    // EOVRN_VARNEL_REFUSE gives. The name "n1" collides with N1, so case does not make a name new.
    EXPECT_LT(m_admin.LastError(), -1);
    EXPECT_EQ(m_admin.LastObjectName(), "");
    EXPECT_FALSE(m_admin.CreateCircuit("Q", m_root, "C1")); // no such project
    EXPECT_LT(m_admin.LastError(), -1);
}

TEST_F(VarnelServerTest, ATypeCircuitThatExistsIsSharedAsItIs) {
    // The fields are name, version, type and comment, as the .ini checks of the import test show.
    // Index 3, changed further down, is thus the comment.
    ProjectAdmin::CircuitImportValues values{"T1", "4.6/2", "TypeX", "first"};
    ASSERT_TRUE(m_admin.ImportTypeCircuit("P", m_root, values));
    // The whole file is kept for comparison, so any change made by the later create or import
    // would show, not just a changed comment.
    const std::string before = Text(Project() / "nodes/pr_tc/tcdata/T1.ini");

    EXPECT_TRUE(m_admin.CreateTypeCircuit("P", m_root, "T1"));
    EXPECT_EQ(m_admin.LastError(), 0);
    EXPECT_EQ(m_admin.LastObjectName(), "T1");
    values[3] = "second";
    EXPECT_TRUE(m_admin.ImportTypeCircuit("P", m_root, values));
    EXPECT_EQ(m_admin.LastObjectName(), "T1");
    EXPECT_EQ(Text(Project() / "nodes/pr_tc/tcdata/T1.ini"), before); // not overwritten

    // Circuits are one per aspect; a type circuit still needs its project.
    EXPECT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));
    EXPECT_FALSE(m_admin.CreateCircuit("P", m_root, "C1"));
    EXPECT_FALSE(m_admin.CreateTypeCircuit("Q", m_root, "T1"));
    EXPECT_FALSE(m_admin.CreateTypeCircuit("P", m_root, "../T1"));
}

TEST_F(VarnelServerTest, ImportsKeepEveryAttributeValue) {
    // These are the first eight values: name, net node, bus station, remote node entry, position,
    // version, type and comment. The fifteen options follow from index 8, so Option1 is element 8
    // and Option15 is element 22.
    ProjectAdmin::NodeImportValues node{
        "N2", "3,12", "7", "R1", "Pos", "4.6/2", "RK 820 with SW ZT19-MOR63* 4.0", "a comment"};
    for (int i = 0; i < 15; ++i) {
        node[static_cast<std::size_t>(8 + i)] = "o" + std::to_string(i + 1);
    }
    ASSERT_TRUE(m_admin.ImportNode("P", m_root, node));
    EXPECT_EQ(m_admin.LastObjectName(), "N2");
    const std::string ini = Text(Project() / "nodes/N2/N2.ini");
    // Two entries are derived from the input. The address joins net node and station: "3,12" and
    // "7" give "3,12,7". The type is divided after the '*', and the rest, " 4.0", is written in
    // quotes that keep its leading blank.
    for (const char* line :
         {"NetNode=3,12", "BusStation=7", "RNetRNode=R1", "Position=Pos", "QDLVersion=4.6/2",
          "NodeType=RK 820 with SW ZT19-MOR63*", "NodeTypeVers=\" 4.0\"", "Comment=a comment",
          "Address=3,12,7", "Option1=o1", "Option15=o15"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
    }

    ProjectAdmin::CircuitImportValues circuit{"C2", "", "TypeX", "c"};
    ASSERT_TRUE(m_admin.ImportCircuit("P", m_root, circuit));
    // The same name can be used twice, since circuits and type circuits lie in different folders.
    ASSERT_TRUE(m_admin.ImportTypeCircuit("P", m_root, circuit));
    const std::string circuitIni = Text(Project() / "nodes/pr_ci/cidata/C2.ini");
    EXPECT_NE(circuitIni.find("QDLVersion=4.6/0"), std::string::npos); // none given: default
    EXPECT_NE(circuitIni.find("NodeType=TypeX"), std::string::npos);
    EXPECT_TRUE(fs::exists(Project() / "nodes/pr_tc/tcdata/C2.TCS"));
}

TEST_F(VarnelServerTest, CopiesBetweenProjectsAndRootsUnderNewNames) {
    const std::string otherRoot = m_folder / "other";
    ASSERT_TRUE(m_admin.CreateProject("EOVRN", otherRoot));
    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the copy reads it.
    std::ofstream(Project() / "nodes/N1/pcdata/A.AAX") << "data";
    ASSERT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));

    ASSERT_TRUE(m_admin.CopyObject("P", m_root, "N1", "EOVRN", otherRoot, "N9", 1, 1));
    EXPECT_EQ(m_admin.LastCopyName(), "N9");
    const fs::path node = fs::path(otherRoot) / "EOVRN/nodes/N9";
    // Files named after the node take the new name, N1.ini becoming N9.ini, while A.AAX inside
    // pcdata keeps its own name and content.
    EXPECT_TRUE(fs::exists(node / "N9.ini"));
    EXPECT_TRUE(fs::exists(node / "N9.ODB"));
    EXPECT_EQ(Text(node / "pcdata/A.AAX"), "data");

    ASSERT_TRUE(m_admin.CopyObject("P", m_root, "C1", "P", m_root, "C2", 2, 1));
    EXPECT_TRUE(fs::exists(Project() / "nodes/pr_ci/cidata/C2.odb"));
    EXPECT_TRUE(fs::exists(Project() / "nodes/pr_ci/cidata/C2.CIS"));

    // A copy onto an object that exists fails and names nothing; the target stays.
    EXPECT_FALSE(m_admin.CopyObject("P", m_root, "C1", "P", m_root, "C2", 2, 1));
    EXPECT_LT(m_admin.LastError(), -1);
    EXPECT_EQ(m_admin.LastCopyName(), "");
    // The source C7 does not exist, and the failed copy must not leave a half-made C8 behind.
    EXPECT_FALSE(m_admin.CopyObject("P", m_root, "C7", "P", m_root, "C8", 2, 1));
    EXPECT_FALSE(fs::exists(Project() / "nodes/pr_ci/cidata/C8.ini"));

    // Without a source the object of the target project is attached.
    EXPECT_TRUE(m_admin.CopyObject("", "", "", "P", m_root, "C2", 2, 0));
    EXPECT_EQ(m_admin.LastCopyName(), "C2");
    // An empty name with kind 0 attaches the project itself. C5 in the next call fails because
    // there is no such circuit to attach.
    EXPECT_TRUE(m_admin.CopyObject("", "", "", "P", m_root, "", 0, 0));
    EXPECT_FALSE(m_admin.CopyObject("", "", "", "P", m_root, "C5", 2, 0));
}

TEST_F(VarnelServerTest, DeletesObjectsAndProjects) {
    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
    ASSERT_TRUE(m_admin.CreateTypeCircuit("P", m_root, "T1"));
    // The last argument is the kind of object: 1 for a node, 2 for a circuit, 3 for a type
    // circuit. It decides where the name is looked for.
    EXPECT_TRUE(m_admin.DeleteObject("P", m_root, "N1", 1));
    EXPECT_FALSE(fs::exists(Project() / "nodes/N1"));
    EXPECT_TRUE(m_admin.DeleteObject("P", m_root, "T1", 3));
    EXPECT_FALSE(fs::exists(Project() / "nodes/pr_tc/tcdata/T1.ini"));
    EXPECT_FALSE(m_admin.DeleteObject("P", m_root, "T1", 3));
    EXPECT_LT(m_admin.LastError(), -1);
    // A project cannot be removed as an object of kind 0; DeleteCA below removes its folder and
    // its entry in Projroot.ini.
    EXPECT_FALSE(m_admin.DeleteObject("P", m_root, "P", 0));

    EXPECT_TRUE(m_admin.DeleteCA("P", m_root));
    EXPECT_FALSE(fs::exists(Project()));
    EXPECT_EQ(Text(fs::path(m_root) / "Projroot.ini").find("P="), std::string::npos);
    // A project folder that arrives from elsewhere is taken in again.
    fs::create_directories(Project("Q"));
    EXPECT_TRUE(m_admin.AddAdministrationData("Q", m_root, "", 0));
    EXPECT_NE(Text(fs::path(m_root) / "Projroot.ini").find("Q="), std::string::npos);
    EXPECT_FALSE(m_admin.AddAdministrationData("Gone", m_root, "", 0));
}

TEST_F(VarnelServerTest, RefusesAndFailsOnRequest) {
    // The list allows blanks after commas and ignores case: "createnode" applies to CreateNode.
    m_environment.Set("EOVRN_VARNEL_REFUSE", "LockUnlock, createnode");
    m_environment.Set("EOVRN_VARNEL_FAIL", "CopyObject");
    EXPECT_FALSE(m_admin.CreateNode("P", m_root, "N1"));
    // The two variables lead to different results. A refused call reports exactly -1, a failed one
    // a value below -1, and in neither case may files appear.
    EXPECT_EQ(m_admin.LastError(), -1);
    EXPECT_FALSE(fs::exists(Project() / "nodes/N1"));
    // CreateCircuit is in neither list, so it must work as usual and also set the error back to 0.
    ASSERT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));
    EXPECT_EQ(m_admin.LastError(), 0);
    EXPECT_FALSE(m_admin.CopyObject("P", m_root, "C1", "P", m_root, "C2", 2, 1));
    EXPECT_LT(m_admin.LastError(), -1);
    EXPECT_FALSE(fs::exists(Project() / "nodes/pr_ci/cidata/C2.ini"));
}

TEST_F(VarnelServerTest, NamesThatLeaveTheProjectTreeAreRefused) {
    // The names cover the empty name, the folder itself and its parent, both path separators, a
    // drive letter and a wildcard. The error below -1 shows that the server rejected the node name
    // as a failure of the call.
    for (const char* name : {"", ".", "..", "..\\x", "a/b", "a\\b", "c:x", "N*"}) {
        EXPECT_FALSE(m_admin.CreateNode("P", m_root, name)) << name;
        EXPECT_LT(m_admin.LastError(), -1) << name;
        EXPECT_FALSE(m_admin.CreateProject(name, m_root)) << name;
        EXPECT_FALSE(m_admin.CopyObject("P", m_root, "N1", "P", m_root, name, 1, 1)) << name;
    }
    EXPECT_FALSE(fs::exists(fs::path(m_root) / "x"));
}

TEST_F(VarnelServerTest, ViewsListsAndFilesAreReportedInBoxes) {
    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N2"));
    ASSERT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));
    const std::string log = m_folder / "parqdl.log";
    WriteText(log, "line one\nline two\n");

    EXPECT_TRUE(m_admin.OpenSummaryForm("P", m_root, "N1", 1));
    EXPECT_TRUE(m_admin.OpenFunctionChart("P", m_root, "C1", 2));
    EXPECT_TRUE(m_admin.PrintList("P", m_root, 1));
    EXPECT_TRUE(m_admin.ShowFile(log));
    std::string nodes;
    std::string circuits;
    // Both out strings receive names joined by commas, nodes in the first and circuits in the
    // second.
    EXPECT_TRUE(m_admin.UpdateQdlData("P", m_root, nodes, circuits));
    EXPECT_EQ(nodes, "N1,N2");
    EXPECT_EQ(circuits, "C1");
    const auto& shown = m_boxes.Shown();
    // Each of the five calls above shows one box, UpdateQdlData included; the box of that last
    // call is counted but its text is not compared.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].title, "Varnel");
    EXPECT_EQ(shown[0].text, "Summary form of node N1 of project P");
    EXPECT_EQ(shown[1].text, "Function chart of circuit C1 of project P");
    EXPECT_EQ(shown[2].text, "Printed the node list of project P:\nN1\nN2");
    EXPECT_EQ(shown[3].title, "Varnel Editor - " + log);
    EXPECT_EQ(shown[3].text, "line one\nline two\n");

    // What is not there is not shown.
    EXPECT_FALSE(m_admin.OpenSourceText("P", m_root, "C9", 2));
    EXPECT_FALSE(m_admin.OpenFunctionChart("P", m_root, "C1", 1)); // C1 is no node
    // Kind 1 printed the node list above; 4 is not a kind that can be listed.
    EXPECT_FALSE(m_admin.PrintList("P", m_root, 4));
    EXPECT_FALSE(m_admin.ShowFile(m_folder / "missing.log"));
    EXPECT_LT(m_admin.LastError(), -1);
    // Each failure is told in a box of the tool's own.
    ASSERT_EQ(m_boxes.Shown().size(), 9u);
    // The first five boxes came from the successful calls, so the four failures are boxes 5 to 8.
    for (std::size_t i = 5; i < 9; ++i) {
        EXPECT_EQ(m_boxes.Shown()[i].title, "Varnel");
        EXPECT_EQ(m_boxes.Shown()[i].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    }
}

TEST_F(VarnelServerTest, OptionsLocksAndNodeOperationsChangeTheFiles) {
    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
    // Options come from the environment as name=value pairs separated by commas, and each pair
    // ends up in the project's P.INI.
    m_environment.Set("EOVRN_VARNEL_OPTIONS", "GenerateNodeName=1,BulkData=0");
    EXPECT_TRUE(m_admin.SetOptions("P", m_root));
    const std::string options = Text(Project() / "P.INI");
    EXPECT_NE(options.find("GenerateNodeName=1"), std::string::npos);
    EXPECT_NE(options.find("BulkData=0"), std::string::npos);

    // The call is a toggle: made twice with the same arguments, it first writes Locked=1 and then
    // Locked=0. A caller that needs a certain state must therefore know the current one. Kind 0,
    // the project, cannot be locked.
    EXPECT_TRUE(m_admin.LockUnlock("P", m_root, "N1", 1));
    EXPECT_NE(Text(Project() / "nodes/N1/N1.ini").find("Locked=1"), std::string::npos);
    EXPECT_TRUE(m_admin.LockUnlock("P", m_root, "N1", 1));
    EXPECT_NE(Text(Project() / "nodes/N1/N1.ini").find("Locked=0"), std::string::npos);
    EXPECT_FALSE(m_admin.LockUnlock("P", m_root, "N1", 0));

    EXPECT_TRUE(m_admin.Convert("P", m_root, "N1"));
    EXPECT_NE(Text(Project() / "nodes/N1/N1.ini").find("VRNVersion=4.1/0"), std::string::npos);
    EXPECT_TRUE(m_admin.Split("P", m_root, "N1"));
    // There is no node N7, so the operation has to fail, unlike Convert and Split on the existing
    // N1.
    EXPECT_FALSE(m_admin.Extract("P", m_root, "N7"));
}

TEST_F(VarnelServerTest, KeepsTheNodeListAsNodesAreMadeCopiedAndDeleted) {
    const fs::path nodeList = Project() / "nodes.dat";
    EXPECT_TRUE(fs::exists(nodeList));
    EXPECT_EQ(ReadText(nodeList.string()), "") << "a new project starts an empty list";

    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "N1"));
    ASSERT_TRUE(m_admin.CreateNode("P", m_root, "pump2"));
    ASSERT_TRUE(m_admin.CreateCircuit("P", m_root, "C1"));
    ASSERT_TRUE(m_admin.CopyObject("P", m_root, "N1", "P", m_root, "N3", 1, 1));
    // The list keeps the order in which nodes were made, not the alphabet, and stores names in
    // capitals, so "pump2" appears as PUMP2. The circuit C1 is not in it. Every line, the last
    // included, ends with CR and LF.
    EXPECT_EQ(ReadText(nodeList.string()), "N1\r\nPUMP2\r\nN3\r\n");

    // A node that cannot be made, or is not there to delete, leaves the list alone.
    EXPECT_FALSE(m_admin.CreateNode("P", m_root, "n1"));
    EXPECT_FALSE(m_admin.DeleteObject("P", m_root, "N7", 1));
    EXPECT_TRUE(m_admin.DeleteObject("P", m_root, "C1", 2));
    EXPECT_EQ(ReadText(nodeList.string()), "N1\r\nPUMP2\r\nN3\r\n");

    // The name is matched without regard to case: "Pump2" removes the line PUMP2, and the other
    // lines keep their order.
    EXPECT_TRUE(m_admin.DeleteObject("P", m_root, "Pump2", 1));
    EXPECT_EQ(ReadText(nodeList.string()), "N1\r\nN3\r\n");

    // A copy into another project goes into that project's list; a project made
    // without a list (by an older Varnel) gets one with its first new node, and a
    // line that names the node already is not doubled.
    const std::string otherRoot = m_folder / "other";
    ASSERT_TRUE(m_admin.CreateProject("Q", otherRoot));
    const fs::path otherList = fs::path(otherRoot) / "Q/nodes.dat";
    // The list names N9 before such a node exists, and with a bare LF. After the copy to "n9"
    // there must still be a single line, now ending in CR and LF.
    WriteText(otherList.string(), "N9\n");
    ASSERT_TRUE(m_admin.CopyObject("P", m_root, "N3", "Q", otherRoot, "n9", 1, 1));
    EXPECT_EQ(ReadText(otherList.string()), "N9\r\n");
    fs::remove(otherList);
    ASSERT_TRUE(m_admin.CreateNode("Q", otherRoot, "N4"));
    // The new list names only N4, although node N9 is still on disk: a missing list is started
    // again from the node being made, not rebuilt from the folders.
    EXPECT_EQ(ReadText(otherList.string()), "N4\r\n");
    // The work in Q must not have touched the list of P.
    EXPECT_EQ(ReadText(nodeList.string()), "N1\r\nN3\r\n");
}

} // namespace
