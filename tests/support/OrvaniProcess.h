// OrvaniProcess.h - running the host simulator in a process of its own, as a person
// would, in a scratch suite: for tests and for fuzz targets that lay out a suite
// with it (no GoogleTest here).
#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

struct OrvaniResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs orvani from the build's bin folder with the given arguments; standard
// input is `input` (empty: nothing), so boxes are answered from EOVRN_UI_ANSWERS.
inline OrvaniResult RunOrvani(const TemporaryFolder& scratch, const std::vector<std::string>& args,
                              const std::string& input = "") {
    const char* bin = std::getenv("EOVRN_BIN_DIR");
    std::string command = Quote(std::string(bin ? bin : ".") + "/orvani");
    for (const auto& arg : args) {
        command += " " + Quote(arg);
    }
    const std::string in = scratch / "stdin.txt";
    const std::string out = scratch / "stdout.txt";
    const std::string err = scratch / "stderr.txt";
    WriteText(in, input);
    command += " <" + Quote(in) + " >" + Quote(out) + " 2>" + Quote(err);
    const int status = std::system(command.c_str());
    OrvaniResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText(out);
    result.err = ReadText(err);
    return result;
}

// Points orvani at `suite` and keeps its boxes, settings and answers inside the
// scratch folder: the transcript goes to scratch/boxes.jsonl, boxes take their
// default answers, the user cancels no export, and no stand-in fails on purpose.
inline void UseScratchSuite(ScopedEnvironment& environment, const TemporaryFolder& scratch,
                            const std::string& suite) {
    environment.Set("ORVANI_SUITE", suite);
    environment.Set("EOVRN_UI_TRANSCRIPT", scratch / "boxes.jsonl");
    environment.Set("XDG_CONFIG_HOME", scratch / "config");
    environment.Unset("EOVRN_UI");
    environment.Unset("EOVRN_UI_ANSWERS");
    environment.Unset("ORVANI_CANCEL_AFTER");
    for (const char* failure : {"EOVRN_QUENDAL_FAIL", "EOVRN_QUENDAL_LOCKED", "EOVRN_VARNEL_FAIL",
                                "EOVRN_VARNEL_DISK_FULL"}) {
        environment.Unset(failure);
    }
}
