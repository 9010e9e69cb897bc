// OrvaniRun.h - running the host simulator as a person would, for tests.
#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <cstdlib>
#ifdef _WIN32
#include <windows.h>
#endif
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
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
// arguments, standard input the null device, so boxes are answered from
// EOVRN_UI_ANSWERS.
inline OrvaniResult RunOrvani(const TemporaryFolder& scratch,
                              const std::vector<std::string>& args) {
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
    const std::string out = scratch / "stdout.txt";
    const std::string err = scratch / "stderr.txt";
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto open = [&](const std::string& path, DWORD access, DWORD creation) {
        return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = open("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = open(out, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = open(err, GENERIC_WRITE, CREATE_ALWAYS);
    PROCESS_INFORMATION process{};
    OrvaniResult result;
    if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result.exitCode = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        CloseHandle(handle);
    }
    result.out = WithoutCarriageReturns(ReadText(out));
    result.err = WithoutCarriageReturns(ReadText(err));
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

// The boxes a transcript file recorded, one JSON object each.
inline std::vector<nlohmann::json> TranscriptLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// The texts of the boxes a transcript file recorded whose title begins with
// `titlePrefix` (every box by default).
inline std::vector<std::string> TranscriptBoxTexts(const std::string& path,
                                                   std::string_view titlePrefix = "") {
    std::vector<std::string> texts;
    for (const auto& box : TranscriptLines(path)) {
        if (std::string(box["title"]).starts_with(titlePrefix)) {
            texts.push_back(box["text"]);
        }
    }
    return texts;
}

// The aspect type record named `typeName` in the listing of `orvani map show --all`, and the
// first instance of that type: {aspect type id, aspect instance id, object name};
// empty when there is none.
inline std::vector<std::string> MappedAspect(const std::string& mapListing,
                                             const std::string& typeName) {
    std::istringstream map(mapListing);
    std::string typeId;
    for (std::string line; std::getline(map, line);) {
        std::vector<std::string> fields;
        std::istringstream record(line);
        for (std::string field; std::getline(record, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() < 4) {
            continue;
        }
        if (fields[3] == typeName && fields[2] == "0") {
            typeId = fields[0];
        } else if (!typeId.empty() && fields[0] == typeId) {
            return {typeId, fields[2], fields[3]};
        }
    }
    return {};
}

// Records in the project's mapping file that `circuit` is placed in `node` at `item`
// as `instance`, as Locate Circuit would: through the map's text form (`textPath`,
// P.txt beside P.map) and back.
inline void RecordCircuitPlace(const TemporaryFolder& scratch, const std::string& textPath,
                               const std::string& circuit, const std::string& node,
                               const std::string& item, const std::string& instance) {
    ASSERT_EQ(RunOrvani(scratch, {"call", "EOVRNMapToTxt"}).exitCode, 0);
    const std::string bytes = ReadText(textPath);
    // Archive strings: a length byte, then the characters.
    std::vector<std::string> strings;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = static_cast<unsigned char>(bytes[at]);
        strings.push_back(bytes.substr(at + 1, length));
        at += 1 + length;
    }
    // The count and a line break, then seven fields and a line break per record.
    for (std::size_t field = 2; field + 7 < strings.size(); field += 8) {
        if (strings[field + 1] == "2" && strings[field + 3] == circuit) {
            strings[field + 4] = node;
            strings[field + 5] = item;
            strings[field + 6] = instance;
        }
    }
    std::string text;
    for (const std::string& string : strings) {
        text += static_cast<char>(string.size());
        text += string;
    }
    std::ofstream(textPath, std::ios::binary) << text;
    ASSERT_EQ(RunOrvani(scratch, {"call", "EOVRNTxtToMap"}).exitCode, 0);
}

// The steps that lay out a suite in `suite` with project PLANT: node PUMP (aspect 2,
// designation ==A1) with the circuits BELT (aspect 3, K1 "Belt", ==A1.B1.PC12) and FAN
// (aspect 4, K2 "(Fan)", ==A1.F1.PC12), their charts holding the instance symbol.
inline std::vector<std::vector<std::string>> PumpWithBeltAndFan(const std::string& suite) {
    return {
        {"setup", suite},
        {"project", "create", "PLANT"},
        {"host", "object", "add", "PUMP", "--parent", "PLANT"},
        {"aspect", "add", "PUMP", "Node Control Software", "--desc", "pump control"},
        {"host", "object", "add", "BELT", "--parent", "PUMP"},
        {"aspect", "add", "BELT", "Circuit", "--desc", "Belt", "--prefix", "=", "--relrefdes",
         "A1"},
        {"host", "object", "add", "FAN", "--parent", "PUMP"},
        {"aspect", "add", "FAN", "Circuit", "--desc", "(Fan)", "--prefix", "=", "--relrefdes",
         "A2"},
        {"host", "customerid", "add", "BELT", "--name", "K1", "--prefix", "=", "--relrefdes", "A1"},
        {"host", "customerid", "add", "FAN", "--name", "K2", "--prefix", "=", "--relrefdes", "A2"},
        {"host", "designation", "set", "2", "==", "DOT_SEP", "==A1"},
        {"host", "designation", "set", "3", "==", "DOT_SEP", "==A1.B1.PC12"},
        {"host", "designation", "set", "4", "==", "DOT_SEP", "==A1.F1.PC12"},
        {"chart", "define", "BELT", "--circuit", "finstance="},
        {"chart", "define", "FAN", "--circuit", "finstance="}};
}

// The steps that lay out a suite in `suite` with project PLANT: node PUMP with circuit
// MIXER, imported as inserted in PUMP at PC1 as K2_Mix and placed there in the chart.
inline std::vector<std::vector<std::string>> PumpWithLocatedMixer(const std::string& suite) {
    return {{"setup", suite},
            {"project", "create", "PLANT"},
            {"host", "object", "add", "PUMP"},
            {"host", "object", "add", "MIXER", "--parent", "PUMP"},
            {"aspect", "add", "PUMP", "Node Control Software"},
            {"aspect", "add", "MIXER", "Circuit", "--attr", "Name=MIXER", "--attr", "NodeName=PUMP",
             "--attr", "PCProgItem=PC1", "--attr", "InstanceName=K2_Mix"},
            {"chart", "locate", "PUMP", "MIXER", "PC1", "--name", "K2_Mix"}};
}
