// ChartKillSoakTest.cpp - several clients at once on one node chart, each a host
// simulator running a chart command (Locate Circuit, a drop onto the node chart,
// Initialize, Update Parameter), one of them killed in every round: with SIGKILL at a
// random moment, or right after a step of the chart tool where a kill is most likely
// to leave map and chart apart (EOVRN_QUENDAL_KILL). Afterwards the project check's
// repair brings the project to agreement, the check then finds nothing, and every
// command that reported its work done left it in both the map and the chart.
// Deterministic seed; a few rounds only, since every change of the map waits its
// second for another client.
#include "support/ChildProcess.h"
#include "support/OrvaniRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 6;

// One client: orvani with the arguments, its output thrown away; its exit code.
class OrvaniClient {
public:
    // `killAfter`: the tool's method after which the client dies (EOVRN_QUENDAL_KILL).
    explicit OrvaniClient(std::vector<std::string> arguments, std::string killAfter = {})
        : m_arguments(std::move(arguments)), m_killAfter(std::move(killAfter)),
          m_process([this] { return Exec(); }) {}

    void Kill() { m_process.Kill(); }
    int Wait() { return m_process.Wait(); }
    const std::vector<std::string>& Arguments() const { return m_arguments; }

private:
    int Exec() {
        const char* bin = std::getenv("EOVRN_BIN_DIR");
        const std::string program = std::string(bin ? bin : ".") + "/orvani";
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (std::string& argument : m_arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        if (!m_killAfter.empty()) {
            setenv("EOVRN_QUENDAL_KILL", m_killAfter.c_str(), 1);
        }
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(program.c_str(), argv.data());
        return 127;
    }

    std::vector<std::string> m_arguments;
    std::string m_killAfter;
    ChildProcess m_process;
};

class ChartKillSoak : public ::testing::Test {
protected:
    // Project PLANT: node PUMP (aspect 2) with the circuits BELT (aspect 3, K1_Belt)
    // and FAN (aspect 4, K2_Fan).
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        environment.Set("TEMP", scratch.Path());
        for (const std::vector<std::string>& step : PumpWithBeltAndFan(suite)) {
            const auto run = RunOrvani(scratch, step);
            ASSERT_EQ(run.exitCode, 0) << step[0] << " " << run.out << run.err;
        }
    }

    // The circuit's placement as the map keeps it: "node item instance".
    std::string Place(const std::string& circuit) {
        const std::string map = RunOrvani(scratch, {"map", "show"}).out;
        const std::string key = "\t" + circuit + "\t";
        const std::size_t at = map.find(key);
        if (at == std::string::npos) {
            return "<no record>";
        }
        std::string place = map.substr(at + key.size(), map.find('\n', at) - at - key.size());
        std::replace(place.begin(), place.end(), '\t', ' ');
        return place;
    }
    bool ChartHolds(const std::string& instance) {
        return Holds(RunOrvani(scratch, {"chart", "show", "node", "PUMP"}).out, instance);
    }
    // Every client answers its questions with a standing Yes. A list of scripted answers
    // runs out when a client meets many "retry?" questions while others hold the map,
    // and the command's own question then takes the safe No: the command does nothing
    // and rightly answers TRUE, which this test could not tell from work done. A
    // standing Yes retries a held map a bounded number of times and never takes over
    // a killed client's lock: the repair afterwards does.
    static std::vector<std::string> Call(const char* name, const std::string& typeId,
                                         const std::string& aspect) {
        return {"call", name, "ASPTYPEID:=" + typeId, "ASPINSTID:=" + aspect,
                "VIEWNAME=NODE_FUNCTION_CHART", "--yes"};
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
};

TEST_F(ChartKillSoak, KilledChartCommandsLeaveNothingTheCheckCannotMend) {
    struct Circuit {
        std::string name, aspect, instance;
    };
    const Circuit circuits[] = {{"BELT", "3", "K1_Belt"}, {"FAN", "4", "K2_Fan"}};
    std::mt19937 random(26);
    // Where the victim of a round dies: right after the tool did a step of its command
    // (the moments between a chart's change, its save and the map's record), or after a
    // random time ("").
    const std::vector<std::string> placing = {"CreateElement", "SaveODB", ""};
    const std::vector<std::string> takingOut = {"DeleteInstance", "SaveODB", ""};
    const std::vector<std::string> updating = {"StoreTC", "SaveODB", ""};
    std::uniform_int_distribution<int> killAfterMs(300, 2500);
    int killed = 0, done = 0, mended = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::size_t victim = random() % 3;
        std::vector<std::vector<std::string>> commands;
        std::vector<bool> placed;
        for (const Circuit& circuit : circuits) {
            placed.push_back(Place(circuit.name) != "0 0 0");
            // FAN is placed by a drop onto the open chart every other round.
            const bool drop = !placed.back() && circuit.name == "FAN" && round % 2 == 1;
            commands.push_back(
                drop ? std::vector<std::string>{"drag", "--node", "PUMP", "--at", "150,40", "FAN",
                                                "--yes"}
                     : Call(placed.back() ? "EOVRNInitialize" : "EOVRNLocateCircuit", "3",
                            circuit.aspect));
        }
        commands.push_back(Call("EOVRNUpdateParameter", "2", "2"));
        const std::vector<std::string>& points = victim == 2      ? updating
                                                 : placed[victim] ? takingOut
                                                                  : placing;
        const std::string killPoint = points[random() % points.size()];
        // The victim starts first, so that it is the one that gets the chart.
        std::vector<std::unique_ptr<OrvaniClient>> clients(commands.size());
        clients[victim] = std::make_unique<OrvaniClient>(commands[victim], killPoint);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (i != victim) {
                clients[i] = std::make_unique<OrvaniClient>(commands[i]);
            }
        }
        if (killPoint.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
            clients[victim]->Kill();
        }
        std::vector<int> exits;
        for (const auto& client : clients) {
            exits.push_back(client->Wait());
        }
        // Killed by the signal, or ended at once by the tool (exit code 3).
        killed += exits[victim] == -1 || exits[victim] == 3 ? 1 : 0;

        const auto repaired = RunOrvani(scratch, {"project", "check", "--repair"});
        EXPECT_EQ(repaired.exitCode, 0) << repaired.out << repaired.err;
        for (std::size_t at = repaired.out.find("repaired: "); at != std::string::npos;
             at = repaired.out.find("repaired: ", at + 1)) {
            ++mended;
        }
        const auto checked = RunOrvani(scratch, {"project", "check"});
        ASSERT_EQ(checked.exitCode, 0) << checked.out << checked.err;
        // What a client reported done is in the map and in the chart.
        for (std::size_t i = 0; i < 2; ++i) {
            if (exits[i] != 0) {
                continue;
            }
            ++done;
            const Circuit& circuit = circuits[i];
            SCOPED_TRACE(circuit.name + (placed[i] ? " initialized" : " located"));
            EXPECT_EQ(Place(circuit.name) != "0 0 0", !placed[i]);
            EXPECT_EQ(ChartHolds("(" + circuit.instance + ")"), !placed[i]);
        }
    }
    std::cout << kRounds << " rounds, " << killed << " clients killed, " << mended
              << " leftovers mended by the repair, " << done
              << " changes reported done and found in map and chart\n";
}

} // namespace
