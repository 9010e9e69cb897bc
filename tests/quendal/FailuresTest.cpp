// The Quendal stand-in's failures: the project lock across tools and processes,
// failures and refusals on request, and chart files that are not in the form.
#include "QuendalFixture.h"

#include "platform/File.h"

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using platform::Variant;
using quendal::ChartKind;

// Checks how the tool refuses work: each case provokes a failure, then looks at the return value,
// Code, Reason and list file, and often at whether the chart file kept its bytes. Failures come
// from a second lock holder, from environment variables that request them, or from damaged chart
// files. Bind or Create can succeed while Code already holds an error, and a damaged chart is
// reported only when a method first needs it.
class FailuresTest : public QuendalFixture {};

TEST_F(FailuresTest, TheProjectLockHasOneHolderUntilExitAutomation) {
    QuendalTool first = Locked(NodeChart());
    QuendalTool second;
    // The second tool is bound to another chart of the same project, so the refusal shows that the
    // lock covers the whole project.
    ASSERT_TRUE(second.Bind(CircuitChart()));
    EXPECT_FALSE(second.AcquireLock());
    EXPECT_EQ(second.Code(), quendal::lockedByOther);
    EXPECT_NE(second.Reason().find("is locked by"), std::string::npos) << second.Reason();
    // Without the lock the chart can be read, not changed.
    LONG instance = 0;
    std::int16_t count = 0;
    // The code is noElement and not a lock error, which shows that the chart was read and searched
    // without the lock.
    EXPECT_FALSE(second.FindInstance("(X)", 0, instance, count));
    EXPECT_EQ(second.Code(), quendal::noElement);
    EXPECT_FALSE(second.SaveODB());
    EXPECT_EQ(second.Code(), quendal::notLocked);

    ASSERT_TRUE(first.ExitAutomation());
    EXPECT_TRUE(second.AcquireLock()) << second.Reason();

    // The variable makes the tool report a lock held under the given name. `second` really holds
    // the lock at this point, but the reason must name the holder from the variable.
    m_environment.Set("EOVRN_QUENDAL_LOCKED", "MARTA");
    QuendalTool third;
    ASSERT_TRUE(third.Bind(NodeChart()));
    EXPECT_FALSE(third.AcquireLock());
    EXPECT_EQ(third.Code(), quendal::lockedByOther);
    EXPECT_EQ(third.Reason(), "The project P is locked by MARTA.");
}

#ifndef _WIN32 // POSIX only: cmake/WindowsTests.cmake says why
TEST_F(FailuresTest, TheLockGoesWithTheDeathOfItsHoldingProcess) {
    // The child reports through this pipe once it has tried for the lock, so the parent needs no
    // sleep or guess about timing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        QuendalTool holder;
        // Bind comes first, and && skips AcquireLock if it fails. Either way one byte goes to the
        // parent, '1' only if the lock is held.
        const bool locked = holder.Bind(NodeChart()) && holder.AcquireLock();
        const char answer = locked ? '1' : '0';
        (void)!write(ready[1], &answer, 1);
        pause(); // killed while it holds the lock, never calling ExitAutomation
        // The child must not return into the test runner, where it would go on with the remaining
        // tests as a second process. _exit also skips the exit handlers inherited from the parent.
        _exit(0);
    }
    char answer = 0;
    // Blocks until the child has answered, so the refusal checked below is not a race with the
    // child's start.
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, '1');
    QuendalTool tool;
    ASSERT_TRUE(tool.Bind(CircuitChart()));
    EXPECT_FALSE(tool.AcquireLock());
    EXPECT_EQ(tool.Code(), quendal::lockedByOther);
    // SIGKILL cannot be caught, so no destructor or exit code of the holder runs and the lock can
    // only go with the process itself.
    kill(child, SIGKILL);
    // Waiting is needed before the next attempt: kill only sends the signal, and the child might
    // still hold the lock when it returns.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(tool.AcquireLock()) << tool.Reason();
    close(ready[0]);
    close(ready[1]);
}
#endif

TEST_F(FailuresTest, MethodsFailOnRequestWithCodeReasonAndListFile) {
    // A request is \"method:code:reason:list file\", where everything after the method may be left
    // out, and several requests are separated by commas.
    struct Row {
        const char* request;
        LONG code;
        const char* reason;   // a part of it
        const char* listFile; // relative to the project; empty: none
    };
    // The first row uses every part, and its backslash path ends up as lists/save.lst in the
    // project. The second matches the method without regard to case and gets the default code and
    // reason. In the third only the entry for SaveODB counts, giving 5. The last two keep code 12,
    // but their list file lies outside the project, so the reason says so and no list file is
    // reported.
    const Row rows[] = {
        {"SaveODB:12:disk full:lists\\save.lst", 12, "disk full", "lists/save.lst"},
        {"saveodb", quendal::failedOnRequest, "SaveODB failed, as EOVRN_QUENDAL_FAIL asks.", ""},
        {"GenerateCode:3,SaveODB:5:no room", 5, "no room", ""},
        {"SaveODB:12:disk full:..\\..\\escaped.lst", 12, "outside the project", ""},
        {"SaveODB:12:disk full:/tmp/escaped.lst", 12, "outside the project", ""},
    };
    QuendalTool tool = Locked(CircuitChart());
    const std::string before = Text(CircuitChart());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        // Set while the tool is already running, so the variable must be read at each call and not
        // just at the start.
        m_environment.Set("EOVRN_QUENDAL_FAIL", row.request);
        EXPECT_FALSE(tool.SaveODB());
        EXPECT_EQ(tool.Code(), row.code);
        EXPECT_NE(tool.Reason().find(row.reason), std::string::npos) << tool.Reason();
        if (*row.listFile != '\0') {
            EXPECT_FALSE(tool.ListFile().empty());
            EXPECT_NE(Text(m_root + "/P/" + row.listFile).find("disk full"), std::string::npos);
        } else {
            EXPECT_EQ(tool.ListFile(), "");
        }
    }
    EXPECT_FALSE(platform::FileExists(m_root + "/escaped.lst"));
    EXPECT_EQ(Text(CircuitChart()), before);
    // The same tool must work again once the request is gone, and a success has to clear the code
    // and reason left by the last failure.
    m_environment.Unset("EOVRN_QUENDAL_FAIL");
    EXPECT_TRUE(tool.SaveODB());
    EXPECT_EQ(tool.Code(), 0);
    EXPECT_EQ(tool.Reason(), "");
}

TEST_F(FailuresTest, CreationAndStartFailOnRequest) {
    // A failing Create means there is no tool at all, so both ways of getting one return false. A
    // failing Start below gives a tool whose Code holds the error.
    m_environment.Set("EOVRN_QUENDAL_FAIL", "Create");
    QuendalTool tool;
    EXPECT_FALSE(tool.Bind(NodeChart()));
    EXPECT_FALSE(tool.Create("QDL32.ODB.4.4/0"));

    m_environment.Set("EOVRN_QUENDAL_FAIL", "Start:8");
    ASSERT_TRUE(tool.Bind(NodeChart()));
    EXPECT_EQ(tool.Code(), 8);
    EXPECT_EQ(tool.Reason(), "");
    // Unlike the request before it, this one has a reason, and the '|' in it must arrive
    // unchanged.
    m_environment.Set("EOVRN_QUENDAL_FAIL", "Start:9:starts|badly");
    ASSERT_TRUE(tool.Bind(NodeChart()));
    EXPECT_EQ(tool.Code(), 9);
    EXPECT_EQ(tool.Reason(), "starts|badly");
}

TEST_F(FailuresTest, ChartsNotInTheFormAreRefusedAndLeftAsTheyAre) {
    // A correct beginning for a node chart, so that a row built on it fails for the one thing it
    // gets wrong.
    const std::string head =
        "{\"format\": \"Quendal chart\", \"version\": 1, \"chart\": \"node\", ";
    struct Row {
        const char* name;
        std::string content;
        LONG code;
        const char* reason;
    };
    // Each row breaks one rule and names the text the reason must contain. An element's id has to
    // be below nextId: the last row has id 1 with nextId 1, while \"bad element\" has nextId 2 and
    // so fails on its kind XX instead. 99999999999999999999 is above 18446744073709551615, the
    // largest unsigned 64-bit number, and 1e999 is beyond the range of a double.
    const Row rows[] = {
        {"empty", "", quendal::chartNotInForm, "it is empty"},
        {"truncated", head + "\"symbols\": [", quendal::chartNotInForm, "truncated or foreign"},
        {"foreign", "[Automation]\nQDLMode=N\n", quendal::chartNotInForm, "truncated or foreign"},
        {"other JSON", "{\"format\": \"Brennik list\"}", quendal::chartNotInForm, "\"format\""},
        {"newer", "{\"format\": \"Quendal chart\", \"version\": 2}", quendal::chartNotInForm,
         "version 2"},
        {"bad element",
         head + "\"symbols\": [], \"nextId\": 2, \"elements\": [{\"id\": 1, \"kind\": \"XX\", "
                "\"source\": \"C\", \"symbols\": []}]}",
         quendal::chartNotInForm, "element 1"},
        {"long value",
         head + "\"nextId\": 1, \"elements\": [], \"symbols\": [{\"name\": \"A\", \"value\": \"" +
             std::string(300, 'x') + "\"}]}",
         quendal::chartNotInForm, "too long"},
        {"a circuit chart in a node's place",
         "{\"format\": \"Quendal chart\", \"version\": 1, \"chart\": \"circuit\", "
         "\"symbols\": [], \"nextId\": 1, \"elements\": []}",
         quendal::chartNotInForm, "not the chart of its object"},
        {"unknown element kind",
         head + "\"elementKind\": \"XY\", \"symbols\": [], "
                "\"nextId\": 1, \"elements\": []}",
         quendal::chartNotInForm, "elementKind"},
        {"a number beyond double", "{\"format\":\"Quendal chart\",\"version\":1e999}",
         quendal::chartNotInForm, "cannot be read (number overflow"},
        {"a whole number beyond 64 bits",
         head + "\"symbols\": [], \"nextId\": 99999999999999999999, \"elements\": []}",
         quendal::chartNotInForm, "nextId"},
        {"id not below nextId",
         head + "\"symbols\": [], \"nextId\": 1, \"elements\": [{\"id\": 1, \"kind\": \"TC\", "
                "\"source\": \"T\", \"symbols\": []}]}",
         quendal::chartNotInForm, "nextId"},
    };
    const std::string chart = NodeChart();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::ReplaceFileContent(chart, row.content.data(), row.content.size());
        // Binding and locking succeed even on a damaged chart; the error appears with the first
        // lookup. Each pass has its own tool and never calls ExitAutomation, so the end of the
        // tool must free the lock for the next row.
        QuendalTool tool = Locked(chart);
        LONG instance = 0;
        std::int16_t count = 0;
        EXPECT_FALSE(tool.FindInstance("(X)", 0, instance, count));
        EXPECT_EQ(tool.Code(), row.code);
        EXPECT_NE(tool.Reason().find(row.reason), std::string::npos) << tool.Reason();
        EXPECT_NE(tool.Reason().find("N1.ODB"), std::string::npos) << tool.Reason();
        // The save must fail too, or it would replace content the tool could not read. The
        // comparison after it covers every byte.
        EXPECT_FALSE(tool.SaveODB());
        EXPECT_EQ(Text(chart), row.content);
        EXPECT_NE(Text(tool.ListFile()).find(row.reason), std::string::npos);
    }

    // A missing chart cannot be bound; a tool started by prog id for it says so.
    platform::DeleteFile(chart);
    QuendalTool bound;
    EXPECT_FALSE(bound.Bind(chart));
    const std::string qdlIni = m_folder / "qdl.ini";
    const std::string nodeIni = m_root + "\\P\\nodes\\N1\\N1.ini";
    WritePrivateProfileStringA("Automation", "ObjectIniFileName", nodeIni.c_str(), qdlIni.c_str());
    WritePrivateProfileStringA("Specification", "QDLVersion", "4.4/0", nodeIni.c_str());
    QuendalTool started;
    // Starting by prog id does not need the chart file to exist, unlike Bind. The lock can be
    // taken as well, and noChart comes with the first lookup.
    ASSERT_TRUE(started.Create("QDL32.ODB.4.4/0"));
    ASSERT_TRUE(started.AcquireLock());
    LONG instance = 0;
    std::int16_t count = 0;
    EXPECT_FALSE(started.FindInstance("(X)", 0, instance, count));
    EXPECT_EQ(started.Code(), quendal::noChart);
    EXPECT_NE(started.Reason().find("there is no file"), std::string::npos);
    EXPECT_FALSE(started.SaveODB());
    // The refused save must not create a new chart in the place of the missing one.
    EXPECT_FALSE(platform::FileExists(chart));
    started.ExitAutomation();

    // A type circuit definition that is not in the form is refused the same way.
    platform::ReplaceFileContent(quendal::TypeCircuitFile(m_root, "P", "T1"), "{", 1);
    QuendalTool tool = Locked(CircuitChart());
    LONG context = 0;
    EXPECT_FALSE(tool.BuildSymbolContext("T1", "DBTC", context, count));
    EXPECT_EQ(tool.Code(), quendal::chartNotInForm);
    EXPECT_NE(tool.Reason().find("T1.TCS"), std::string::npos);
    // The code is badValue here, not chartNotInForm: a name with path parts is refused as a name,
    // whatever the file it leads to contains.
    EXPECT_FALSE(tool.BuildSymbolContext("..\\..\\T1", "DBTC", context, count));
    EXPECT_EQ(tool.Code(), quendal::badValue);
}

} // namespace
