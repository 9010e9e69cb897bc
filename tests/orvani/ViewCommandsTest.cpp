// Open and Print from the host simulator, end to end through the library and the
// Varnel stand-in.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace {

class ViewCommands : public ::testing::Test {
protected:
    void SetUp() override {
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
        std::istringstream map(Orvani({"map", "show"}).out);
        std::string typeId;
        for (std::string line; std::getline(map, line);) {
            std::vector<std::string> fields;
            std::istringstream record(line);
            for (std::string field; std::getline(record, field, '\t');) {
                fields.push_back(field);
            }
            if (fields.size() < 4) {
                continue;
            }
            if (fields[3] == typeName && fields[2] == "0") {
                typeId = fields[0];
            } else if (!typeId.empty() && fields[0] == typeId) {
                return {typeId, fields[2], fields[3]};
            }
        }
        ADD_FAILURE() << "no aspect of " << typeName;
        return {"0", "0", ""};
    }

    OrvaniResult Call(const char* export_, const std::vector<std::string>& aspect,
                      const std::string& view) {
        std::filesystem::remove(transcript);
        return Orvani({"call", export_, "ASPTYPEID:=" + aspect[0], "ASPINSTID:=" + aspect[1],
                       "VIEWNAME=" + view});
    }

    // The titles of the boxes the library showed in the last call, less the tools' own.
    std::vector<std::string> LibraryBoxes() const {
        std::vector<std::string> titles;
        for (const auto& box : TranscriptLines(transcript)) {
            const std::string title = box["title"];
            if (title.rfind("Orvani - LPS", 0) == 0) {
                titles.push_back(title);
            }
        }
        return titles;
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    std::string transcript = scratch / "boxes.jsonl";
};

TEST_F(ViewCommands, ViewsOpenedAndListsPrintedByTheVarnelTool) {
    const auto project = Aspect("Conf.Aspect");
    const auto node = Aspect("Node Aspect");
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
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]["title"], "Varnel");
        EXPECT_EQ(boxes[0]["text"], c.box);
        EXPECT_TRUE(LibraryBoxes().empty());
    }
}

TEST_F(ViewCommands, ViewsThatCannotBeShown) {
    const auto node = Aspect("Node Aspect");
    const auto circuit = Aspect("Circuit Aspect");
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

} // namespace
