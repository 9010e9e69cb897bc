// The README's orvani examples, run as a reader would type them, and the tour's
// commands pasted back into a shell: each must do what the text says it does.
//
// How the README is read. Code blocks fenced as ```sh and ```console are run, in
// the order they stand, in one shell session (a variable or the current folder a
// block sets holds for the blocks after it); other blocks are not. In a sh block
// every line is a command (a line ending in "\" goes on in the next) and must exit
// with 0. In a console block a line "$ COMMAND" is a command, and the lines after it,
// up to the next "$ " line, are what it prints on standard output and standard
// error together: a line "..." stands for any number of lines, a line ending in
// "..." for a line that begins with what stands before; a command whose exit code is
// not 0 says so itself (`|| echo "exit code $?"`). "build/bin/orvani" and "orvani"
// are the orvani of this build, and "/tmp/" is a folder of the test's own.
#include "support/OrvaniRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Example {
    std::size_t line = 0; // in the README, from 1
    std::string command;  // for bash
    bool checked = false; // the output is shown
    std::vector<std::string> output;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The commands of the README's sh and console blocks, in order.
std::vector<Example> ReadmeExamples(const std::string& readme) {
    const auto lines = LinesOf(readme);
    std::vector<Example> examples;
    std::string fence;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("```", 0) == 0) {
            fence = fence.empty() ? (line.size() > 3 ? line.substr(3) : "text") : "";
            continue;
        }
        if (fence != "sh" && fence != "console") {
            continue;
        }
        const bool console = fence == "console";
        if (console && line.rfind("$ ", 0) != 0) {
            if (!examples.empty() && examples.back().checked) {
                examples.back().output.push_back(line);
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        Example example{i + 1, console ? line.substr(2) : line, console, {}};
        while (!example.command.empty() && example.command.back() == '\\' && i + 1 < lines.size()) {
            example.command += "\n" + lines[++i];
        }
        examples.push_back(example);
    }
    return examples;
}

// Whether `actual` is what `shown` shows, with its "..." lines.
bool Matches(const std::vector<std::string>& shown, std::size_t s,
             const std::vector<std::string>& actual, std::size_t a) {
    if (s == shown.size()) {
        return a == actual.size();
    }
    if (shown[s] == "...") {
        for (std::size_t next = a; next <= actual.size(); ++next) {
            if (Matches(shown, s + 1, actual, next)) {
                return true;
            }
        }
        return false;
    }
    if (a == actual.size()) {
        return false;
    }
    // Blanks at the end of a line do not count: an editor may take them away.
    const auto trimmed = [](const std::string& text) {
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    const std::string line = trimmed(shown[s]);
    const bool same = line.size() > 3 && line.ends_with("...")
                          ? actual[a].rfind(line.substr(0, line.size() - 3), 0) == 0
                          : trimmed(actual[a]) == line;
    return same && Matches(shown, s + 1, actual, a + 1);
}

// Runs the commands one after another in one bash, each command's output and exit
// code into files of their own; the outputs and exit codes.
std::vector<std::pair<int, std::string>> RunInOneShell(const TemporaryFolder& scratch,
                                                       const std::vector<std::string>& commands,
                                                       const std::string& folder) {
    const std::string results = scratch / "results";
    fs::create_directories(results);
    std::string script = "cd " + Quote(folder) + "\n";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string out = results + "/" + std::to_string(i);
        script += "{ " + commands[i] + "\n} >" + Quote(out + ".out") +
                  " 2>&1 </dev/null; echo $? >" + Quote(out + ".rc") + "\n";
    }
    WriteText(scratch / "commands.sh", script);
    std::system(
        ("bash " + Quote(scratch / "commands.sh") + " >" + Quote(scratch / "shell.txt") + " 2>&1")
            .c_str());
    std::vector<std::pair<int, std::string>> outcomes;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string out = results + "/" + std::to_string(i);
        const std::string rc = fs::exists(out + ".rc") ? ReadText(out + ".rc") : "-1";
        outcomes.emplace_back(std::stoi(rc),
                              fs::exists(out + ".out") ? ReadText(out + ".out") : "");
    }
    return outcomes;
}

class Readme : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("EOVRN_BIN_DIR");
        ASSERT_NE(bin, nullptr) << "run by ctest, which names the build's bin folder";
        binFolder = fs::canonical(bin).string();
        environment.Set("PATH", binFolder + ":" + std::getenv("PATH"));
        for (const char* name :
             {"ORVANI_SUITE", "EOVRN_UI", "EOVRN_UI_ANSWERS", "TEMP", "TMP", "ORVANI_CANCEL_AFTER",
              "EOVRN_QUENDAL_FAIL", "EOVRN_QUENDAL_LOCKED", "EOVRN_VARNEL_FAIL",
              "EOVRN_VARNEL_REFUSE", "EOVRN_VARNEL_DISK_FULL", "EOVRN_VARNEL_OPTIONS",
              "EOVRN_UI_TRANSCRIPT"}) {
            environment.Unset(name);
        }
        environment.Set("EOVRN_EVENT_LOG", scratch / "events.jsonl");
        environment.Set("XDG_CONFIG_HOME", scratch / "config");
        environment.Set("XDG_DATA_HOME", scratch / "data");
        // The reader's checkout: build/bin/orvani is this build's.
        fs::create_directories(work / "build");
        fs::create_directory_symlink(binFolder, work / "build" / "bin");
        fs::create_directories(tmp);
    }

    TemporaryFolder scratch;
    ScopedEnvironment environment;
    std::string binFolder;
    fs::path work = fs::path(scratch.Path()) / "checkout";
    std::string tmp = scratch / "tmp";
};

TEST_F(Readme, EveryExampleRunsAndPrintsWhatItShows) {
    const std::string readme = ReadText(std::string(EOVRN_SOURCE_DIR) + "/README.md");
    std::vector<Example> examples = ReadmeExamples(readme);
    ASSERT_GE(examples.size(), 60u) << "the README's examples are fenced as sh or console";
    std::vector<std::string> commands;
    for (auto& example : examples) {
        example.command = Replaced(example.command, "/tmp/", tmp + "/");
        for (auto& line : example.output) {
            line = Replaced(line, "/tmp/", tmp + "/");
        }
        commands.push_back(example.command);
    }
    const auto outcomes = RunInOneShell(scratch, commands, work.string());
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const Example& example = examples[i];
        const auto& [exitCode, output] = outcomes[i];
        SCOPED_TRACE("README.md:" + std::to_string(example.line) + ": " + example.command);
        EXPECT_EQ(exitCode, 0) << output;
        if (example.checked) {
            EXPECT_TRUE(Matches(example.output, 0, LinesOf(output), 0)) << "the README shows:\n"
                                                                        <<
                [&] {
                    std::string shown;
                    for (const auto& line : example.output) {
                        shown += line + "\n";
                    }
                    return shown;
                }() << "it prints:\n" << output;
        }
    }
}

// The tour shows each command as a shell takes it, and its exit code when it is not
// 0: pasted into a shell, in another suite, they do the same.
TEST_F(Readme, TheToursCommandsRunWhenPastedIntoAShell) {
    const std::string tour = tmp + "/tour";
    const OrvaniResult demo = RunOrvani(scratch, {"demo", tour});
    ASSERT_EQ(demo.exitCode, 0) << demo.out << demo.err;
    std::vector<std::string> commands;
    std::vector<int> exitCodes;
    for (const auto& line : LinesOf(demo.out)) {
        if (line.rfind("$ ", 0) == 0) {
            commands.push_back(Replaced(line.substr(2), tour, tmp + "/again"));
            exitCodes.push_back(0);
        } else if (line.rfind("(exit code ", 0) == 0 && !exitCodes.empty()) {
            exitCodes.back() = std::stoi(line.substr(11));
        }
    }
    ASSERT_GE(commands.size(), 50u) << demo.out;
    const auto outcomes = RunInOneShell(scratch, commands, work.string());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i]);
        EXPECT_EQ(outcomes[i].first, exitCodes[i]) << outcomes[i].second;
    }
}

} // namespace
