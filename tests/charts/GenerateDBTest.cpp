// Generate DB against a fake function-chart tool and a real host database: the DB
// type circuit instances of a DB section made in its parent node's chart and
// recorded, or inserted into its own chart; the summaries, a series, and the bad
// input that must leave the map as it was and no lock behind.
#include "charts/QdlAutomation.h"
#include "common/Log.h"
#include "mapping/MapFileLocks.h"
#include "support/ChartHostFixture.h"
#include "support/TextFiles.h"

#include <algorithm>
#include <functional>

namespace {

using Q = QdlAutomation;

class GenerateDBTest : public ChartHostFixture {
protected:
    GenerateDBTest() {
        WriteText(m_environmentFolder + "/vrn.ini", "[SetVrnMessage]\nPrintLogfile=1\n");
        m_node = HostAspect(m_nodeType, "A1");
        m_section = HostAspect(m_dbsType, "A1.DB", "DB1", "Data");
        m_elements = {HostAspect(m_dbeType, "A1.DB.E1", "K1", "Temp"),
                      HostAspect(m_dbeType, "A1.DB.E2", "K2", "(Press)"),
                      HostAspect(m_dbeType, "A1.DB.E3", "K3", "Flow")};
        WriteSectionMap();
        // One reference symbol per DB type circuit: the element's customer name.
        m_tool->contextSymbols = {{"NAME_REF", "$$REF.Customer ID.Name"}};
        WriteVersion(CircuitIni("DB1"), "5.0/1");
        WriteOdb(m_root + "/P/nodes/pr_ci/cidata/DB1.odb");
    }

    // The section and its elements, not placed anywhere yet; the elements' type
    // circuits are TE1 to TE3.
    void WriteSectionMap(bool withSecondElement = true) {
        std::vector<Placed> records = {{NCS, 1, 0, "Node Aspect", "0", "0", "0"},
                                       {NCS, 1, m_node, "N1", "0", "0", "0"},
                                       {DBS, 2, m_section, "DB1", "0", "0", "0"}};
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            if (i != 1 || withSecondElement) {
                records.push_back(
                    {DBE, 3, m_elements[i], "TE" + std::to_string(i + 1), "0", "0", "0"});
            }
        }
        WriteMap(records);
    }
    std::vector<std::string> Places() const {
        std::vector<std::string> places;
        for (const LONG id : m_elements) {
            places.push_back(PlaceOnDisk(id));
        }
        places.push_back(PlaceOnDisk(m_section));
        return places;
    }
    // As the dispatcher runs it: with the parameter log open.
    BOOL GenerateDB(const std::string& view = "NODE_FUNCTION_CHART", int count = 0,
                    const std::string& node = "0", const std::string& instance = "0") {
        m_parent.clear();
        ReadLogSwitch();
        m.m_nLogOpened = OpenLogFile();
        const BOOL result = m.VRNIGenerateDB(count, "P", m_root, m_section, "DB1", 2, view, node,
                                             "0", instance, "", "DBS.Aspect", &m_parent, "DB1");
        CloseLogFile();
        return result;
    }
    std::string Log() const { return ReadText(m_folder / "parqdl.log"); }

    LONG m_node = 0;
    LONG m_section = 0;
    std::vector<LONG> m_elements;
    std::string m_parent;
};

// Three elements: three blocks numbered 1 to 3 in the log, four records placed in N1
// (the elements, then the section), and a symbol that the tool refuses marks its
// element "-OK" and is offered for inspection. Generated again, the old instances
// go first.
TEST_F(GenerateDBTest, TheElementsAreMadeInTheNodeChartAndRecorded) {
    const struct {
        const char* row;
        std::vector<bool> symbolAnswers;
        std::vector<int> answers;
        std::vector<std::string> stored; // the "is stored" line of each element
        std::vector<std::string> shown;
    } rows[] = {
        {"every symbol set",
         {},
         {IDYES},
         {"+OK", "+OK", "+OK"},
         {"#00176", "Generate DB performed  successfully."}},
        {"the second element's symbol refused",
         {true, false, true},
         {IDYES, IDOK, IDNO}, // generate, the refused symbol, no inspection
         {"+OK", "-OK", "+OK"},
         {"#00176", "#00169", "#00181"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        WriteSectionMap();
        platform::DeleteFile(m_folder / "parqdl.log");
        m_tool->answerSeries[Q::idSetOneSymbolValue] = row.symbolAnswers;
        m_tool->calls.clear();
        m_boxes.ForgetShown();
        for (const int answer : row.answers) {
            m_boxes.Answer(answer);
        }

        EXPECT_EQ(GenerateDB(), TRUE);
        EXPECT_EQ(Shown(), row.shown);
        EXPECT_EQ(m_parent, "N1");
        EXPECT_EQ(Places(), (std::vector<std::string>{"N1 0 K1_Temp", "N1 0 K2_Press",
                                                      "N1 0 K3_Flow", "N1 0 DB1_Data"}));
        EXPECT_EQ(m_tool->arguments[Q::idBuildSymbolContext][0], "TE3");
        EXPECT_EQ(m_tool->arguments[Q::idBuildSymbolContext][1], "DBTC");
        const std::string context = m_tool->arguments[Q::idSetOneSymbolValue].at(0);
        EXPECT_EQ(m_tool->arguments[Q::idSetOneSymbolValue],
                  (std::vector<std::string>{context, "NAME", "K3"}));
        EXPECT_EQ(m_tool->arguments[Q::idCreateElement][0], context);
        EXPECT_EQ(m_tool->arguments[Q::idCreateElement][3], "K3_Flow");
        EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation);
        EXPECT_FALSE(platform::FileExists(m.m_szLockFileName));

        const std::string log = Log();
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(Holds(log, "\n    Type Circuit Name = TE" + std::to_string(n) + " "));
            EXPECT_TRUE(Holds(log, "\n      TC No = " + std::to_string(n) + "   is stored  " +
                                       row.stored[static_cast<std::size_t>(n - 1)] + " \n\n"))
                << log;
        }
        for (const char* line : {"  Command = Generate DB", "    Instance Name = K1_Temp \n\n",
                                 "\n        SaveODB for DB Section is OK\n\n",
                                 "    Target Aspect Type = Node Control Software\n\n"}) {
            EXPECT_TRUE(Holds(log, line)) << line << "\n" << log;
        }
    }

    // Generated again, the instances of the first run leave the chart first, by the
    // names recorded for them.
    m_tool->calls.clear();
    m_boxes.Answer({IDYES});
    EXPECT_EQ(GenerateDB("NODE_FUNCTION_CHART", 0, "N1", "DB1_Data"), TRUE);
    EXPECT_EQ(std::count(m_tool->calls.begin(), m_tool->calls.end(), Q::idDeleteInstance), 3);
    EXPECT_EQ(std::count(m_tool->calls.begin(), m_tool->calls.end(), Q::idCreateElement), 3);
    EXPECT_EQ(Places().back(), "N1 0 DB1_Data");
    EXPECT_TRUE(Holds(Log(), "  Command = See above"));
}

// An element the tool could not make, and the user goes on: the others are made and
// recorded, the refused one keeps no placement, and the summary offers the problem.
TEST_F(GenerateDBTest, AnElementTheToolRefusedIsNotRecorded) {
    m_tool->answerSeries[Q::idCreateElement] = {true, false, true};
    m_boxes.Answer({IDYES, IDYES, IDNO}); // generate, go on after the refusal, no inspection
    EXPECT_EQ(GenerateDB(), TRUE);
    EXPECT_EQ(Shown().back(), "#00181");
    EXPECT_EQ(Places(),
              (std::vector<std::string>{"N1 0 K1_Temp", "0 0 0", "N1 0 K3_Flow", "N1 0 DB1_Data"}));
    EXPECT_FALSE(platform::FileExists(m.m_szLockFileName));
}

// Bad input and a tool that fails: the messages, the map as it was, no lock left
// behind and the tool's connection ended.
TEST_F(GenerateDBTest, BadInputLeavesTheMapAsItWas) {
    const struct {
        const char* row;
        std::function<void()> prepare;
        std::vector<std::string> shown; // after the question
        bool toolUsed;
        bool otherClientsLock = false;
    } rows[] = {
        {"a section without a parent node",
         [this] { m.designations[m_node] = "B9"; },
         {"#00192", "#00172"},
         false},
        {"an element without a type circuit",
         [this] { WriteSectionMap(false); },
         {"#00102", "#00093", "#00172"},
         true},
        {"a chart the tool cannot save",
         [this] { m_tool->answers[Q::idSaveODB] = false; },
         {"#00067", "#00093", "#00172"},
         true},
        {"the tool failing in the middle, and the user stops",
         [this] {
             m_tool->answerSeries[Q::idCreateElement] = {true, false};
             m_tool->errorReason = "disk full";
         },
         {"DB type circuit with instance name \" K2_Press\"  cannot be inserted.\nReason: \"disk "
          "full\"\nDo you want to continue?",
          "#00093", "#00172"},
         true},
        {"the map kept by another client",
         [this] {
             mapfile::CreateLockFile(m.m_szLockFileName);
             m_boxes.Answer({IDYES, IDNO}); // no retry
         },
         {"", "#00125", "#00093", "#00172"},
         true,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        WriteSectionMap();
        m.designations[m_node] = "A1";
        m_tool->answers.clear();
        m_tool->answerSeries.clear();
        m_tool->errorReason.clear();
        m_tool->calls.clear();
        m_boxes.ForgetShown();
        if (row.prepare) {
            row.prepare();
        }
        EXPECT_EQ(GenerateDB(), FALSE);
        std::vector<std::string> shown = Shown();
        for (std::string& text : shown) { // the retry questions, by their place only
            if (Holds(text, "Do you want to retry?")) {
                text.clear();
            }
        }
        std::vector<std::string> expected = row.shown;
        expected.insert(expected.begin(), "#00176");
        EXPECT_EQ(shown, expected);
        std::vector<std::string> places = Places();
        std::replace(places.begin(), places.end(), std::string("<no record>"),
                     std::string("0 0 0"));
        EXPECT_EQ(places, std::vector<std::string>(4, "0 0 0"));
        EXPECT_EQ(m_parent, "");
        EXPECT_EQ(!m_tool->calls.empty(), row.toolUsed);
        if (row.toolUsed) {
            EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation) << "the tool's lock is given back";
        }
        EXPECT_EQ(platform::FileExists(m.m_szLockFileName), row.otherClientsLock);
        EXPECT_FALSE(m.m_bHoldsMapLock);
        platform::DeleteFile(m.m_szLockFileName);
    }
}

// In its own chart: the DB type circuits inserted, the symbols set by the type-circuit
// loop, and code generated only when nothing is left to inspect.
TEST_F(GenerateDBTest, InItsOwnChartCodeIsGeneratedOnlyWithoutProblems) {
    const struct {
        const char* row;
        std::vector<bool> createAnswers;
        std::vector<int> answers;
        const char* summary;
        bool codeGenerated;
    } rows[] = {
        {"every element inserted", {}, {IDYES}, "Generate DB performed  successfully.", true},
        {"an element not inserted",
         {true, false, true},
         {IDYES, IDYES, IDOK, IDNO},
         "#00080",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        m_tool->calls.clear();
        m_tool->answerSeries[Q::idCreateElement] = row.createAnswers;
        m_boxes.ForgetShown();
        for (const int answer : row.answers) {
            m_boxes.Answer(answer);
        }
        EXPECT_EQ(GenerateDB("FUNCTION_CHART"), TRUE);
        EXPECT_EQ(m_tool->calls[1], Q::idInitializeTarget);
        EXPECT_EQ(std::count(m_tool->calls.begin(), m_tool->calls.end(), Q::idCreateElement), 3);
        EXPECT_EQ(m_tool->arguments[Q::idCreateElement][1], "TE3");
        EXPECT_EQ(m_tool->arguments[Q::idCreateElement][2], "DBTC");
        EXPECT_EQ(m_tool.Called(Q::idGenerateCode), row.codeGenerated);
        EXPECT_EQ(m_tool->calls.back(), Q::idExitAutomation);
        EXPECT_EQ(Shown().back(), row.summary);
        EXPECT_EQ(Places().back(), "0 0 0") << "the own chart records nothing";
    }
}

// A series is asked once; No ends it at once, as done.
TEST_F(GenerateDBTest, ASeriesIsAskedOnceAndNoEndsIt) {
    m_boxes.Answer(IDNO);
    EXPECT_EQ(GenerateDB("NODE_FUNCTION_CHART", 3), TRUE);
    EXPECT_EQ(m.m_nMultiDone, 3);
    EXPECT_TRUE(m_tool->calls.empty());

    m.m_bMultiConfirmed = FALSE;
    m.m_nMultiDone = 0;
    m_boxes.ForgetShown();
    EXPECT_EQ(GenerateDB("NODE_FUNCTION_CHART", 2), TRUE);
    EXPECT_EQ(GenerateDB("NODE_FUNCTION_CHART", 2), TRUE);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"#00208", "Generate DB performed  successfully."}));
}

} // namespace
