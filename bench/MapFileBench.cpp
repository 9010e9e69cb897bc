// MapFileBench.cpp - the mapping file at its largest: 65,535 records. Measures the
// reload every dispatched command begins with, and one change cycle as a command that
// changes the map runs it (change-mode reload, one record changed, write-back).
//
// A dispatched command on that map: the dispatcher's reload, the look-up of the
// aspect's record at the end of the map, and a worker that does nothing.
//
// The change cycle runs with the changer's race wait set to 0: the wait is a fixed
// 1000 ms pause on top of the figure shown.
#include "mapping/VRNIMapping.h"
#include "platform/File.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

// The mapping object with a Lock/Unlock worker that does nothing, so that a
// dispatched command measures the dispatcher alone.
class QuietMapping final : public CVRNIMapping {
public:
    BOOL VRNILockUnlock(const std::string&, const std::string&, const std::string&, LONG) override {
        return TRUE;
    }
};

// A project folder with a full map: the version record, six aspect types and
// instance records with names and placements of typical lengths.
class FullMap {
public:
    FullMap() {
        const char* tmp = std::getenv("TMPDIR");
        std::random_device random;
        m_root = std::string(tmp ? tmp : "/tmp") + "/mapfile-bench-" + std::to_string(random());
        platform::CreateDirectories(m_root + "/P");
        m_mapping.m_szFileName = m_root + "/P/P.map";
        m_mapping.m_szLockFileName = m_root + "/P/P.lck";
        m_mapping.m_strHostTitle = "Orvani - LPS";
        m_mapping.m_dwLockRaceWait = 0;
        Add(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0");
        for (std::int32_t type = 0; type < 6; ++type) {
            Add(101 + type, type % 4, 0, "Circuit Aspect");
        }
        for (std::int32_t id = 1; m_mapping.m_MapList.size() < kMaxMapRecords; ++id) {
            Add(103, 2, id, "CI" + std::to_string(id), "NODE" + std::to_string(id % 500),
                "PROGITEM", "INST" + std::to_string(id));
        }
        platform::ReplaceFileContent(m_mapping.m_szFileName, "", 0);
        m_mapping.WriteMapFile(TRUE);
    }
    ~FullMap() { platform::RemoveDirectoryTree(m_root); }

    CVRNIMapping& Mapping() { return m_mapping; }
    std::int32_t LastInstance() const { return m_mapping.m_MapList.back()->m_lAspInstId; }
    double FileSize() const {
        return static_cast<double>(platform::ReadWholeFile(m_mapping.m_szFileName).size());
    }

private:
    void Add(std::int32_t typeId, std::int32_t typeNo, std::int32_t instId, std::string name,
             std::string node = "0", std::string prog = "0", std::string inst = "0") {
        auto record = std::make_unique<CMapParam>();
        record->m_lAspTypeId = typeId;
        record->m_lAspTypeNo = typeNo;
        record->m_lAspInstId = instId;
        record->m_strName = std::move(name);
        record->m_strNodeName = std::move(node);
        record->m_strPCProgItem = std::move(prog);
        record->m_strInstanceName = std::move(inst);
        m_mapping.m_MapList.push_back(std::move(record));
    }

    std::string m_root;
    QuietMapping m_mapping;
};

void BM_ReloadFullMap(benchmark::State& state) {
    FullMap map;
    for (auto _ : state) {
        if (!map.Mapping().ReadAgainMapFile(TRUE)) {
            state.SkipWithError("reload failed");
            break;
        }
    }
    state.counters["records"] = static_cast<double>(map.Mapping().m_MapList.size());
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_ReloadFullMap)->Unit(benchmark::kMillisecond);

void BM_ChangeCycleFullMap(benchmark::State& state) {
    FullMap map;
    std::int32_t instance = 0;
    for (auto _ : state) {
        instance = instance % 60000 + 1;
        // As a circuit's placement is recorded: reload under the lock, change, write back.
        if (!map.Mapping().UpdateMapRecord(instance, "NODE7", "PROGITEM", "INSTANCE", 0)) {
            state.SkipWithError("change cycle failed");
            break;
        }
    }
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_ChangeCycleFullMap)->Unit(benchmark::kMillisecond);

void BM_DispatchOnFullMap(benchmark::State& state) {
    FullMap map;
    map.Mapping().ReadAgainMapFile(TRUE);
    MappingCall call;
    call.strProject = "P";
    call.lAspTypeId = 103;
    call.lAspInstId = map.LastInstance();
    call.nCommand = CMD_LOCK_UNLOCK;
    for (auto _ : state) {
        if (!map.Mapping().VRNIMapping(call)) {
            state.SkipWithError("dispatch failed");
            break;
        }
    }
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_DispatchOnFullMap)->Unit(benchmark::kMillisecond);

} // namespace
