// The simple commands called from the host simulator in one session, end to end
// through the dispatcher, the workers and the Varnel stand-in: what Varnel did to
// the node, the project options, and the refusals for kinds a command does not take.
#include "platform/Profile.h"
#include "support/OrvaniRun.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A missing file, section or key reads as an empty string, because the default passed is empty, so
// a comparison with "1" or "Convert" fails there instead of stopping the test. A value keeps at
// most 255 characters, as the last place of the buffer goes to the terminating null.
std::string ReadIni(const fs::path& file, const char* section, const char* key) {
    std::array<char, 256> value{};
    GetPrivateProfileStringA(section, key, "", value.data(), static_cast<DWORD>(value.size()),
                             file.string().c_str());
    return value.data();
}

TEST(SimpleCommands, ReachTheVarnelServerThroughOrvaniCall) {
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    const std::string suite = scratch / "suite";
    UseScratchSuite(environment, scratch, suite);
    const auto orvani = [&](const std::vector<std::string>& args) {
        return RunOrvani(scratch, args);
    };
    ASSERT_EQ(orvani({"setup", suite}).exitCode, 0);
    ASSERT_EQ(orvani({"project", "create", "PLANT"}).exitCode, 0);
    std::string aspects[2];
    const char* types[2] = {"Node Control Software", "Circuit"};
    for (int i = 0; i < 2; ++i) {
        const char* object = i == 0 ? "PUMP" : "BELT";
        ASSERT_EQ(orvani({"host", "object", "add", object}).exitCode, 0);
        const auto added = LinesOf(orvani({"aspect", "add", object, types[i]}).out);
        ASSERT_FALSE(added.empty());
        // The command's last line of output is taken as the aspect's instance id; the check before
        // it keeps back() off an empty vector.
        aspects[i] = added.back();
    }
    // The type ids from the map's aspect-type records.
    std::string typeIds[3];
    // A record starts with the type id, up to the first tab. The names are searched with a tab on
    // both sides, so a longer name that merely contains one of them does not match. The slots 0, 1
    // and 2 become project, node and circuit below.
    for (const std::string& line : LinesOf(orvani({"map", "show", "--all"}).out)) {
        const std::string id = line.substr(0, line.find('\t'));
        for (const auto& [name, slot] :
             {std::pair{"\tConf.Aspect\t", 0}, std::pair{"\tNode Aspect\t", 1},
              std::pair{"\tCircuit Aspect\t", 2}}) {
            if (line.find(name) != std::string::npos) {
                typeIds[slot] = id;
            }
        }
    }
    const std::string pump = "ASPTYPEID:=" + typeIds[1] + " ASPINSTID:=" + aspects[0];
    const std::string belt = "ASPTYPEID:=" + typeIds[2] + " ASPINSTID:=" + aspects[1];
    const std::string project = "ASPTYPEID:=" + typeIds[0];
    // The order of the calls matters: the answers are compared by position further down, so a call
    // added or moved here needs the same change in the expected list.
    WriteText(scratch / "calls.txt",
              "EOVRNConvert " + pump + " VIEWNAME=Default\n" +         // TRUE
                  "EOVRNLockUnlock " + pump + " VIEWNAME=Default\n" +  // TRUE
                  "EOVRNConcatenate " + belt + " VIEWNAME=Default\n" + // FALSE: not a node
                  "EOVRNSplit " + belt + " VIEWNAME=Default\n" +       // FALSE, no message
                  "EOVRNLockUnlock " + belt + " VIEWNAME=Default\n" +  // TRUE
                  "EOVRNAttach " + pump + " VIEWNAME=Default\n" +      // TRUE
                  "EOVRNSetOptions " + project + "\n" +                // TRUE
                  "EOVRNUpdateQdlData " + project + " VIEWNAME=SUMMARY_FORM\n" + // TRUE
                  "EOVRNUpdateQdlData " + project + " VIEWNAME=Summary_Form\n"); // help
    environment.Set("EOVRN_VARNEL_OPTIONS", "GenerateNodeName=1");
    const auto run = orvani({"script", scratch / "calls.txt"});
    // Exit code 1 is expected although seven of the nine calls answer TRUE; the script still runs
    // to its end.
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    std::vector<std::string> results;
    for (const std::string& line : LinesOf(run.out)) {
        if (line == "TRUE" || line == "FALSE") {
            results.push_back(line);
        }
    }
    EXPECT_EQ(results, (std::vector<std::string>{"TRUE", "TRUE", "FALSE", "FALSE", "TRUE", "TRUE",
                                                 "TRUE", "TRUE", "TRUE"}));

    const fs::path plant = fs::path(suite) / "projects" / "PLANT";
    // Convert came first, and LockUnlock and Attach followed on the same node, yet LastOperation
    // still reads Convert.
    EXPECT_EQ(ReadIni(plant / "nodes/PUMP/PUMP.ini", "Administration", "LastOperation"), "Convert");
    EXPECT_EQ(ReadIni(plant / "nodes/PUMP/PUMP.ini", "Administration", "Locked"), "1");
    EXPECT_EQ(ReadIni(plant / "nodes/pr_ci/cidata/BELT.ini", "Administration", "Locked"), "1");
    EXPECT_EQ(ReadIni(plant / "PLANT.INI", "EOOptions", "GenerateNodeName"), "1");
    const std::string boxes = ReadText(scratch / "boxes.jsonl");
    // The transcript is searched as raw text, so neither the number nor the order of the boxes is
    // checked.
    EXPECT_NE(boxes.find("Aspect Type is not Node Control Software."), std::string::npos);
    EXPECT_NE(boxes.find("Quendal data of project PLANT updated."), std::string::npos);
}

} // namespace
