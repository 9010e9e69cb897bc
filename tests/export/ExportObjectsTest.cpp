// The export of a project's objects against the Varnel stand-in: the CSV file, the
// help project, the host's report and result list, bad ID files and the fatal errors.
#include "mapping/VRNIMapping.h"

#include "objects/VarnelProjectFixture.h"
#include "platform/Module.h"
#ifndef _WIN32
#include "support/ChildProcess.h"
#endif
#include "support/OrvaniRun.h"
#include "tarnway/HostReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Cuts the text at each CR LF and drops the pair; a lone LF stays inside its line. Text after the
// last CR LF isn't returned but fails the check below, since start then stops short of the end. An
// empty text gives no lines and passes.
Strings Lines(const std::string& text) {
    Strings lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

// "NAME=TEXT" or "NAME:=NUMBER" for each entry of a parameter list.
Strings Entries(TwParamList list) {
    Strings entries;
    for (int first = TW_GET_FIRST;; first = TW_GET_NEXT) {
        // Name, text, value and type start out blank for every entry, so nothing of the entry
        // before can show up in this one.
        char name[256] = {};
        char text[256] = {};
        TwLong value = 0;
        TwLong type = 0;
        if (!TwGetParam(list, first, name, sizeof name, &value, &type, text, sizeof text)) {
            break;
        }
        // Numbers and texts get different signs so that a comparison also checks the entry's type:
        // a count of 2 reads "ERROR_COUNT:=2", a text reads "FILE_TYPE=ASPECTS".
        entries.push_back(type == TW_TYPE_LONG ? std::string(name) + ":=" + std::to_string(value)
                                               : std::string(name) + "=" + text);
    }
    return entries;
}

// The CSV line of an exported aspect from its non-empty columns.
std::string CsvLine(const std::string& eo, const std::string& category, const std::string& type,
                    const std::string& description, const std::string& name,
                    const std::string& netNode, const std::string& nodeType) {
    // The line has 38 columns, as many as the header: 12 up to EXPORT, then name, net node and
    // node type, then 20 empty ones and three zeros. Values go in as they are, so a caller passes
    // a field with a comma or a quote already quoted.
    return eo + "," + category + ",,EOVRN," + type + ",," + description + ",,,,.\\,EXPORT," + name +
           "," + netNode + "," + nodeType + std::string(20, ',') + ",0,0,0";
}

// Each test gets its own export folder, report and result list. A test makes objects with map
// records, writes an ID file that names them by aspect number, calls Export and then compares the
// CSV file, the report, the result list and the help project.
class ExportObjectsTest : public VarnelProjectFixture {
protected:
    // The member initialisers further down have run by now, so the report is open when the mapping
    // receives its handle. The export folder must exist beforehand, because an export into a
    // missing one ends with fatal error 5.
    ExportObjectsTest() {
        m_mapping.m_strProject = "P";
        m_mapping.m_strProjectRoot = m_root;
        m_mapping.m_hHostError = m_report;
        fs::create_directories(m_exportDir);
    }
    ~ExportObjectsTest() override {
        TwFreeParamList(m_result);
        tarnway::CloseReport(m_report);
    }

    // Type 1 makes a node, 2 a circuit and any other number a type circuit. The map record ties
    // the name to aspInstId, the number in the last column of an ID line. A failed ASSERT leaves
    // only this helper, without a record, and the calling test runs on.
    void MakeObject(LONG typeNo, LONG aspInstId, const std::string& name) {
        auto& admin = m_mapping.m_IProjectAdmin;
        const BOOL made = typeNo == 1   ? admin.CreateNode("P", m_root, name)
                          : typeNo == 2 ? admin.CreateCircuit("P", m_root, name)
                                        : admin.CreateTypeCircuit("P", m_root, name);
        ASSERT_TRUE(made);
        AddMapRecord(typeNo, aspInstId, name);
    }
    // A node's ini file lies in a folder of the node's own name, as in ("N1", "N1"); circuits
    // share pr_ci/cidata and type circuits pr_tc/tcdata.
    std::string ObjectIni(const std::string& folder, const std::string& name) const {
        return (Project() / "nodes" / folder / (name + ".ini")).string();
    }
    // An empty value leaves the key in place with no text; a null pointer would remove the key.
    void SetObjectValue(const std::string& ini, const char* key, const char* value) {
        ASSERT_TRUE(WritePrivateProfileStringA("Specification", key, value, ini.c_str()));
    }

    // Binary mode keeps the line ends as the test spells them, LF or CR LF. The stream is a
    // temporary, so the file is closed and complete before the next statement exports it.
    void WriteIdFile(const std::string& text) { std::ofstream(m_idFile, std::ios::binary) << text; }

    // An empty exportFolder stands for m_exportDir. The aspect-system folder stays under
    // m_exportDir even when a test names another folder, so the two can be made to fail
    // separately.
    BOOL Export(const std::string& type, const std::string& exportFolder = {}) {
        return m_mapping.VRNIExportObjects(m_aspSysFolder,
                                           exportFolder.empty() ? m_exportDir : exportFolder, type,
                                           "", 0, "", "", m_idFile, m_result);
    }
    // Element 0 is the header line, so the first exported aspect is element 1 and a size of 1
    // means that nothing was exported.
    Strings CsvLines(const std::string& type) const {
        return Lines(ReadText(m_exportDir + "/" + type + ".csv"));
    }
    // Taking the report also empties it. Tests call this without using the value to drop the lines
    // of an earlier export before they check the next one.
    Strings Report() { return tarnway::TakeReport(m_report); }
    Strings Result() const { return Entries(m_result); }
    // A completed export describes its one CSV file in this form, with skipped aspects showing
    // only in the count.
    static Strings ResultWithCount(const std::string& file, int errors) {
        return {"LIST={", "FILE_NAME=" + file, "FILE_TYPE=ASPECTS",
                "ERROR_COUNT:=" + std::to_string(errors), "LIST=}"};
    }
    bool InHelpProject(const std::string& relative) const {
        return fs::exists(fs::path(m_exportDir) / "EOVRN" / relative);
    }

    TwHostErrorHandle m_report = tarnway::OpenReport();
    TwParamList m_result = TwCreateParamList();
    std::string m_exportDir = m_folder / "export";
    // Built from m_exportDir, so it must be declared after it. The backslash matters, because the
    // expected error messages quote the path in this spelling.
    std::string m_aspSysFolder = m_exportDir + "\\EOVRN";
    std::string m_idFile = m_folder / "ids.txt";
    // The export neither writes nor counts this line, and it knows it by more than its position:
    // BadIdLinesAreReportedAndSkipped puts it second, while the line before it is read as an
    // aspect.
    const std::string m_header = "EOName,EONameCategory,AspectDescription,Number,AspInstId\n";
};

TEST_F(ExportObjectsTest, HeaderOnlyGivesHeaderLineAndZeroCounts) {
    WriteIdFile(m_header);
    ASSERT_TRUE(Export("Circuit"));
    const Strings lines = CsvLines("Circuit");
    ASSERT_EQ(lines.size(), 1U);
    // Only the start is compared here; the CsvHeaderLine test checks the column names.
    EXPECT_EQ(lines[0].substr(0, 15), "EOName,EONameCa");
    EXPECT_EQ(Report(),
              (Strings{"number of Circuit aspects exported: 0", "number of errors detected: 0"}));
    EXPECT_EQ(Result(), ResultWithCount("Circuit.csv", 0));
    // The help project's Eovrn.ini is written even when there is no aspect to export.
    EXPECT_EQ(ReadIni("EOOptions", "BulkData", m_exportDir + "/EOVRN/Eovrn.ini"), "1");
}

// The first two parts of a node's address become its NetNode column: "3,12,1" gives 3,12, which is
// quoted for its comma. The address "7" has no second part and is an error, and so is aspect 99,
// which has no map record.
TEST_F(ExportObjectsTest, NodesCarryNetNodeAndArriveInTheHelpProject) {
    MakeObject(1, 10, "N1");
    MakeObject(1, 11, "N2");
    SetObjectValue(ObjectIni("N1", "N1"), "Address", "3,12,1");
    SetObjectValue(ObjectIni("N2", "N2"), "Address", "7");
    WriteIdFile(m_header + "Pump 1,Main,\"Pump, left\",3,10\nPump 2,Main,right,3,11\n"
                           "Ghost,Main,nobody,3,99\n");
    // Errors of single aspects only skip those aspects; the call itself still succeeds.
    ASSERT_TRUE(Export("Node Control Software"));
    // The header is compared with itself, so this checks the number of lines and the one data
    // line.
    EXPECT_EQ(CsvLines("Node Control Software"),
              (Strings{CsvLines("Node Control Software")[0],
                       CsvLine("Pump 1", "Main", "Node Control Software", "\"Pump, left\"", "N1",
                               "\"3,12\"", "RK 820 with SW ZT19-MOR63* 4.0")}));
    EXPECT_TRUE(InHelpProject("nodes/N1/N1.ini"));
    // An aspect whose address cannot be read leaves no copy in the help project either.
    EXPECT_FALSE(InHelpProject("nodes/N2"));
    const std::string n2Ini = (Project() / "nodes/N2/N2.ini").string();
    // The report gives the two totals first and then one message for each error, in the order of
    // the ID file.
    EXPECT_EQ(Report(), (Strings{"number of Node Control Software aspects exported: 1",
                                 "number of errors detected: 2",
                                 "Cannot read net and node information from ini-file '" + m_root +
                                     "\\P\\nodes\\N2\\N2.ini'!",
                                 "Cannot export aspect 'nobody'! VRN object name cannot be find "
                                 "out."}));
    EXPECT_EQ(Result(), ResultWithCount("Node Control Software.csv", 2));
}

TEST_F(ExportObjectsTest, BadIdLinesAreReportedAndSkipped) {
    MakeObject(2, 20, "C1");
    MakeObject(2, 21, "C2");
    // H6 is a filled sixth field, so its line is refused. The empty line names no object. "1,20,"
    // passes because its sixth field is empty, whereas the x after 21 is one attribute too many.
    // The last line is exported although its Number is no number and no line end follows it.
    WriteIdFile("H1,H2,H3,H4,H5,H6\r\n" + m_header + "\n" + "a,b,c,1,20,\r\n" +
                "a,b,too many,1,21,x\n" + "a,b,\"no \"\"end\"\"\",x,21");
    ASSERT_TRUE(Export("Circuit"));
    const Strings lines = CsvLines("Circuit");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1],
              CsvLine("a", "b", "Circuit", "c", "C1", "", "RK 820 with SW ZT19-MOR63* 4.0"));
    EXPECT_EQ(lines[2], CsvLine("a", "b", "Circuit", "\"no \"\"end\"\"\"", "C2", "",
                                "RK 820 with SW ZT19-MOR63* 4.0"));
    EXPECT_EQ(Report(),
              (Strings{"number of Circuit aspects exported: 2", "number of errors detected: 3",
                       "Cannot export aspect 'H3'! Too many attributes.",
                       "Cannot export aspect ''! VRN object name cannot be find out.",
                       "Cannot export aspect 'too many'! Too many attributes."}));
}

// Both objects lose their node type and version. The type circuit is still exported with the
// default text, while the circuit is reported and left out.
TEST_F(ExportObjectsTest, TypeCircuitsFallBackToTheDefaultNodeTypeCircuitsDoNot) {
    MakeObject(3, 30, "T1");
    MakeObject(2, 31, "C1");
    for (const char* key : {"NodeType", "NodeTypeVers"}) {
        SetObjectValue(ObjectIni("pr_tc/tcdata", "T1"), key, "");
        SetObjectValue(ObjectIni("pr_ci/cidata", "C1"), key, "");
    }
    // Two aspects share aspect number 30 and therefore the object T1; each must get a line of its
    // own, which makes three with the header.
    WriteIdFile(m_header + "T,c,shared,1,30\nT,c,again,1,30\n");
    ASSERT_TRUE(Export("Type Circuit"));
    const std::string line =
        CsvLine("T", "c", "Type Circuit", "shared", "T1", "", "RK 820 with SW ZT19-MOR63* 4.0");
    EXPECT_EQ(CsvLines("Type Circuit").size(), 3U) << "a shared type circuit is copied once";
    EXPECT_EQ(CsvLines("Type Circuit")[1], line);
    EXPECT_TRUE(InHelpProject("nodes/pr_tc/tcdata/T1.TCS"));

    WriteIdFile(m_header + "C,c,circuit,1,31\n");
    ASSERT_TRUE(Export("Circuit"));
    EXPECT_EQ(CsvLines("Circuit").size(), 1U);
    // The message spells the folders Pr_ci and Cidata, unlike the paths used by the tests, and the
    // comparison is case-sensitive.
    EXPECT_EQ(Report().back(), "Cannot read Address-key from ini-file '" + m_root +
                                   "\\P\\nodes\\Pr_ci\\Cidata\\C1.ini'!");
}

TEST_F(ExportObjectsTest, FailedCopiesCountUnlessTheHelpProjectHoldsTheObject) {
    MakeObject(1, 10, "N1");
    MakeObject(3, 30, "T1");
    MakeObject(3, 31, "T2");
    WriteIdFile(m_header + "t,c,tc,1,31\n");
    // T2 must reach the help project before any failure is set, as the last case depends on
    // finding it there.
    ASSERT_TRUE(Export("Type Circuit")); // the help project, with T2 in it
    Report();
    const struct {
        const char* variable;
        const char* value;
        const char* type;
        const char* idLine;
        const char* object; // counted as not copied; none: the line is written
    } cases[] = {
        {"EOVRN_VARNEL_FAIL", "CopyObject", "Node Control Software", "n,c,node,1,10", "N1"},
        {"EOVRN_VARNEL_FAIL", "CopyObject", "Type Circuit", "t,c,tc,1,30", "T1"},
        {"EOVRN_VARNEL_DISK_FULL", "CopyObject:1", "Type Circuit", "t,c,tc,1,30", "T1"},
        {"EOVRN_VARNEL_DISK_FULL", "CopyObject:2", "Type Circuit", "t,c,tc,1,30", "T1"},
        // A type circuit that an earlier export left there is the same one still.
        {"EOVRN_VARNEL_FAIL", "CopyObject", "Type Circuit", "t,c,tc,1,31", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.idLine);
        // Result() reads the whole list, so each case needs an empty one; the destructor frees the
        // last.
        TwFreeParamList(m_result);
        m_result = TwCreateParamList();
        m_environment.Set(c.variable, c.value);
        WriteIdFile(m_header + c.idLine + "\n");
        ASSERT_TRUE(Export(c.type));
        // The failure is lifted right after the export so that it cannot reach the next case.
        m_environment.Unset(c.variable);
        const Strings report = Report();
        // A failed copy costs the aspect its CSV line and counts as one error, but the export
        // still returns TRUE.
        if (c.object) {
            EXPECT_EQ(CsvLines(c.type).size(), 1U);
            EXPECT_EQ(report.back(), "Cannot copy VRN object '" + std::string(c.object) +
                                         "' from the source project 'P' to the target project "
                                         "'EOVRN'!");
            EXPECT_EQ(Result(), ResultWithCount(std::string(c.type) + ".csv", 1));
        } else {
            EXPECT_EQ(CsvLines(c.type).size(), 2U);
            EXPECT_EQ(report[1], "number of errors detected: 0");
            EXPECT_EQ(Result(), ResultWithCount(std::string(c.type) + ".csv", 0));
        }
    }
    // T1 was refused three times, twice with a disk that filled up during the copy, and must not
    // have left its ini file behind.
    EXPECT_FALSE(InHelpProject("nodes/pr_tc/tcdata/T1.ini")) << "no half copy";
}

// A second export has to replace the CSV file and accept the objects already in the help project.
// If it appended, the two circuits would give more than the three lines expected.
TEST_F(ExportObjectsTest, ExportingTwiceIntoOneFolderWritesEveryLineAgain) {
    MakeObject(1, 10, "N1");
    SetObjectValue(ObjectIni("N1", "N1"), "Address", "1,2,3");
    MakeObject(2, 20, "C1");
    MakeObject(2, 21, "C2");
    MakeObject(3, 30, "T1");
    const struct {
        const char* type;
        std::string ids;
        // Counts the header too, so two aspects give 3.
        std::size_t lines;
    } cases[] = {
        {"Node Control Software", m_header + "n,c,node,1,10\n", 2},
        {"Circuit", m_header + "a,c,one,1,20\nb,c,two,1,21\n", 3},
        {"Type Circuit", m_header + "t,c,first,1,30\nu,c,shared,1,30\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        WriteIdFile(c.ids);
        ASSERT_TRUE(Export(c.type));
        const std::string first = ReadText(m_exportDir + "/" + c.type + ".csv");
        Report();
        ASSERT_TRUE(Export(c.type));
        EXPECT_EQ(ReadText(m_exportDir + "/" + c.type + ".csv"), first);
        EXPECT_EQ(CsvLines(c.type).size(), c.lines);
        EXPECT_EQ(Report()[1], "number of errors detected: 0");
    }
    // An object that changed since the first export replaces the help project's.
    ASSERT_TRUE(WritePrivateProfileStringA("Specification", "Comment", "changed",
                                           ObjectIni("pr_ci/cidata", "C1").c_str()));
    // The loop ended with the type circuits' ID file in place, so the circuits' list has to be
    // written again.
    WriteIdFile(cases[1].ids);
    ASSERT_TRUE(Export("Circuit"));
    EXPECT_EQ(CsvLines("Circuit").size(), 3U);
    EXPECT_EQ(ReadIni("Specification", "Comment", m_exportDir + "/EOVRN/nodes/pr_ci/cidata/C1.ini"),
              "changed");
}

#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
// The earlier CSV file must survive a write that breaks off half way, which an export writing
// straight into Circuit.csv could not ensure.
TEST_F(ExportObjectsTest, AnExportThatCannotWriteItsFileWholeLeavesTheEarlierOne) {
    std::string ids = m_header;
    // Twelve circuits, with aspect numbers 21 to 32, make the file long enough to run into the
    // limit.
    for (LONG i = 1; i <= 12; ++i) {
        MakeObject(2, 20 + i, "C" + std::to_string(i));
        ids += "object " + std::to_string(i) + ",category,description,1," + std::to_string(20 + i) +
               "\n";
    }
    WriteIdFile(ids);
    ASSERT_TRUE(Export("Circuit"));
    const std::string csvPath = m_exportDir + "/Circuit.csv";
    const std::string complete = ReadText(csvPath);
    // A file within 1024 bytes would never reach the limit, and the failure below would not occur.
    ASSERT_GT(complete.size(), 1024U);
    // Without this, the lines of the first export would break the check for exactly one message.
    Report();
    // The disk is full once 1024 bytes of a file are written.
    const int exported = RunWithFileSizeLimit(1024, [&] {
        const BOOL result = Export("Circuit");
        const Strings report = Report();
        // The outcome comes back as an int: 0 only if the export failed and fatal error 5 was its
        // sole message.
        return !result && report.size() == 1 &&
                       report[0] == "EOVRN 5: Fatal error!\n\tOpening file '" + m_exportDir +
                                        "\\Circuit.csv' failed."
                   ? 0
                   : 1;
    });
    EXPECT_EQ(exported, 0) << "fatal error 5";
    EXPECT_EQ(ReadText(csvPath), complete);
    for (const auto& entry : fs::directory_iterator(m_exportDir)) {
        const std::string name = entry.path().filename().string();
        // Any other entry with Circuit in its name counts as a leftover; the help project's folder
        // EOVRN passes.
        EXPECT_TRUE(name == "Circuit.csv" || name.find("Circuit") == std::string::npos)
            << "no unfinished file beside it: " << name;
    }
}
#endif

#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
// A child process exports without pause until it is killed at a random moment. After each kill the
// CSV file must hold the same bytes as before, and at the end an undisturbed export must cope with
// whatever the killed ones left in the help project.
TEST_F(ExportObjectsTest, AnExportKilledAtAnyMomentLeavesTheEarlierFileAndTheNextOneSucceeds) {
    MakeObject(1, 10, "N1");
    SetObjectValue(ObjectIni("N1", "N1"), "Address", "1,2,3");
    MakeObject(2, 20, "C1");
    MakeObject(3, 30, "T1");
    WriteIdFile(m_header + "n,c,node,1,10\n");
    const std::string csvPath = m_exportDir + "/Node Control Software.csv";
    // A fixed seed repeats the same pauses in each run, though the point an export has reached by
    // then still varies.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 4000);
    std::string complete;
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ChildProcess exporter([&] {
            // The loop has no exit of its own; only the kill ends the child.
            for (;;) {
                // Every other export finds the help project's object changed.
                SetObjectValue(ObjectIni("N1", "N1"), "Comment", kill % 2 ? "odd" : "even");
                Export("Node Control Software");
            }
            return 0;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        exporter.Kill();
        // A missing file is excused only until one has been seen. From then on it would be read
        // and compared like any other state.
        if (complete.empty() && !fs::exists(csvPath))
            continue; // killed before the first export was done
        const std::string left = ReadText(csvPath);
        // The first file found is the measure for all later ones. This works because the changing
        // Comment value must not show in the CSV file, so each export writes the same bytes.
        if (complete.empty())
            complete = left;
        EXPECT_EQ(left, complete);
    }
    // A new value forces the last export to replace the copy of N1, in whatever state the kills
    // left it.
    SetObjectValue(ObjectIni("N1", "N1"), "Comment", "last");
    Report();
    ASSERT_TRUE(Export("Node Control Software"));
    EXPECT_EQ(Report()[1], "number of errors detected: 0");
    EXPECT_EQ(CsvLines("Node Control Software").size(), 2U);
    EXPECT_EQ(ReadIni("Specification", "Comment", m_exportDir + "/EOVRN/nodes/N1/N1.ini"), "last");
}
#endif

TEST_F(ExportObjectsTest, ProjectDefaultsHaveNoNodeColumns) {
    // The record is added directly because MakeObject would create a type circuit for type 0.
    AddMapRecord(0, 5, "P");
    WriteIdFile(m_header + "P,c,defaults,1,5");
    ASSERT_TRUE(Export("Project TMX Defaults"));
    EXPECT_EQ(CsvLines("Project TMX Defaults")[1],
              CsvLine("P", "c", "Project TMX Defaults", "defaults", "P", "", ""));
}

// Each fatal error must return FALSE, report its one message without totals and leave the result
// list empty.
TEST_F(ExportObjectsTest, FatalErrorsEndTheCallWithoutAResult) {
    struct Case {
        const char* name;
        // Brings about the failure, once the loop has restored a good starting state.
        std::function<void()> prepare;
        std::string type;
        std::string exportFolder;
        std::string report;
    };
    const std::string csvFailed = "EOVRN 5: Fatal error!\n\tOpening file '";
    const Case cases[] = {
        {"Varnel refuses the help project",
         [&] { m_environment.Set("EOVRN_VARNEL_REFUSE", "CreateProject"); }, "Circuit", "",
         "EOVRN 2: Fatal error!\n\tCreating help-project EOVRN failed."},
        {"Eovrn.ini is a folder", [&] { fs::create_directories(m_exportDir + "/EOVRN/Eovrn.ini"); },
         "Circuit", "",
         "EOVRN 3: Fatal error!\n\tWriting into file '" + m_aspSysFolder + "\\Eovrn.ini' failed."},
        {"no ID file", [&] { fs::remove(m_idFile); }, "Circuit", "",
         "EOVRN 4: Fatal error!\n\tOpening file '" + m_idFile + "' failed."},
        {"no export folder", [] {}, "Circuit", m_folder / "missing",
         csvFailed + (m_folder / "missing") + "\\Circuit.csv' failed."},
        {"a type name that leads elsewhere", [] {}, "..\\..\\Circuit", "",
         csvFailed + m_exportDir + "\\..\\..\\Circuit.csv' failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the help project of the case before, including the folder that stands in for
        // Eovrn.ini; with a help project in place, the refusal to create one might not be met.
        fs::remove_all(m_exportDir);
        fs::create_directories(m_exportDir);
        // Written anew for each case, since one of them deletes it.
        WriteIdFile(m_header);
        m_environment.Unset("EOVRN_VARNEL_REFUSE");
        // Must come after the resets above, which would undo what it sets up.
        c.prepare();
        EXPECT_FALSE(Export(c.type, c.exportFolder));
        EXPECT_EQ(Report(), Strings{c.report});
        EXPECT_TRUE(Result().empty());
        EXPECT_FALSE(fs::exists(m_folder / "Circuit.csv"));
    }
}

TEST_F(ExportObjectsTest, SecondExportReusesTheHelpProject) {
    MakeObject(2, 20, "C1");
    WriteIdFile(m_header + "a,b,c,1,20\n");
    ASSERT_TRUE(Export("Circuit"));
    // With CreateProject failing from here on, the second export can succeed only by using the
    // help project that the first one made.
    m_environment.Set("EOVRN_VARNEL_FAIL", "CreateProject");
    MakeObject(2, 21, "C2");
    WriteIdFile(m_header + "a,b,c,1,21\n");
    ASSERT_TRUE(Export("Circuit"));
    // Reuse must keep earlier objects: C1 is no longer in the ID file but stays beside C2.
    EXPECT_TRUE(InHelpProject("nodes/pr_ci/cidata/C1.CIS"));
    EXPECT_TRUE(InHelpProject("nodes/pr_ci/cidata/C2.CIS"));
}

TEST_F(ExportObjectsTest, TheHostsCancelHookStopsTheExport) {
    MakeObject(2, 20, "C1");
    WriteIdFile(m_header + "a,b,c,1,20\n");
    const char* bin = std::getenv("EOVRN_BIN_DIR");
    // The library stays loaded for the whole export and is released only after the checks.
    HMODULE imp = LoadLibraryA((std::string(bin ? bin : ".") + "/Imp.dll").c_str());
    ASSERT_NE(imp, nullptr) << platform::LastModuleError();
    m_environment.Set("ORVANI_CANCEL_AFTER", "0");
    // Cancelling is no failure: the call returns TRUE and leaves a CSV file with just the header
    // and a count of 0.
    ASSERT_TRUE(Export("Circuit"));
    EXPECT_EQ(CsvLines("Circuit").size(), 1U);
    EXPECT_EQ(Report()[0], "number of Circuit aspects exported: 0");
    FreeLibrary(imp);
}

} // namespace
