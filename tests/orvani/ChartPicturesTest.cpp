// ChartPicturesTest.cpp - the node chart drawn by `orvani demo` after Locate, the drag
// and Generate DB, read back with an XML parser, the README's picture the demo's own;
// a page of a chart rendered by a browser where one is installed.
#include "support/ChartPictures.h"
#include "support/OrvaniRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

// Checks the pictures of node chart PUMP7 that `orvani demo` leaves behind. The demo runs once,
// before the first test, into a scratch folder that the tests share. One test reads the picture of
// each step back into a title, columns and instances and compares every box with the program it
// belongs to; the other draws the chart as a page and lets a browser render it. Both need a demo
// that went well, so each asserts its exit code first.
constexpr int kColumnWidth = 100; // the tool's PC program columns, in points

class ChartPictures : public ::testing::Test {
protected:
    // One demo for the tests of this file: it takes a few seconds.
    static void SetUpTestSuite() {
        // Held by pointers so that the folder is made just before the first test and goes in
        // TearDownTestSuite, not at the end of the whole program.
        s_scratch = new TemporaryFolder();
        ScopedEnvironment environment;
        // These settings belong to a local object, and the demo gets its own suite folder as an
        // argument. That is why the page test below names suite and project on the command line.
        UseScratchSuite(environment, *s_scratch, *s_scratch / "unused");
        s_demo = new OrvaniResult(RunOrvani(*s_scratch, {"demo", *s_scratch / "suite"}));
    }
    static void TearDownTestSuite() {
        delete s_demo;
        delete s_scratch;
    }

    static std::string Picture(const std::string& step) {
        return ReadText(*s_scratch / ("suite/PUMP7-" + step + ".svg"));
    }

    static TemporaryFolder* s_scratch;
    static OrvaniResult* s_demo;
};

TemporaryFolder* ChartPictures::s_scratch = nullptr;
OrvaniResult* ChartPictures::s_demo = nullptr;

TEST_F(ChartPictures, TheDemoDrawsTheNodeChartAfterLocateTheDragAndGenerateDB) {
    ASSERT_EQ(s_demo->exitCode, 0) << s_demo->err;
    struct Step {
        const char* name;
        std::map<std::string, int> programs; // what each instance's box says -> its program
    };
    // The boxes add up from step to step: one, then three, then five. Program 0 marks a DB
    // instance, which belongs to no program column.
    const Step steps[] = {
        {"after-locate", {{"(K1_Belt)", 3}}},
        {"after-drag", {{"(K1_Belt)", 3}, {"(K2_Valve)", 2}, {"(K3_Mixer)", 2}}},
        {"after-generate-db",
         {{"(K1_Belt)", 3}, {"(K2_Valve)", 2}, {"(K3_Mixer)", 2}, {"K1_Temp", 0}, {"K2_Press", 0}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_NE(s_demo->out.find("PUMP7-" + std::string(step.name) + ".svg"), std::string::npos)
            << "the demo says where the picture is";
        const DrawnChart drawn = ReadDrawnChart(Picture(step.name));
        EXPECT_EQ(drawn.title, "PLANT PUMP7 (node chart)");
        std::map<std::string, int> seen;
        for (const DrawnInstance& instance : drawn.instances) {
            // front() on an empty list is undefined, so this has to stop the test, as does the
            // check for a name that was not found before its entry is used.
            ASSERT_FALSE(instance.texts.empty());
            const std::string& name = instance.texts.front();
            ++seen[name];
            const auto expected = step.programs.find(name);
            ASSERT_NE(expected, step.programs.end()) << name << " is not in the chart";
            EXPECT_EQ(instance.program, expected->second) << name;
            if (expected->second == 0) {
                // The map's last entry is the column with the highest program number. If that one
                // starts at 300, a DB instance has to start at 400 or further right.
                EXPECT_GE(instance.x, drawn.columnX.rbegin()->second + kColumnWidth)
                    << name << ": DB instances stand apart";
            } else {
                // A column at 200 takes boxes with x from 201 to 299; both edges are excluded.
                // at() throws for a program that was not drawn, which fails the test.
                const int column = drawn.columnX.at(expected->second);
                EXPECT_TRUE(instance.x > column && instance.x < column + kColumnWidth) << name;
            }
        }
        for (const auto& [name, program] : step.programs) {
            // The loop above catches boxes that should not be there. This one catches missing ones
            // too, since seen[name] gives 0 for a name never met.
            EXPECT_EQ(seen[name], 1) << name << " drawn once";
        }
    }
    // The README shows the last picture as the demo draws it, byte for byte.
    EXPECT_EQ(ReadText(EOVRN_SOURCE_DIR "/docs/pictures/PUMP7-after-generate-db.svg"),
              Picture("after-generate-db"))
        << "make it again with `orvani demo DIR` and copy DIR/PUMP7-after-generate-db.svg "
           "to docs/pictures/";
    EXPECT_NE(ReadText(EOVRN_SOURCE_DIR "/README.md").find("docs/pictures/PUMP7-after-generate-db.svg"),
              std::string::npos);
}

TEST_F(ChartPictures, APageOfTheChartShowsInABrowser) {
    ASSERT_EQ(s_demo->exitCode, 0) << s_demo->err;
    const std::string page = *s_scratch / "PUMP7.html";
    const auto draw = RunOrvani(*s_scratch, {"--suite", *s_scratch / "suite", "--project", "PLANT",
                                             "chart", "draw", "node", "PUMP7", "-o", page});
    ASSERT_EQ(draw.exitCode, 0) << draw.err;
    // Three are the five boxes of the last picture without K1_Temp and K2_Press.
    EXPECT_EQ(ReadDrawnChart(ReadText(page)).instances.size(), 3u)
        << "after Initialize took the DB instances out again";
    std::string browser;
    // There is no break, so where both paths exist the later one is taken.
    for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (fs::exists(candidate)) {
            browser = candidate;
        }
    }
    // Skipping comes only after the page's content was checked, so that part is tested without a
    // browser too.
    if (browser.empty()) {
        GTEST_SKIP() << "no Chromium here (Debian's package chromium): the page is not rendered";
    }
    const std::string shot = *s_scratch / "PUMP7.png";
    const std::string command = Quote(browser) +
                                " --headless --no-sandbox --disable-gpu --hide-scrollbars "
                                "--window-size=900,500 --screenshot=" +
                                Quote(shot) + " " + Quote("file://" + page) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string png = ReadText(shot);
    // Also makes sure that the substr below starts inside the text. A PNG file begins with one
    // non-text byte, and the letters follow at offset 1.
    ASSERT_GT(png.size(), 1000u) << "a screenshot with something on it";
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

} // namespace
