// FileSyncBench.cpp - N small files copied to new names, as an export copies objects'
// files into its help project: each synced as it is put in place (a sync of the file
// and of its folder, each waiting for the device), against all of them in one
// SyncBatch, synced together before the work is declared done. Wall time: the cost is
// the wait for the disk.
#include "platform/File.h"
#include "platform/SyncBatch.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A scratch folder, removed with its files at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp ? tmp : "/tmp") + "/sync-bench-" +
                 std::to_string(std::random_device()());
        platform::CreateDirectory(m_path);
    }
    ~ScratchFolder() { platform::RemoveDirectoryTree(m_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Copies the folder's source file to each path, which the last round's copies leave
// free again (their removal not timed).
bool CopyFiles(benchmark::State& state, const ScratchFolder& folder,
               const std::vector<std::string>& paths) {
    state.PauseTiming();
    for (const std::string& path : paths) {
        platform::DeleteFile(path);
    }
    state.ResumeTiming();
    for (const std::string& path : paths) {
        if (!platform::CopyFile(folder.Path() + "\\source.ini", path, true)) {
            state.SkipWithError("copy failed");
            return false;
        }
    }
    return true;
}

// The folder's source file (an object's ini file or chart) and the paths of N copies.
std::vector<std::string> CopyPaths(const ScratchFolder& folder, std::int64_t count) {
    const std::string content(200, 'x');
    platform::ReplaceFileContent(folder.Path() + "\\source.ini", content.data(), content.size());
    std::vector<std::string> paths;
    for (std::int64_t i = 0; i < count; ++i) {
        paths.push_back(folder.Path() + "\\C" + std::to_string(i) + ".ini");
    }
    return paths;
}

void BM_FilesSyncedOneByOne(benchmark::State& state) {
    ScratchFolder folder;
    const std::vector<std::string> paths = CopyPaths(folder, state.range(0));
    for (auto _ : state) {
        if (!CopyFiles(state, folder, paths)) {
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FilesSyncedOneByOne)
    ->RangeMultiplier(4)
    ->Range(4, 256)
    ->Complexity()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FilesInASyncBatch(benchmark::State& state) {
    ScratchFolder folder;
    const std::vector<std::string> paths = CopyPaths(folder, state.range(0));
    for (auto _ : state) {
        platform::SyncBatch batch;
        if (!CopyFiles(state, folder, paths)) {
            break;
        }
        batch.Sync();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FilesInASyncBatch)
    ->RangeMultiplier(4)
    ->Range(4, 256)
    ->Complexity()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
