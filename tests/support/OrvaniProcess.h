// OrvaniProcess.h - running the host simulator in a process of its own, as a person
// would, in a scratch suite: for tests and for fuzz targets that lay out a suite
// with it (no GoogleTest here).
#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <cstdlib>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif
#include <string>
#include <vector>

struct OrvaniResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

#ifdef _WIN32
// A word of a Windows command line, quoted as the C run-time library's parser reads it.
inline std::string Quote(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
        return word;
    }
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

// What a Windows program writes in text mode: its line ends are CR LF. The tests
// compare lines, so they read them as the POSIX build writes them.
inline std::string WithoutCarriageReturns(std::string text) {
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
            lines += text[at];
        }
    }
    return lines;
}

// Runs orvani.exe from the test program's own folder (or EOVRN_BIN_DIR) with the given
// arguments; standard input is `input` (empty: nothing), so boxes are answered from
// EOVRN_UI_ANSWERS.
inline OrvaniResult RunOrvani(const TemporaryFolder& scratch, const std::vector<std::string>& args,
                              const std::string& input = "") {
    std::string bin;
    if (const char* given = std::getenv("EOVRN_BIN_DIR")) {
        bin = given;
    } else {
        char self[MAX_PATH] = {};
        const std::string file(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        bin = file.substr(0, file.find_last_of("\\/"));
    }
    std::string command = Quote(bin + "\\orvani.exe");
    for (const auto& arg : args) {
        command += " " + Quote(arg);
    }
    const std::string in = scratch / "stdin.txt";
    const std::string out = scratch / "stdout.txt";
    const std::string err = scratch / "stderr.txt";
    WriteText(in, input);
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto open = [&](const std::string& path, DWORD access, DWORD creation) {
        return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = open(in, GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = open(out, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = open(err, GENERIC_WRITE, CREATE_ALWAYS);
    PROCESS_INFORMATION process{};
    OrvaniResult result;
    // A start that failed keeps exit code -1 and says why after what orvani wrote.
    std::string failedStart;
    if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        failedStart = "\n(orvani.exe did not start: Windows error " +
                      std::to_string(GetLastError()) + ")\n";
    }
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        CloseHandle(handle);
    }
    result.out = WithoutCarriageReturns(ReadText(out));
    result.err = WithoutCarriageReturns(ReadText(err)) + failedStart;
    return result;
}
#else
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
#endif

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
