// Projects and aspects made from the host simulator, end to end through the library,
// the host database and the Varnel stand-in.
#include "platform/Profile.h"
#include "support/OrvaniRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ProjectCommands : public ::testing::Test {
protected:
    void SetUp() override {
        UseScratchSuite(environment, scratch, suite);
        ASSERT_EQ(Orvani({"setup", suite}).exitCode, 0);
    }

    OrvaniResult Orvani(const std::vector<std::string>& args) { return RunOrvani(scratch, args); }

    std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    void SetOption(const std::string& section, const std::string& key, const std::string& value) {
        const std::string file = (project / "PLANT.INI").string();
        ASSERT_TRUE(
            WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()));
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string suite = scratch / "suite";
    fs::path project = fs::path(suite) / "projects" / "PLANT";
};

TEST_F(ProjectCommands, CreateRegistersOnceAndMapsTheProject) {
    const auto created = Orvani({"project", "create", "PLANT"});
    ASSERT_EQ(created.exitCode, 0) << created.out << created.err;
    EXPECT_TRUE(fs::is_directory(project / "nodes"));
    EXPECT_TRUE(fs::exists(project / "PLANT.INI")); // the Varnel project behind the aspect

    const auto map = Lines(Orvani({"map", "show"}).out);
    ASSERT_EQ(map.size(), 8u);
    EXPECT_EQ(map[0], "1111111111\t111\t0\t4.1/0\t0\t0\t0");
    EXPECT_EQ(map[7].substr(map[7].find('\t')), "\t0\t1\tPLANT\t0\t0\t0");
    const auto registrations = Lines(Orvani({"host", "registrations"}).out);
    EXPECT_EQ(registrations.size(), 104u);

    const auto again = Orvani({"project", "create", "PLANT"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Lines(Orvani({"map", "show"}).out), map);
    EXPECT_EQ(Lines(Orvani({"host", "registrations"}).out).size(), 104u);
}

TEST_F(ProjectCommands, ACreateCutShortIsFinishedByTheNextOne) {
    // No session opens while the suite lists no Varnel version.
    const std::string products = suite + "/env/product.ini";
    WritePrivateProfileStringA("Varnel", "NumOfVRNVersions", "0", products.c_str());
    EXPECT_NE(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    EXPECT_EQ(Lines(Orvani({"map", "show"}).out).size(), 7u); // the aspect is not mapped
    WritePrivateProfileStringA("Varnel", "NumOfVRNVersions", "1", products.c_str());
    const auto again = Orvani({"project", "create", "PLANT"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Lines(Orvani({"map", "show"}).out).size(), 8u);
    EXPECT_TRUE(fs::exists(project / "PLANT.INI"));
}

TEST_F(ProjectCommands, AspectsBecomeVarnelObjectsAndMappingRecords) {
    ASSERT_EQ(Orvani({"project", "create", "PLANT"}).exitCode, 0);
    for (const char* object : {"PUMP", "BELT"}) {
        ASSERT_EQ(Orvani({"host", "object", "add", object}).exitCode, 0);
    }
    SetOption("EOOptions", "GenerateNodeName", "1");
    SetOption("EOGenerateName", "LastNodeNumber", "6");
    const auto node = Orvani({"aspect", "add", "PUMP", "Node Control Software"});
    ASSERT_EQ(node.exitCode, 0) << node.out << node.err;
    const std::string nodeId = Lines(node.out).back();
    EXPECT_TRUE(fs::exists(project / "nodes" / "PUMP7" / "PUMP7.ini"));
    EXPECT_NE(Orvani({"map", "show"}).out.find("\t1\t" + nodeId + "\tPUMP7\t0\t0\t0"),
              std::string::npos);

    // The counter is back at 6: Varnel's node PUMP7 exists, the aspect is not kept.
    SetOption("EOGenerateName", "LastNodeNumber", "6");
    const auto before = Orvani({"map", "show"}).out;
    const auto twice = Orvani({"aspect", "add", "PUMP", "Node Control Software"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_EQ(Orvani({"map", "show"}).out, before);
    EXPECT_EQ(Orvani({"host", "aspects"}).out.find("\t" + Lines(twice.out).back() + "\t"),
              std::string::npos);

    const auto bad = Orvani({"aspect", "add", "BELT", "Circuit", "--attr", "Name=../x"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(fs::exists(fs::path(suite) / "projects" / "x"));
    EXPECT_EQ(Orvani({"aspect", "add", "BELT", "Gadget"}).exitCode, 2);
}

} // namespace
