// PathLookupBench.cpp - the case-blind path look-up in a folder of N files: a name the
// folder does not hold (as every file an export is about to write), alone and after a
// change of the folder this process made (the export's pattern: write a file, look up
// the next). Both stay flat in N while the folder's listing is kept; reading the
// folder for each look-up grows with it.
#include "platform/File.h"
#include "platform/Path.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

// A scratch folder holding `files` empty files, removed with them at the end.
class FilledFolder {
public:
    explicit FilledFolder(std::int64_t files) {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp ? tmp : "/tmp") + "/path-bench-" +
                 std::to_string(std::random_device()());
        platform::CreateDirectory(m_path);
        for (std::int64_t i = 0; i < files; ++i) {
            std::ofstream(m_path + "/File" + std::to_string(i) + ".CSV"); // empty, unsynced
        }
    }
    ~FilledFolder() { platform::RemoveDirectoryTree(m_path); }
    FilledFolder(const FilledFolder&) = delete;
    FilledFolder& operator=(const FilledFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

void BM_LookUpMissingName(benchmark::State& state) {
    FilledFolder folder(state.range(0));
    const std::string wanted = folder.Path() + "\\new.csv";
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::HostPath(wanted));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LookUpMissingName)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

void BM_LookUpAfterOwnChange(benchmark::State& state) {
    FilledFolder folder(state.range(0));
    const std::string names[2] = {folder.Path() + "\\File0.CSV", folder.Path() + "\\Moved.CSV"};
    const std::string wanted = folder.Path() + "\\new.csv";
    int at = 0;
    for (auto _ : state) {
        if (!platform::MoveFile(names[at], names[1 - at])) {
            state.SkipWithError("rename failed");
            break;
        }
        at = 1 - at;
        benchmark::DoNotOptimize(platform::HostPath(wanted));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LookUpAfterOwnChange)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

} // namespace
