// OrvaniRun.h - running the host simulator as a person would, for tests.
#pragma once

#include "platform/Environment.h"
#include "support/OrvaniProcess.h"

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// A path below `folder` as orvani writes it: each name joined with the system's
// separator (a backslash on Windows), `folder` as it was given.
inline std::string OrvaniPath(std::string folder, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        (folder += platform::kPathSeparator) += name;
    }
    return folder;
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
