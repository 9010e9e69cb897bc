// ChartCommandsBench.cpp - the chart commands over many circuits, each a whole orvani
// process as a user starts it from the host: Locate Circuit on a node with N circuits,
// Update Parameter on that node's chart once they are placed, and Generate DB in the
// node chart for a DB section with N DB elements, and the host's import of an export
// of N circuits into a new project. Each chart command saves the node chart and writes
// the map once, so its time grows with N; items_per_second (circuits or DB elements a
// second) stays about the same from one N to the next. Real time, since
// the work is the child's; the suite is made once per N (not timed) and copied back
// before every run.
//
// orvani is looked for in EOVRN_BIN_DIR (default build/bin).
#include "platform/File.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Numbered(const char* prefix, int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%04d", prefix, n);
    return text;
}

// A scratch suite with project PLANT and node PUMP (==A1), and a copy of it to start
// every run from; both removed at the end.
class BenchSuite {
public:
    BenchSuite() {
        const char* tmp = std::getenv("TMPDIR");
        m_path = std::string(tmp ? tmp : "/tmp") + "/chart-bench-" +
                 std::to_string(std::random_device()());
        const char* bin = std::getenv("EOVRN_BIN_DIR");
        m_orvani = std::string(bin ? bin : "build/bin") + "/orvani";
        m_ok = Orvani("setup " + Quoted(m_path)) && Orvani("project create PLANT") &&
               Orvani("host object add PUMP --parent PLANT") &&
               Orvani("aspect add PUMP 'Node Control Software' --desc 'pump control'");
    }
    ~BenchSuite() {
        platform::RemoveDirectoryTree(m_path);
        platform::RemoveDirectoryTree(m_path + ".start");
    }
    BenchSuite(const BenchSuite&) = delete;
    BenchSuite& operator=(const BenchSuite&) = delete;

    bool Ok() const { return m_ok; }

    // One orvani command line on the suite, its output thrown away; whether it said TRUE.
    bool Orvani(const std::string& arguments) const {
        const std::string line = "ORVANI_SUITE=" + Quoted(m_path) + " TEMP=" + Quoted(m_path) +
                                 " " + Quoted(m_orvani) + " " + arguments + " >/dev/null 2>&1";
        return std::system(line.c_str()) == 0;
    }
    bool Call(const std::string& exportName, int typeId, int aspInstId) const {
        return Orvani("call " + exportName + " ASPTYPEID:=" + std::to_string(typeId) +
                      " ASPINSTID:=" + std::to_string(aspInstId) +
                      " VIEWNAME=NODE_FUNCTION_CHART --yes");
    }

    // `count` objects of `aspectType` named prefix0001.., described "Item 0001".., in one
    // import of the host.
    bool Import(const char* prefix, const char* aspectType, int count) {
        const std::string csv = m_path + "/objects.csv";
        std::FILE* file = std::fopen(csv.c_str(), "w");
        if (file == nullptr) {
            return false;
        }
        std::fputs("\"EOName\",\"AspectSystem\",\"AspectType\",\"AspectDescription\"\n", file);
        for (int n = 1; n <= count; ++n) {
            std::fprintf(file, "\"%s\",\"EOVRN\",\"%s\",\"Item %04d\"\n", Numbered(prefix, n).c_str(),
                         aspectType, n);
        }
        std::fclose(file);
        return Orvani("import " + Quoted(csv));
    }

    // Statements on the host's database, for what would take a command per object.
    bool Host(const std::string& statements) const {
        sqlite3* db = nullptr;
        const bool opened = sqlite3_open((m_path + "/host.db").c_str(), &db) == SQLITE_OK;
        const bool done = opened && sqlite3_exec(db, statements.c_str(), nullptr, nullptr,
                                                 nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return done;
    }

    const std::string& Path() const { return m_path; }

    void KeepAsStart() { platform::CopyDirectoryTree(m_path, m_path + ".start"); }
    void BackToStart() {
        platform::RemoveDirectoryTree(m_path);
        platform::CopyDirectoryTree(m_path + ".start", m_path);
    }

private:
    std::string m_path;
    std::string m_orvani;
    bool m_ok = false;
};

// Designations for the aspects of the objects whose names are LIKE `like`: `before`,
// the name after its first character, then `after`.
std::string Designations(const char* like, const std::string& before, const std::string& after) {
    return "INSERT INTO designations(aspect_id,des_type,rule,designation) SELECT a.id,'==',"
           "'DOT_SEP','" +
           before + "'||substr(b.name,2)||'" + after +
           "' FROM aspects a JOIN basic_properties b ON b.object_id=a.object_id WHERE b.name "
           "LIKE '" +
           like + "';";
}

// Node PUMP with `count` circuits C0001.. below it (==A1.C0001.PC12, customer names
// K0001..), each with its chart and an instance symbol.
bool NodeWithCircuits(BenchSuite& suite, int count) {
    if (!suite.Import("C", "Circuit", count) ||
        !suite.Host(
            "INSERT OR REPLACE INTO designations(aspect_id,des_type,rule,designation) SELECT "
            "a.id,'==','DOT_SEP','==A1' FROM aspects a JOIN basic_properties b ON "
            "b.object_id=a.object_id WHERE b.name='PUMP';" +
            Designations("C%", "==A1.C", ".PC12") +
            "INSERT INTO basic_properties(object_id,kind_id,name,prefix,rel_ref_des,description) "
            "SELECT object_id,1,'K'||substr(name,2),'=','A'||substr(name,2),'' FROM "
            "basic_properties WHERE name LIKE 'C%';")) {
        return false;
    }
    for (int n = 1; n <= count; ++n) {
        if (!suite.Orvani("chart define " + Numbered("C", n) + " --circuit finstance=")) {
            return false;
        }
    }
    return true;
}

// DB section DATA (==A1.DB, aspect instance 3) with `count` DB elements E0001..
// (==A1.DB.E0001..), whose type circuits have a reference symbol and two others.
bool SectionWithElements(BenchSuite& suite, int count) {
    if (!suite.Orvani("host object add DATA --parent PLANT") ||
        !suite.Orvani("aspect add DATA DBSection --desc 'Mixer data'") ||
        !suite.Import("E", "DBElement", count) ||
        !suite.Host(
            "INSERT OR REPLACE INTO designations(aspect_id,des_type,rule,designation) SELECT "
            "a.id,'==','DOT_SEP',CASE b.name WHEN 'PUMP' THEN '==A1' ELSE '==A1.DB' END FROM "
            "aspects a JOIN basic_properties b ON b.object_id=a.object_id WHERE b.name IN "
            "('PUMP','DATA');" +
            Designations("E%", "==A1.DB.E", ""))) {
        return false;
    }
    for (int n = 1; n <= count; ++n) {
        if (!suite.Orvani("chart define " + Numbered("E", n) +
                          " NAME= 'NAME_REF=$$REF.Customer ID.Name' LIMIT=80")) {
            return false;
        }
    }
    return true;
}

constexpr int kNodeTypeId = 2;
constexpr int kNodeAspect = 2;
constexpr int kSectionTypeId = 6;
constexpr int kSectionAspect = 3;

// Runs `command` from the suite's start `setUp` made, as often as the benchmark asks.
template <typename SetUp, typename Command>
void RunFromStart(benchmark::State& state, SetUp setUp, Command command) {
    BenchSuite suite;
    const int count = static_cast<int>(state.range(0));
    if (!suite.Ok() || !setUp(suite, count)) {
        state.SkipWithError("the suite could not be made");
        return;
    }
    suite.KeepAsStart();
    for (auto _ : state) {
        state.PauseTiming();
        suite.BackToStart();
        state.ResumeTiming();
        if (!command(suite)) {
            state.SkipWithError("the command did not say TRUE");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_LocateCircuitOnNode(benchmark::State& state) {
    RunFromStart(state, NodeWithCircuits, [](const BenchSuite& suite) {
        return suite.Call("EOVRNLocateCircuit", kNodeTypeId, kNodeAspect);
    });
}
BENCHMARK(BM_LocateCircuitOnNode)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_UpdateParameterOnNodeChart(benchmark::State& state) {
    RunFromStart(
        state,
        [](BenchSuite& suite, int count) {
            return NodeWithCircuits(suite, count) &&
                   suite.Call("EOVRNLocateCircuit", kNodeTypeId, kNodeAspect);
        },
        [](const BenchSuite& suite) {
            return suite.Call("EOVRNUpdateParameter", kNodeTypeId, kNodeAspect);
        });
}
BENCHMARK(BM_UpdateParameterOnNodeChart)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GenerateDBInNodeChart(benchmark::State& state) {
    RunFromStart(state, SectionWithElements, [](const BenchSuite& suite) {
        return suite.Call("EOVRNGenerateDB", kSectionTypeId, kSectionAspect);
    });
}
BENCHMARK(BM_GenerateDBInNodeChart)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The host's import of the export of `count` circuits into a new project: each line
// makes the object in the host's database and copies it back out of the export's help
// project, so each waits for the disk several times (the host's commit, the copies,
// the project options, the map).
void BM_ImportExportedCircuits(benchmark::State& state) {
    RunFromStart(
        state,
        [](BenchSuite& suite, int count) {
            return suite.Import("C", "Circuit", count) &&
                   suite.Orvani("--project PLANT export Circuit " +
                                Quoted(suite.Path() + "/exp")) &&
                   suite.Orvani("project create PLANT2");
        },
        [](const BenchSuite& suite) {
            return suite.Orvani("--project PLANT2 import " +
                                Quoted(suite.Path() + "/exp/Circuit.csv"));
        });
}
BENCHMARK(BM_ImportExportedCircuits)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
