// The host's export and re-import of Varnel's aspects, and project delete and import,
// end to end through orvani, the library, the host database and the Varnel stand-in.
#include "support/OrvaniRun.h"
#include "tarnway/HostDatabase.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>; // relative path -> content

// Every file below `folder` whose path from there ('/' between its names, as on every
// system) starts with `prefix`.
Files FilesBelow(const fs::path& folder, const std::string& prefix) {
    Files files;
    // A folder that does not exist gives an empty map, because recursive_directory_iterator would
    // throw on it. A caller then sees a failed comparison or count, not an exception.
    if (!fs::exists(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).generic_string();
        // rfind with position 0 can match only at the start, so this is a prefix test. A prefix
        // ending in "/" keeps to one folder: "PUMP/" takes PUMP/PUMP.ini but not PUMP2/PUMP2.ini.
        // Folders themselves are not recorded, so an empty one makes no difference in a
        // comparison.
        if (entry.is_regular_file() && relative.rfind(prefix, 0) == 0) {
            files[relative] = ReadText(entry.path().string());
        }
    }
    return files;
}

using AspectKey = std::tuple<std::string, std::string, std::string>; // object, type, description

class ExportCommands : public ::testing::Test {
protected:
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
        ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }
    // For steps that must succeed. A failed ASSERT leaves only this function, not the test that
    // called it, so later steps still run and may fail as a consequence. The argument list must
    // not be empty, since the message uses its last element.
    void Run(const std::vector<std::string>& args) {
        const OrvaniResult result = Orvani(args);
        ASSERT_EQ(result.exitCode, 0) << args.back() << "\n" << result.out << result.err;
    }

    // The plant: a node with data files and an address, a circuit whose description
    // holds a comma and quotes, a type circuit.
    void MakePlant() {
        const std::string data = scratch / "data";
        fs::create_directories(data);
        for (const char* file : {"PUMP.AAX", "PUMP.TIX", "PUMP.BAX"}) {
            // The temporary stream is closed at the end of the statement, so the content is on
            // disk before the aspect that names this folder is added.
            std::ofstream(data + "/" + file) << "data of " << file;
        }
        for (const char* object : {"PUMP", "Belt, left", "TANK"}) {
            Run({"host", "object", "add", object, "--parent", "PLANT"});
        }
        Run({"aspect", "add", "PUMP", "Node Control Software", "--desc", "pump", "--attr",
             "Name=PUMP", "--attr", "NetNode=3,12", "--attr", "BusStation=4", "--attr",
             "Data4=" + data});
        Run({"aspect", "add", "Belt, left", "Circuit", "--desc", "belt \"left\", fast"});
        Run({"aspect", "add", "TANK", "Type Circuit", "--desc", "level"});
    }

    // The aspects of a project as names instead of ids, so that projects of two host databases can
    // be compared. Ids are resolved through the two maps built first. The set ignores order and
    // holds equal triples once; repeated records show up in ObjectRecords, which keeps duplicates.
    std::set<AspectKey> Aspects(const std::string& suiteFolder, const std::string& project) {
        const auto db = tarnway::HostDatabase::Open(suiteFolder + "/host.db");
        const TwLong projectId = db.ProjectId(project);
        std::map<TwLong, std::string> objects;
        for (const auto& object : db.Objects(projectId)) {
            objects[object.id] = object.customerId.name;
        }
        std::map<TwLong, std::string> types;
        for (const auto& type : db.AspectTypes()) {
            types[type.id] = type.presentation;
        }
        std::set<AspectKey> aspects;
        for (const auto& aspect : db.Aspects(projectId)) {
            // Aspects of this type are left out of the comparison; it is not among the types that
            // are exported.
            if (types[aspect.typeId] != "Project TMX Defaults") {
                aspects.emplace(objects[aspect.objectId], types[aspect.typeId], aspect.description);
            }
        }
        return aspects;
    }

    // The mapping records of the objects: name and placement, without the aspect ids
    // each host gave.
    std::multiset<std::string> ObjectRecords(const std::string& suiteFolder) {
        std::multiset<std::string> records;
        std::istringstream map(Orvani({"--suite", suiteFolder, "map", "show"}).out);
        for (std::string line; std::getline(map, line);) {
            std::istringstream fields(line);
            std::string typeId, typeNo, aspectId, rest;
            // The extraction stops at the tab before the name, so `rest` keeps that tab and
            // everything after it. With made-up ids, "9, 2, 14, BELT, PUMP, PC2, K1_Belt"
            // (tab-separated) becomes "2, BELT, PUMP, PC2, K1_Belt": the type id and aspect id are
            // dropped, the type number stays.
            fields >> typeId >> typeNo >> aspectId;
            std::getline(fields, rest);
            // Skips the column header and the records whose aspect id or type number is 0.
            if (typeId != "ASPTYPEID" && aspectId != "0" && typeNo != "0") {
                records.insert(typeNo + rest);
            }
        }
        return records;
    }

    // Each type exported `times` times into the export folder, then imported into
    // project COPY of another suite: the two projects hold the same aspects, records
    // and files.
    void ExportAndImportElsewhere(int times) {
        // A round covers all the types before the next begins, so with two rounds the second
        // export of each type meets a folder that already holds the files of every type.
        for (int time = 0; time < times; ++time) {
            for (const char* type : exportedTypes) {
                const OrvaniResult result = Orvani({"export", type, exportFolder});
                ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
                // The exit code alone is not enough here: the error count the export prints must
                // be zero too.
                EXPECT_NE(result.err.find("number of errors detected: 0"), std::string::npos)
                    << "export " << time + 1 << " of " << type << "\n"
                    << result.err;
            }
        }
        const std::string other = scratch / "other";
        Run({"setup", other});
        Run({"--suite", other, "project", "create", "COPY"});
        for (const char* type : exportedTypes) {
            Run({"--suite", other, "import", exportFolder + "/" + type + ".csv"});
        }

        EXPECT_EQ(Aspects(other, "COPY"), Aspects(suite, "PLANT"));
        const fs::path from = fs::path(suite) / "projects" / "PLANT" / "nodes";
        const fs::path to = fs::path(other) / "projects" / "COPY" / "nodes";
        for (const std::string object : {"PUMP/", "pr_ci/cidata/", "pr_tc/tcdata/"}) {
            SCOPED_TRACE(object);
            const Files files = FilesBelow(from, object);
            // Two empty maps would compare equal, so the source must be shown to have files before
            // the comparison means anything.
            EXPECT_GE(files.size(), 2U);
            EXPECT_EQ(FilesBelow(to, object), files);
        }
        EXPECT_EQ(FilesBelow(to, "PUMP/pcdata").size(), 2U);
        EXPECT_EQ(ObjectRecords(other), ObjectRecords(suite));
    }

    // These names serve both as the argument of the export and as the base name of the CSV file
    // that is imported afterwards.
    const char* exportedTypes[3] = {"Node Control Software", "Circuit", "Type Circuit"};
    TemporaryFolder scratch;
    ScopedEnvironment environment;
    // This and exportFolder are initialised from `scratch`, so they must stay declared after it.
    std::string suite = scratch / "suite";
    std::string exportFolder = scratch / "export";
};

TEST_F(ExportCommands, ExportedObjectsArriveInAnotherSuiteWithTheirFilesAndAttributes) {
    MakePlant();
    ExportAndImportElsewhere(1);
    // One record each for the node, the circuit and the type circuit. The count also rules out
    // that the two suites matched only because both had no records.
    EXPECT_EQ(ObjectRecords(suite).size(), 3U);
}

TEST_F(ExportCommands, ExportingTwiceIntoOneFolderLosesNothing) {
    MakePlant();
    for (const char* object : {"Gate", "Fan", "Valve"}) {
        Run({"host", "object", "add", object, "--parent", "PLANT"});
        Run({"aspect", "add", object, "Circuit", "--desc", std::string(object) + " circuit"});
    }
    Run({"host", "object", "add", "Mixer", "--parent", "PLANT"});
    Run({"aspect", "add", "Mixer", "Type Circuit", "--desc", "mixing"});
    ExportAndImportElsewhere(2);
    // The three records of MakePlant, three more circuits and one more type circuit: 3 + 3 + 1 =
    // 7. A second export that added or dropped records would break this or the comparison between
    // the suites.
    EXPECT_EQ(ObjectRecords(suite).size(), 7U);
}

TEST_F(ExportCommands, CancelledExportWritesTheHeaderOnly) {
    MakePlant();
    const OrvaniResult result = Orvani({"export", "Circuit", exportFolder, "--cancel-after", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("number of Circuit aspects exported: 0"), std::string::npos);
    // The first line break must also be the end of the file. Without any line break, npos + 2
    // wraps round to 1, so an empty file fails as well.
    EXPECT_EQ(ReadText(exportFolder + "/Circuit.csv").find("\r\n") + 2,
              ReadText(exportFolder + "/Circuit.csv").size());
}

TEST_F(ExportCommands, ImportReportsBadLinesAndGoesOn) {
    MakePlant();
    Run({"export", "Circuit", exportFolder});
    const std::string csv = exportFolder + "/Circuit.csv";
    std::string text = ReadText(csv);
    const std::string header = text.substr(0, text.find("\r\n") + 2);
    std::ofstream(csv, std::ios::binary)
        << header << "\r\n"
        << "x,y\r\n"
        << "X,c,,OTHER,Circuit" << std::string(33, ',') << "\r\n"
        << text.substr(header.size(), text.size() - header.size() - 2); // no final line break
    Run({"project", "create", "COPY"});
    const OrvaniResult result = Orvani({"--project", "COPY", "import", csv});
    EXPECT_EQ(result.exitCode, 4) << "done, with errors";
    EXPECT_NE(result.out.find(csv + ":3: not imported: 2 fields, the header has 38"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(csv + ":4: X not imported: aspect system \"OTHER\""),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("1 aspects imported, 2 lines not imported"), std::string::npos);

    const OrvaniResult missing = Orvani({"--project", "COPY", "import", csv + ".gone"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.err.find("no import file " + csv + ".gone"), std::string::npos)
        << missing.err;
}

TEST_F(ExportCommands, ProjectDeleteAsksThenRemovesEverything) {
    const fs::path project = fs::path(suite) / "projects" / "PLANT";
    environment.Set("EOVRN_UI_ANSWERS", "No");
    EXPECT_EQ(Orvani({"project", "delete", "PLANT"}).exitCode, 1);
    EXPECT_TRUE(fs::exists(project / "PLANT.map"));
    environment.Set("EOVRN_UI_ANSWERS", "Yes");
    const OrvaniResult deleted = Orvani({"project", "delete", "PLANT"});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.out << deleted.err;
    EXPECT_FALSE(fs::exists(project));
    // Looking up an unknown project throws, which shows that the project has left the host
    // database as well as the disk.
    EXPECT_THROW(tarnway::HostDatabase::Open(suite + "/host.db").ProjectId("PLANT"),
                 std::runtime_error);
    // The transcript runs on across both deletes, one box each: index 0 was answered No, index 1
    // Yes.
    const auto boxes = TranscriptLines(scratch / "boxes.jsonl");
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1]["text"],
              "Do you really want to delete all nodes, circuits and type circuits?");
}

TEST_F(ExportCommands, ProjectImportRenamesTheArrivedProject) {
    const fs::path saved = fs::path(scratch.Path()) / "saved" / "PLANT";
    fs::create_directories(saved.parent_path());
    fs::copy(fs::path(suite) / "projects" / "PLANT", saved, fs::copy_options::recursive);
    const OrvaniResult imported = Orvani({"project", "import", saved.string(), "PLANT2"});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    const fs::path project = fs::path(suite) / "projects" / "PLANT2";
    EXPECT_TRUE(fs::exists(project / "PLANT2.map"));
    EXPECT_TRUE(fs::exists(project / "PLANT2.ini"));
    EXPECT_FALSE(fs::exists(project / "PLANT.map"));
    EXPECT_EQ(Orvani({"--project", "PLANT2", "map", "show"}).exitCode, 0);

    // Without the options file the import fails after it has begun, which puts the handling of the
    // already copied map to the test.
    fs::remove(saved / "PLANT.INI");
    const OrvaniResult noOptions = Orvani({"project", "import", saved.string(), "PLANT3"});
    EXPECT_EQ(noOptions.exitCode, 1);
    // The map has its old name again, so that the import can be repeated.
    EXPECT_TRUE(fs::exists(fs::path(suite) / "projects" / "PLANT3" / "PLANT.map"));
    EXPECT_FALSE(fs::exists(fs::path(suite) / "projects" / "PLANT3" / "PLANT3.map"));
}

} // namespace
