// CircuitUsageListTest.cpp - the circuit usage list written from the mapping records
// and a real host database into CiStatus.txt, node by node in the order of the node
// list, and shown in the Varnel editor; the node lists and failures that still
// complete the list, and those that stop it.
#include "support/ChartSessionFixture.h"
#include "support/TextFiles.h"
#include "tarnway/HostFixture.h"

#include "common/ResourceIds.h"

namespace {

namespace fs = std::filesystem;

// The expected head, with <time> where List() puts the same mark. It ends in a line break and both
// entry builders below start with one, so a blank line stands between the head and the first
// entry, and between entries.
constexpr const char* kHead = "------------------------------------------------------------"
                              "\nProject Name         :  P"
                              "\nCreated              :  <time>"
                              "\n------------------------------------------------------------"
                              "\n---------------------  Circuit Usage List ------------------\n";

std::string NotLocated(const std::string& object, const std::string& description,
                       const std::string& circuit) {
    return "\nObject:                 " + object + "\nCircuitAspectDescr:     " + description +
           "\nCircuitFileNAme:        " + circuit + "\n";
}

// The first three lines are those of NotLocated, then come the node's object, description and name
// and the circuit's place in it. The arguments follow the order of the lines and all are strings,
// so a swapped pair compiles and shows only as a failed comparison.
std::string Located(const std::string& object, const std::string& description,
                    const std::string& circuit, const std::string& nodeObject,
                    const std::string& nodeDescription, const std::string& node,
                    const std::string& progItem) {
    return "\nObject:                 " + object + "\nCircuitAspectDescr:     " + description +
           "\nCircuitFileNAme:        " + circuit + "\nNode Object:            " + nodeObject +
           "\nNodeAspectDescr:        " + nodeDescription + "\nNodeFileNAme:           " + node +
           "\nPCProgItemDesign:       " + progItem + "\n";
}

class CircuitUsageListTest : public ChartSessionFixture {
protected:
    // m_host already exists here, created by its member initializer. The host is filled before
    // Connect, and Connect is checked with EXPECT because GoogleTest's fatal ASSERT macros return
    // from the function and cannot be used in a constructor.
    CircuitUsageListTest() {
        const TwLong project = m_host.AddProject("P1");
        m_host.AddUser("alice", "s3cret");
        m_circuitType = m_host.AddAspectType("EOVRN", "CIRCUIT", "Circuit", "Circuit");
        m_dbsType = m_host.AddAspectType("EOVRN", "DBSECTION", "DBSection", "DBSection");
        m_nodeType =
            m_host.AddAspectType("EOVRN", "NODE", "Node Control Software", "Node Control Software");
        const TwLong plant = m_host.AddObject(project, {"PLANT", "", "", ""});
        const TwLong pump = m_host.AddObject(project, {"K-PUMP", "pump", "", ""}, plant);
        // The customer id is stored under "=" and "A1", and of the aspects on the pump only
        // m_pumpCircuit carries that pair. So the circuit is listed as K-PUMP-A1, but the node
        // aspect on the same object as K-PUMP.
        m_host.AddCustomerId(pump, {"K-PUMP-A1", "pump at A1", "=", "A1"});
        const TwLong valve = m_host.AddObject(project, {"K-VALVE", "valve", "", ""}, plant);
        const TwLong belt = m_host.AddObject(project, {"K-BELT", "belt", "", ""}, plant);

        m_plantNode = m_host.AddAspect({m_nodeType, plant, "", "", "plant control"});
        m_pumpNode = m_host.AddAspect({m_nodeType, pump, "", "", "pump control"});
        m_pumpCircuit = m_host.AddAspect({m_circuitType, pump, "=", "A1", "pump circuit"});
        m_valveCircuit = m_host.AddAspect({m_circuitType, valve, "", "", "valve circuit"});
        m_beltCircuit = m_host.AddAspect({m_circuitType, belt, "", "", "belt circuit"});
        // A second circuit aspect on the belt, recorded outside a node, while m_beltCircuit is
        // recorded in NPLANT. K-BELT can thus appear in both parts of one list.
        m_spareCircuit = m_host.AddAspect({m_circuitType, belt, "", "", "spare circuit"});
        m_section = m_host.AddAspect({m_dbsType, belt, "", "", "belt section"});
        EXPECT_TRUE(m_mapping.m_Host.Connect(m_hostFile.str().c_str(), "P1", "alice", "s3cret",
                                             "EOVRN", "EOVRN"));
        // Instance id 0 marks records that stand for the version or a type, not for an aspect of
        // the host. The constructor adds them for each test, so a map without project records is
        // still not empty.
        AddRecord(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0");
        AddRecord(m_nodeType, 1, 0, "Node Aspect");
        AddRecord(m_circuitType, 2, 0, "Circuit Aspect");
        std::filesystem::create_directories(m_root + "/P");
    }
    // The connection ends while the database is still there: this body runs before m_host and
    // m_hostFile are destroyed, whereas m_mapping belongs to the base fixture and goes after them.
    ~CircuitUsageListTest() override { m_mapping.m_Host.Disconnect(); }

    void AddRecord(LONG typeId, LONG typeNo, LONG instId, const std::string& name,
                   const std::string& node = "0", const std::string& progItem = "0") {
        auto record = CMapParam::Unplaced(typeId, typeNo, instId, name);
        record->m_strNodeName = node;
        record->m_strPCProgItem = progItem;
        m_mapping.m_MapList.push_back(std::move(record));
    }
    // Two nodes, circuits in them, circuits nowhere, and records that are no circuits
    // of the list.
    void AddProjectRecords() {
        AddRecord(m_nodeType, 1, m_plantNode, "NPLANT");
        AddRecord(m_nodeType, 1, m_pumpNode, "NPump");
        // The circuit says npump, the node's record NPump and the node lists NPUMP; the tests
        // expect these to meet, with the record's spelling in the output.
        AddRecord(m_circuitType, 2, m_pumpCircuit, "CPUMP", "npump", "PC1");
        AddRecord(m_circuitType, 2, m_valveCircuit, "CVALVE", "0");
        AddRecord(m_circuitType, 2, m_beltCircuit, "CBELT", "NPLANT", "PC2.1");
        // A blank node name counts as no node, just as "0" does, so CSPARE is expected among the
        // circuits not located.
        AddRecord(m_circuitType, 2, m_spareCircuit, "CSPARE", " ");
        AddRecord(m_dbsType, 2, m_section, "SBELT", "NPLANT", "0"); // a DB section
        AddRecord(m_circuitType, 2, 99, "CGONE", "NOLIST", "PC9");  // a node not listed
    }
    void WriteNodeList(const std::string& text) const { WriteText(NodeListPath(), text); }
    std::string NodeListPath() const { return m_root + "/P/nodes.dat"; }
    std::string ListPath() const { return m_root + "/P/CiStatus.txt"; }
    // The same file as ListPath(), but with backslashes, as the program passes it to the editor
    // and puts it in messages. ListPath() is for the test's own file access.
    std::string ShownPath() const { return m_root + "\\P\\CiStatus.txt"; }

    BOOL Write() {
        return m_mapping.WriteCircuitUsageList("P", m_root, 3, "P", 0, "CIRCUIT_USAGE_LIST", "0",
                                               "0", "0", "Conf.Aspect");
    }
    // The list as written, its time of creation replaced by <time>.
    std::string List() const {
        std::string list = ReadText(ListPath());
        const std::string label = "\nCreated              :  ";
        const std::size_t at = list.find(label);
        // Without the label, or with fewer than 24 characters behind it, the text comes back
        // unchanged, so the comparison in the test fails and shows what was written.
        if (at == std::string::npos || list.size() < at + label.size() + 24) {
            return list;
        }
        const std::string time = list.substr(at + label.size(), 24);
        // The time has the fixed layout of C's ctime, such as "Thu Jan  1 00:00:00 1970": 24
        // characters with colons at 13 and 16. Checking them catches a shifted time before it is
        // cut out.
        EXPECT_EQ(time.substr(13, 1) + time.substr(16, 1), "::") << time;
        return list.replace(at + label.size(), 24, "<time>");
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> paths;
        for (const auto& call : m_admin->calls) {
            EXPECT_EQ(call.id, 72) << "only ShowFile";
            paths.push_back(call.arguments.at(0));
        }
        return paths;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Shown()) {
            EXPECT_EQ(box.title.rfind("Orvani - LPS", 0), 0u) << box.title;
            texts.push_back(box.text);
        }
        return texts;
    }

    testhost::TempPath m_hostFile{".db"};
    // Initialized from m_hostFile, so it must stay declared after it; members are built in the
    // order of their declaration.
    tarnway::HostDatabase m_host = tarnway::HostDatabase::Create(m_hostFile.str());
    TwLong m_circuitType = 0, m_dbsType = 0, m_nodeType = 0;
    TwLong m_plantNode = 0, m_pumpNode = 0;
    TwLong m_pumpCircuit = 0, m_valveCircuit = 0, m_beltCircuit = 0, m_spareCircuit = 0;
    TwLong m_section = 0;
};

TEST_F(CircuitUsageListTest, ListsCircuitsNotLocatedThenNodeByNodeInTheNodeListsOrder) {
    AddProjectRecords();
    // Blank lines, a CR LF ending, a line no record names and a very long line add
    // nothing; a node name in lower case in the list names no node.
    WriteNodeList("NPUMP\r\n\r\nNOBODY\n" + std::string(5000, 'N') + "\nnplant\nNPLANT");

    EXPECT_TRUE(m_mapping.VRNIOpen("P", m_root, 3, "P", 0, "CIRCUIT_USAGE_LIST", "0", "0", "0",
                                   "Conf.Aspect"));
    // CVALVE and CSPARE come in map order. After them NPUMP precedes NPLANT because the node list
    // says so, although the map holds NPLANT first. SBELT and CGONE are absent, and the final
    // NPLANT counts although its line has no line break.
    EXPECT_EQ(List(), kHead + NotLocated("K-VALVE", "valve circuit", "CVALVE") +
                          NotLocated("K-BELT", "spare circuit", "CSPARE") +
                          Located("K-PUMP-A1", "pump circuit", "CPUMP", "K-PUMP", "pump control",
                                  "NPump", "PC1") +
                          Located("K-BELT", "belt circuit", "CBELT", "PLANT", "plant control",
                                  "NPLANT", "PC2.1"));
    EXPECT_EQ(Shown(), std::vector<std::string>{ShownPath()});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CircuitUsageListTest, AProjectWithoutCircuitsGetsTheHeadOnly) {
    WriteNodeList("N1\r\n");
    // The old text is longer than the head, so a list written over it without truncating would
    // leave dots behind the head.
    WriteText(ListPath(), "an older list that is replaced, and longer than the head alone" +
                              std::string(400, '.'));
    EXPECT_TRUE(Write());
    EXPECT_EQ(List(), kHead);
    EXPECT_EQ(Shown(), std::vector<std::string>{ShownPath()});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CircuitUsageListTest, NodeListsThatCannotBeReadStillCompleteTheList) {
    AddProjectRecords();
    const std::string notLocated = NotLocated("K-VALVE", "valve circuit", "CVALVE") +
                                   NotLocated("K-BELT", "spare circuit", "CSPARE");
    const std::string path = m_root + "\\P\\nodes.dat";

    // No node list: said once, the list has the circuits not located.
    EXPECT_TRUE(Write());
    EXPECT_EQ(List(), kHead + notLocated);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"File  " + path + " does not exist "});

    // A node list that cannot be opened.
    m_boxes.ForgetShown();
    // A directory of that name exists but cannot be opened as a file, which sets this case apart
    // from the missing list: two messages instead of one.
    fs::create_directories(NodeListPath());
    EXPECT_TRUE(Write());
    EXPECT_EQ(List(), kHead + notLocated);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{GFormatMessage(IDM_FILE_CANNOT_OPEN, path.c_str()),
                                                 "GetCircuitLocateInNode was not successfully"}));
    // ForgetShown cleared the boxes only; the editor calls of both runs are still recorded.
    EXPECT_EQ(Shown(), std::vector<std::string>(2, ShownPath()));
}

TEST_F(CircuitUsageListTest, AFailedListingIsSaidAndTheListGoesOn) {
    AddProjectRecords();
    // The host does not know the valve circuit; the map does not know the pump node.
    m_host.RemoveAspect(m_valveCircuit);
    m_mapping.m_MapList.remove_if([&](const auto& r) { return r->m_lAspInstId == m_pumpNode; });
    WriteNodeList("NPUMP\r\nNPLANT\r\n");

    EXPECT_TRUE(Write());
    // CSPARE is absent too: the failure on CVALVE, which comes earlier in the map, ends the
    // listing of circuits not located. NPUMP fails on its own, and NPLANT after it is still
    // listed.
    EXPECT_EQ(List(), kHead + Located("K-BELT", "belt circuit", "CBELT", "PLANT", "plant control",
                                      "NPLANT", "PC2.1"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           GLoadString(IDM_NO_ASPECT_DATA),
                           "GetCircuitNoLocate was not successfully",
                           "Cannot execute GetEobAspInstIDFromMap for NODE successfully",
                           "Can't find Node NPUMP  ",
                       }));
    EXPECT_EQ(Shown(), std::vector<std::string>{ShownPath()});
}

TEST_F(CircuitUsageListTest, WithoutTheHostsCircuitTypeNoCircuitIsListed) {
    AddProjectRecords();
    WriteNodeList("NOBODY\r\nNPLANT\r\n");
    // A host that has not registered Varnel's aspect types.
    testhost::TempPath otherFile(".db");
    tarnway::HostDatabase other = tarnway::HostDatabase::Create(otherFile.str());
    other.AddProject("P1");
    other.AddUser("alice", "s3cret");
    m_mapping.m_Host.Disconnect();
    ASSERT_TRUE(m_mapping.m_Host.Connect(otherFile.str().c_str(), "P1", "alice", "s3cret", "EOVRN",
                                         "EOVRN"));

    EXPECT_TRUE(Write());
    EXPECT_EQ(List(), kHead);
    // The node that no circuit names costs no question to the host.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           GLoadString(IDM_ASPECT_TYPE_ID_NOT_SELECTED),
                           "GetCircuitNoLocate was not successfully",
                           GLoadString(IDM_ASPECT_TYPE_ID_NOT_SELECTED),
                           "Can't find Node NPLANT  ",
                       }));
    // other and otherFile are destroyed when this body ends, before the fixture's destructor runs,
    // so the connection to them must end here. The destructor then calls Disconnect once more.
    m_mapping.m_Host.Disconnect();
}

TEST_F(CircuitUsageListTest, AListThatCannotBeMadeOrShownAnswersFalse) {
    // A directory in the list's place makes opening it for writing fail; the run stops there and
    // the editor is not called.
    fs::create_directories(ListPath());
    EXPECT_FALSE(Write());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Unable open file " + ShownPath() + ".dat "});
    EXPECT_TRUE(Shown().empty());

    m_boxes.ForgetShown();
    fs::remove(ListPath());
    WriteNodeList("");
    // The refused call 72 comes after the list is complete, so the file holds the head although
    // the answer is false. The empty node list is readable and adds no message.
    m_admin->answers[72] = false;
    EXPECT_FALSE(Write());
    EXPECT_EQ(List(), kHead);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Brennik Editor could not be started."});
}

} // namespace
