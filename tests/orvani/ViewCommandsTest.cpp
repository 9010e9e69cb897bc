// Open and Print from the host simulator, end to end through the library and the
// Varnel stand-in.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace {

// SetUp makes a project with one node aspect on PUMP and one circuit aspect on BELT. Tests fetch
// their ids with Aspect(), pass them to Call(), and then look at the answer on standard output,
// the exit code and the boxes in the transcript. LibraryBoxes() separates the library's own
// messages from the windows of the tools.
class ViewCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Failure and lock settings from the surrounding environment would change the outcome, so
        // they are cleared before the first command. The ASSERTs below matter too: a fatal failure
        // in SetUp keeps the test body from running on a half-built project.
        environment.Unset("EOVRN_QUENDAL_FAIL");
        environment.Unset("EOVRN_QUENDAL_LOCKED");
        environment.Set("ORVANI_SUITE", suite);
        environment.Set("EOVRN_UI_TRANSCRIPT", transcript);
        environment.Set("XDG_CONFIG_HOME", scratch / "config");
        environment.Unset("EOVRN_UI");
        environment.Unset("EOVRN_UI_ANSWERS");
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
        ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
        for (const auto& [object, type] :
             {std::pair{"PUMP", "Node Control Software"}, std::pair{"BELT", "Circuit"}}) {
            ASSERT_EQ(Orvani({"host", "object", "add", object}).exitCode, 0);
            const auto added = Orvani({"aspect", "add", object, type});
            ASSERT_EQ(added.exitCode, 0) << added.err;
        }
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }

    // The mapping record of the aspect type named `typeName` and the first instance
    // of it: {aspect type id, aspect instance id, object name}.
    std::vector<std::string> Aspect(const std::string& typeName) {
        std::vector<std::string> aspect =
            MappedAspect(Orvani({"map", "show", "--all"}).out, typeName);
        // A missing aspect fails the test but still gives three entries, so callers can index [0]
        // to [2] without a check of their own.
        if (aspect.empty()) {
            ADD_FAILURE() << "no aspect of " << typeName;
            return {"0", "0", ""};
        }
        return aspect;
    }

    OrvaniResult Call(const char* export_, const std::vector<std::string>& aspect,
                      const std::string& view) {
        // Without this, boxes of an earlier call could be counted with those of this one. Tests
        // that go through Orvani directly have to remove the transcript themselves where it
        // matters.
        std::filesystem::remove(transcript);
        return Orvani({"call", export_, "ASPTYPEID:=" + aspect[0], "ASPINSTID:=" + aspect[1],
                       "VIEWNAME=" + view});
    }

    // The titles of the boxes the library showed in the last call, less the tools' own.
    std::vector<std::string> LibraryBoxes() const {
        std::vector<std::string> titles;
        for (const auto& box : TranscriptLines(transcript)) {
            const std::string title = box["title"];
            // rfind with position 0 can match at the start only, so this is a prefix test: "Orvani
            // - LPS" and "Orvani - LPS #00020" pass, "Varnel" and "Quendal" do not.
            if (title.rfind("Orvani - LPS", 0) == 0) {
                titles.push_back(title);
            }
        }
        return titles;
    }

    // scratch has to stay ahead of suite and transcript, whose initialisers build their paths from
    // it.
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    std::string transcript = scratch / "boxes.jsonl";
};

TEST_F(ViewCommands, ViewsOpenedAndListsPrintedByTheVarnelTool) {
    const auto project = Aspect("Conf.Aspect");
    const auto node = Aspect("Node Aspect");
    // The expected text is a std::string because the node's name is known at run time only; the
    // project's views name just the project.
    const struct {
        const char* export_;
        std::vector<std::string> aspect;
        const char* view;
        std::string box;
    } cases[] = {
        {"EOVRNOpen", node, "SUMMARY_FORM",
         "Summary form of node " + node[2] + " of project PLANT"},
        {"EOVRNOpen", node, "ONLINE", "Online view of node " + node[2] + " of project PLANT"},
        {"EOVRNOpen", project, "NOTES_TEXT", "Project notes text of project PLANT"},
        {"EOVRNPrint", project, "NODE_LIST", "Printed the node list of project PLANT:\n" + node[2]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.export_) + " " + c.view);
        const auto run = Call(c.export_, c.aspect, c.view);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "TRUE\n");
        const auto boxes = TranscriptLines(transcript);
        // Stops the case before boxes[0] is read from an empty list, and shows that the tool put
        // up exactly one window.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]["title"], "Varnel");
        EXPECT_EQ(boxes[0]["text"], c.box);
        EXPECT_TRUE(LibraryBoxes().empty());
    }
}

TEST_F(ViewCommands, ViewsThatCannotBeShown) {
    const auto node = Aspect("Node Aspect");
    const auto circuit = Aspect("Circuit Aspect");
    // A message does not always mean a failed command: an unknown view ends with exit code 1,
    // while a circuit that sits in no node is reported with message #00044 and exit code 0.
    const struct {
        const char* export_;
        std::vector<std::string> aspect;
        const char* view;
        int exitCode;
        const char* title;
        const char* text;
    } cases[] = {
        {"EOVRNOpen", node, "FUNCTION_CHART", 1, "Orvani - LPS #00006",
         "View name  \"FUNCTION_CHART\" could not be found."},
        {"EOVRNOpen", circuit, "NODE_FUNCTION_CHART", 0, "Orvani - LPS #00044",
         "This Circuit aspect is not used in a node."},
        {"EOVRNPrint", circuit, "NODE_STRUCTURE_DOCUMENTS", 1, "Orvani - LPS #00006",
         "View name  \"NODE_STRUCTURE_DOCUMENTS\" could not be found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.export_) + " " + c.view);
        const auto run = Call(c.export_, c.aspect, c.view);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const auto boxes = TranscriptLines(transcript);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]["title"], c.title);
        EXPECT_EQ(boxes[0]["text"], c.text);
    }
}

// Places a circuit in the mapping file as the command that locates it will: the
// map goes to its text form and back.

TEST_F(ViewCommands, QuendalPrintsTheDocumentsOfANode) {
    const auto node = Aspect("Node Aspect");
    // Printed documents are looked up in this file of the suite, not in a box.
    const std::string printouts = suite + "/env/printouts.txt";
    auto run = Call("EOVRNPrint", node, "DOCUMENTS");
    EXPECT_EQ(run.out, "TRUE\n") << run.err;
    EXPECT_TRUE(LibraryBoxes().empty());
    EXPECT_NE(ReadText(printouts).find(node[2]), std::string::npos) << ReadText(printouts);

    // The library answers TRUE, as the host expects; nothing was printed: exit code 1.
    environment.Set("EOVRN_QUENDAL_LOCKED", "mira");
    run = Call("EOVRNPrint", node, "DOCUMENTS");
    EXPECT_EQ(run.out, "TRUE\n");
    EXPECT_EQ(run.exitCode, 1);
    // The answer TRUE hides that nothing was printed, so the reason is expected on standard error,
    // with the number of the message shown.
    EXPECT_TRUE(Holds(run.err, "did not do its work (message #00020)")) << run.err;
    EXPECT_EQ(LibraryBoxes(), std::vector<std::string>{"Orvani - LPS #00020"});
    environment.Unset("EOVRN_QUENDAL_LOCKED");

    // The value names the operation that is to fail. Unlike the lock, this failure reaches the
    // host as FALSE, with message #00008. It is unset again below, as the script run would fail
    // too.
    environment.Set("EOVRN_QUENDAL_FAIL", "PrintDocuments");
    run = Call("EOVRNPrint", node, "DOCUMENTS");
    EXPECT_EQ(run.out, "FALSE\n");
    EXPECT_EQ(LibraryBoxes(), std::vector<std::string>{"Orvani - LPS #00008"});
    environment.Unset("EOVRN_QUENDAL_FAIL");

    // With the node's chart open in the tool, the user prints from there.
    const std::string script = scratch / "print.txt";
    // Both lines are in one script so that the window is there when the print call comes. The
    // stream is a temporary, closed at the end of this statement, so the file is complete before
    // orvani reads it.
    std::ofstream(script) << "window Quendal - Node: PLANT/" << node[2] << "\n"
                          << "EOVRNPrint ASPTYPEID:=" << node[0] << " ASPINSTID:=" << node[1]
                          << " VIEWNAME=DOCUMENTS\n";
    std::filesystem::remove(transcript);
    run = Orvani({"script", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto boxes = TranscriptLines(transcript);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["text"], "QDL is started already. Please use File/Print of QDL.");
}

TEST_F(ViewCommands, ACircuitIsOpenedInTheChartOfItsNode) {
    const auto node = Aspect("Node Aspect");
    const auto circuit = Aspect("Circuit Aspect");
    // The circuit is put into the node's chart here and into the map by the next statement. While
    // it has no place in a node, the same call ends with message #00044.
    ASSERT_EQ(
        Orvani({"chart", "locate", node[2], circuit[2], "PC3.1", "--name", "K1_Belt"}).exitCode, 0);
    RecordCircuitPlace(scratch, suite + "/projects/PLANT/PLANT.txt", circuit[2], node[2], "PC3.1",
                       "K1_Belt");

    const auto run = Call("EOVRNOpen", circuit, "NODE_FUNCTION_CHART");
    EXPECT_EQ(run.out, "TRUE\n") << run.err;
    EXPECT_TRUE(LibraryBoxes().empty());
    // Other boxes may appear as well; one box of Quendal whose text names the circuit is enough.
    bool shown = false;
    for (const auto& box : TranscriptLines(transcript)) {
        shown = shown || (box["title"] == "Quendal" &&
                          box["text"].get<std::string>().find(circuit[2]) != std::string::npos);
    }
    EXPECT_TRUE(shown);

    // The node's own chart opens with the drop handler on its window.
    EXPECT_EQ(Call("EOVRNOpen", node, "NODE_FUNCTION_CHART").out, "TRUE\n");
    EXPECT_TRUE(LibraryBoxes().empty());
}

TEST_F(ViewCommands, TheCircuitUsageListIsWrittenAndShownInTheVarnelEditor) {
    const auto node = Aspect("Node Aspect");
    const auto circuit = Aspect("Circuit Aspect");
    const std::string list = suite + "/projects/PLANT/CiStatus.txt";

    // The first run comes before the circuit is placed, so its entry is checked for the circuit's
    // file name alone.
    auto run = Orvani({"usage-list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The path is expected twice, once with backslashes from the project folder on and once in the
    // form used on this machine.
    EXPECT_NE(run.out.find("EOVRNOpen (CIRCUIT_USAGE_LIST): TRUE\n"
                           "circuit usage list shown in the Varnel editor: " +
                           OrvaniPath(suite, {"projects"}) +
                           "\\PLANT\\CiStatus.txt\n"
                           "  on this machine: " +
                           OrvaniPath(suite, {"projects", "PLANT", "CiStatus.txt"}) + "\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(ReadText(list).find("\nCircuitFileNAme:        " + circuit[2] + "\n"),
              std::string::npos);
    EXPECT_TRUE(LibraryBoxes().empty());

    // Placed in the node, which the Varnel tool listed in nodes.dat when it made it.
    EXPECT_EQ(ReadText(suite + "/projects/PLANT/nodes.dat"), node[2] + "\r\n");
    // This adds the place to the map only, not to a chart, and that is enough for the list to name
    // the node.
    RecordCircuitPlace(scratch, suite + "/projects/PLANT/PLANT.txt", circuit[2], node[2], "PC3.1",
                       "K1_Belt");
    run = Orvani({"usage-list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The second run writes the list again, now with the node's lines after the circuit.
    // NodeAspectDescr stays blank because SetUp adds the aspect without a description.
    EXPECT_NE(ReadText(list).find("\nCircuitFileNAme:        " + circuit[2] +
                                  "\nNode Object:            PUMP"
                                  "\nNodeAspectDescr:        "
                                  "\nNodeFileNAme:           " +
                                  node[2] + "\nPCProgItemDesign:       PC3.1\n"),
              std::string::npos)
        << ReadText(list);

    // Without the node list the list still comes, with the message once.
    std::filesystem::remove(suite + "/projects/PLANT/nodes.dat");
    // The runs before this one went through Orvani, so the transcript is cleared here to count
    // just the message about the node list.
    std::filesystem::remove(transcript);
    run = Orvani({"usage-list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // This message has the plain title without a number, which LibraryBoxes() accepts as well.
    EXPECT_EQ(LibraryBoxes(), std::vector<std::string>{"Orvani - LPS"});
    EXPECT_NE(run.out.find("shown in the Varnel editor"), std::string::npos);

    // The editor cannot be started: FALSE, and nothing was shown.
    environment.Set("EOVRN_VARNEL_FAIL", "ShowFile");
    run = Orvani({"usage-list"});
    // Unset straight after the run, before the checks.
    environment.Unset("EOVRN_VARNEL_FAIL");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("EOVRNOpen (CIRCUIT_USAGE_LIST): FALSE\nno circuit usage list was "
                           "shown\n"),
              std::string::npos)
        << run.out;
}

} // namespace
