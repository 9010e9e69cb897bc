// `orvani project check [--repair]` end to end: a project whose map, node chart,
// Varnel tree and lock disagree in every way the check knows, listed with what the
// repair does; the repair mends what it can without losing data and leaves the rest
// listed.
#include "support/EndedProcess.h"
#include "support/OrvaniRun.h"

#include "mapping/LockFileForm.h"
#include "platform/File.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

class ProjectCheckCommands : public ::testing::Test {
protected:
    // Project PLANT: node PUMP, circuit MIXER placed in PUMP's chart at PC1 as K2_Mix
    // and recorded so; circuit BELT not placed anywhere.
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        std::vector<std::vector<std::string>> steps = PumpWithLocatedMixer(suite);
        steps.push_back({"host", "object", "add", "BELT", "--parent", "PUMP"});
        steps.push_back({"aspect", "add", "BELT", "Circuit"});
        for (const std::vector<std::string>& step : steps) {
            const auto run = RunOrvani(scratch, step);
            ASSERT_EQ(run.exitCode, 0) << step[0] << " " << run.out << run.err;
        }
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    fs::path project = fs::path(suite) / "projects" / "PLANT";
};

TEST_F(ProjectCheckCommands, EveryDisagreementIsListedAndTheRepairMendsWhatItCan) {
    const auto clean = RunOrvani(scratch, {"project", "check"});
    EXPECT_EQ(clean.exitCode, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "0 disagreement(s) found\n");

    // An instance no record knows, a record whose instance the chart lacks, a killed
    // writer's temporary file, a lock whose holder has ended, a circuit without record.
    ASSERT_EQ(RunOrvani(scratch, {"chart", "locate", "PUMP", "BELT", "PC7", "--name", "K9_Stray"})
                  .exitCode,
              0);
    RecordCircuitPlace(scratch, (project / "PLANT.txt").string(), "BELT", "PUMP", "PC2", "K1_Belt");
    WriteText((project / "PLANT.map.~0000000100000002").string(), "part of a map");
    mapfile::LockHolder gone = mapfile::ThisClient();
    gone.process = {EndedProcessId(), 0};
    WriteText((project / "PLANT.lck").string(), mapfile::LockFileText(gone));
    WriteText((project / "nodes" / "pr_ci" / "cidata" / "ORPHAN.ini").string(), "[Object]\n");

    const auto found = RunOrvani(scratch, {"project", "check"});
    EXPECT_EQ(found.exitCode, 1) << found.err;
    for (const char* line :
         {"stale lock: lock file ", "stale temporary file: temporary file ",
          "instance without record: instance (K9_Stray) of BELT in the chart of node PUMP",
          "    repair: the instance leaves the chart", "record without instance: record of aspect ",
          "    repair: the record is marked not inserted",
          "Varnel object without record: circuit ORPHAN of the Varnel project",
          "5 disagreement(s) found"}) {
        EXPECT_TRUE(Holds(found.out, line)) << line << "\n" << found.out;
    }

    const auto repaired = RunOrvani(scratch, {"project", "check", "--repair"});
    EXPECT_EQ(repaired.exitCode, 1) << repaired.out << repaired.err;
    for (const char* line :
         {"repaired: the stale lock file ", "repaired: the temporary file ",
          "repaired: instance (K9_Stray) left the chart of node PUMP", "is marked not inserted",
          "Varnel object without record: circuit ORPHAN", "1 disagreement(s) left"}) {
        EXPECT_TRUE(Holds(repaired.out, line)) << line << "\n" << repaired.out;
    }
    EXPECT_FALSE(fs::exists(project / "PLANT.lck"));
    const std::string chart = RunOrvani(scratch, {"chart", "show", "node", "PUMP"}).out;
    EXPECT_FALSE(Holds(chart, "K9_Stray")) << chart;
    EXPECT_TRUE(Holds(chart, "MIXER (K2_Mix)")) << chart;
    EXPECT_TRUE(Holds(RunOrvani(scratch, {"map", "show"}).out, "\tBELT\t0\t0\t0"));
    EXPECT_TRUE(Holds(RunOrvani(scratch, {"host", "aspects"}).out, "BELT\t\t\t\tNot Inserted"));

    // What is data stays for a person: once the circuit is gone, nothing is left.
    fs::remove(project / "nodes" / "pr_ci" / "cidata" / "ORPHAN.ini");
    EXPECT_EQ(RunOrvani(scratch, {"project", "check"}).exitCode, 0);
}

// The charts are the chart tool's: while a user of the tool holds its project lock,
// the repair leaves their instances as they are, says so, and mends them once the
// lock is given back.
TEST_F(ProjectCheckCommands, TheRepairLeavesChartsAloneWhileTheToolHoldsTheProject) {
    ASSERT_EQ(RunOrvani(scratch, {"chart", "locate", "PUMP", "BELT", "PC7", "--name", "K9_Stray"})
                  .exitCode,
              0);
    std::optional<platform::File> toolLock;
    toolLock.emplace((project / "quendal.lck").string(), platform::FileAccess::readWrite,
                     platform::FileShare::exclusive, platform::FileCreation::openAlways);
    WriteText((project / "quendal.usr").string(), "erika since noon\n");

    const auto held = RunOrvani(scratch, {"project", "check", "--repair"});
    EXPECT_EQ(held.exitCode, 1) << held.out << held.err;
    EXPECT_TRUE(Holds(held.out, "left alone: the charts' instances without records: the chart "
                                "tool's project lock is held by erika since noon"))
        << held.out;
    EXPECT_TRUE(Holds(RunOrvani(scratch, {"chart", "show", "node", "PUMP"}).out, "K9_Stray"));

    toolLock.reset();
    const auto repaired = RunOrvani(scratch, {"project", "check", "--repair"});
    EXPECT_EQ(repaired.exitCode, 0) << repaired.out << repaired.err;
    EXPECT_FALSE(Holds(RunOrvani(scratch, {"chart", "show", "node", "PUMP"}).out, "K9_Stray"));
}

} // namespace
