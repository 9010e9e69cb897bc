// ChartKillSoakTest.cpp - several clients at once on one node chart, each a host
// simulator running a chart command (Locate Circuit, Initialize, Update Parameter),
// one of them killed with SIGKILL at a random moment of every round: afterwards the
// project check's repair brings the project to agreement, the check then finds
// nothing, and every command that reported its work done left it in both the map and
// the chart. Deterministic seed; a few rounds, since every change of the map waits its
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

constexpr int kRounds = 4;

// One client: orvani with the arguments, its output thrown away; its exit code.
class OrvaniClient {
public:
    explicit OrvaniClient(std::vector<std::string> arguments)
        : m_arguments(std::move(arguments)), m_process([this] { return Exec(); }) {}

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
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(program.c_str(), argv.data());
        return 127;
    }

    std::vector<std::string> m_arguments;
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
        environment.Set("EOVRN_UI_ANSWERS", "Yes,Yes,Yes,Yes,Yes,Yes");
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
    static std::vector<std::string> Call(const char* name, const std::string& typeId,
                                         const std::string& aspect) {
        return {"call", name, "ASPTYPEID:=" + typeId, "ASPINSTID:=" + aspect,
                "VIEWNAME=NODE_FUNCTION_CHART"};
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
    std::uniform_int_distribution<int> killAfterMs(0, 1800);
    int killed = 0, done = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<bool> placed;
        std::vector<std::unique_ptr<OrvaniClient>> clients;
        for (const Circuit& circuit : circuits) {
            placed.push_back(Place(circuit.name) != "0 0 0");
            clients.push_back(std::make_unique<OrvaniClient>(Call(
                placed.back() ? "EOVRNInitialize" : "EOVRNLocateCircuit", "3", circuit.aspect)));
        }
        clients.push_back(std::make_unique<OrvaniClient>(Call("EOVRNUpdateParameter", "2", "2")));
        const auto victim = static_cast<std::size_t>(random()) % clients.size();
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        clients[victim]->Kill();
        ++killed;
        std::vector<int> exits;
        for (const auto& client : clients) {
            exits.push_back(client->Wait());
        }

        const auto repaired = RunOrvani(scratch, {"project", "check", "--repair"});
        EXPECT_EQ(repaired.exitCode, 0) << repaired.out << repaired.err;
        const auto checked = RunOrvani(scratch, {"project", "check"});
        ASSERT_EQ(checked.exitCode, 0) << checked.out << checked.err;
        // What a client reported done is in the map and in the chart.
        for (std::size_t i = 0; i < 2; ++i) {
            if (i == victim || exits[i] != 0) {
                continue;
            }
            ++done;
            const Circuit& circuit = circuits[i];
            SCOPED_TRACE(circuit.name + (placed[i] ? " initialized" : " located"));
            EXPECT_EQ(Place(circuit.name) != "0 0 0", !placed[i]);
            EXPECT_EQ(ChartHolds("(" + circuit.instance + ")"), !placed[i]);
        }
    }
    std::cout << kRounds << " rounds, " << killed << " clients killed, " << done
              << " changes reported done and found in map and chart\n";
}

} // namespace
