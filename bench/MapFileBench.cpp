// MapFileBench.cpp - the mapping file on a small project (7 records) and at its
// largest (65,535 records): the reload after another client's change, beside SQLite
// reading the same rows into the same records; a dispatched command on an unchanged
// map and after another writer's change; and one change cycle as a command that
// changes the map runs it (change-mode reload, one record changed, write-back).
#include "BenchMap.h"

#include "platform/File.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

using bench::BenchMap;

constexpr std::size_t kSmallMap = 7;

// What another client does to the map between two commands: a change written back,
// which replaces the file.
bool ChangeByAnotherClient(BenchMap& map) {
    return map.Other().ReadAgainMapFile(FALSE) && map.Other().WriteMapFile(FALSE);
}

void BM_ReloadAfterChange(benchmark::State& state) {
    BenchMap map(kMaxMapRecords);
    for (auto _ : state) {
        map.Mapping().m_MapFileHeld.reset(); // as if another client had written it
        if (!map.Mapping().ReadAgainMapFile(TRUE)) {
            state.SkipWithError("reload failed");
            break;
        }
    }
    state.counters["records"] = static_cast<double>(map.Mapping().m_MapList.size());
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_ReloadAfterChange)->Unit(benchmark::kMillisecond);

// The same records as rows of an SQLite database, the store a user would pick
// instead of a flat file.
class SqliteMap {
public:
    explicit SqliteMap(const CMapList& records) {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp ? tmp : "/tmp") + "/mapfile-bench-" +
                 std::to_string(std::random_device()()) + ".db";
        sqlite3* db = Open();
        sqlite3_exec(db,
                     "CREATE TABLE map(type_id, type_no, inst_id, name, node, prog_item,"
                     " instance); BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO map VALUES(?,?,?,?,?,?,?)", -1, &insert, nullptr);
        for (const auto& record : records) {
            sqlite3_bind_int(insert, 1, record->m_lAspTypeId);
            sqlite3_bind_int(insert, 2, record->m_lAspTypeNo);
            sqlite3_bind_int(insert, 3, record->m_lAspInstId);
            const std::string* texts[] = {&record->m_strName, &record->m_strNodeName,
                                          &record->m_strPCProgItem, &record->m_strInstanceName};
            for (int column = 0; column < 4; ++column) {
                sqlite3_bind_text(insert, 4 + column, texts[column]->data(),
                                  static_cast<int>(texts[column]->size()), SQLITE_STATIC);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~SqliteMap() { platform::DeleteFile(m_path); }
    SqliteMap(const SqliteMap&) = delete;
    SqliteMap& operator=(const SqliteMap&) = delete;

    // Opens the database and reads every row into a record, as a reload would.
    CMapList Read() const {
        sqlite3* db = Open();
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM map ORDER BY rowid", -1, &select, nullptr);
        CMapList records;
        while (sqlite3_step(select) == SQLITE_ROW) {
            auto record = std::make_unique<CMapParam>();
            record->m_lAspTypeId = sqlite3_column_int(select, 0);
            record->m_lAspTypeNo = sqlite3_column_int(select, 1);
            record->m_lAspInstId = sqlite3_column_int(select, 2);
            std::string* texts[] = {&record->m_strName, &record->m_strNodeName,
                                    &record->m_strPCProgItem, &record->m_strInstanceName};
            for (int column = 0; column < 4; ++column) {
                texts[column]->assign(
                    reinterpret_cast<const char*>(sqlite3_column_text(select, 3 + column)),
                    static_cast<std::size_t>(sqlite3_column_bytes(select, 3 + column)));
            }
            records.push_back(std::move(record));
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return records;
    }

private:
    sqlite3* Open() const {
        sqlite3* db = nullptr;
        sqlite3_open(m_path.c_str(), &db);
        return db;
    }

    std::string m_path;
};

void BM_SqliteReadSameRecords(benchmark::State& state) {
    BenchMap map(kMaxMapRecords);
    SqliteMap sqlite(map.Mapping().m_MapList);
    std::size_t records = 0;
    for (auto _ : state) {
        records = sqlite.Read().size();
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_SqliteReadSameRecords)->Unit(benchmark::kMillisecond);

// Arguments: the number of records; 1 when another client changes the map before
// every command (its change is not timed), 0 when nobody does.
void BM_DispatchCommand(benchmark::State& state) {
    BenchMap map(static_cast<std::size_t>(state.range(0)));
    const bool changedBetween = state.range(1) != 0;
    MappingCall call;
    call.strProject = "P";
    call.lAspTypeId = bench::kCircuitTypeId;
    call.lAspInstId = map.LastInstance();
    call.nCommand = CMD_LOCK_UNLOCK;
    for (auto _ : state) {
        if (changedBetween) {
            state.PauseTiming();
            const bool changed = ChangeByAnotherClient(map);
            state.ResumeTiming();
            if (!changed) {
                state.SkipWithError("the other client's change failed");
                break;
            }
        }
        if (!map.Mapping().VRNIMapping(call)) {
            state.SkipWithError("dispatch failed");
            break;
        }
    }
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_DispatchCommand)
    ->ArgsProduct({{kSmallMap, kMaxMapRecords}, {0, 1}})
    ->ArgNames({"records", "changed"})
    ->Unit(benchmark::kMicrosecond);

// The look-ups a command makes besides the dispatcher's (an object's name by its aspect,
// whether a name is taken), right after the map was read again, as at a session's start
// or after another client's change: they answer from the records where the file's
// content holds them, and make no record list of it.
void BM_LookUpsAfterReload(benchmark::State& state) {
    BenchMap map(static_cast<std::size_t>(state.range(0)));
    CVRNIMapping& mapping = map.Mapping();
    std::string name;
    for (auto _ : state) {
        mapping.m_MapFileHeld.reset(); // as if another client had written it
        if (!mapping.ReadAgainMapFile(TRUE) ||
            !mapping.FindNameByAspInstId(map.LastInstance(), name) ||
            !mapping.NameExists(name, 2) || mapping.NameExists("NO SUCH NAME", 2) ||
            !mapping.FindNameByAspInstId(1, name)) {
            state.SkipWithError("look-up failed");
            break;
        }
    }
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_LookUpsAfterReload)
    ->Arg(kSmallMap)
    ->Arg(kMaxMapRecords)
    ->ArgName("records")
    ->Unit(benchmark::kMicrosecond);

void BM_ChangeCycle(benchmark::State& state) {
    BenchMap map(static_cast<std::size_t>(state.range(0)));
    std::int32_t instance = 0;
    for (auto _ : state) {
        instance = instance % map.LastInstance() + 1;
        // As a circuit's placement is recorded: reload under the lock, change, write back.
        if (!map.Mapping().UpdateMapRecord(instance, "NODE7", "PROGITEM", "INSTANCE", 0)) {
            state.SkipWithError("change cycle failed");
            break;
        }
    }
    state.counters["file_bytes"] = map.FileSize();
}
BENCHMARK(BM_ChangeCycle)
    ->Arg(kSmallMap)
    ->Arg(kMaxMapRecords)
    ->ArgName("records")
    ->Unit(benchmark::kMicrosecond);

} // namespace
