// CsvFile.cpp - splitting an object import file into records and fields.
#include "CsvFile.h"

// Cuts a file's bytes into lines and each line into fields: ReadCsvRecords collects a line and
// hands it to SplitCsvLine. Lines are cut before quotes are looked at, so a quoted field cannot
// span two lines.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    bool atFieldStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                // Text after the closing quote still joins the field: "a"b gives ab.
                quoted = false;
            }
        } else if (c == ',') {
            // A trailing comma therefore leaves an empty last field: a, gives two.
            fields.emplace_back();
            atFieldStart = true;
            continue;
        } else if (c == '"' && atFieldStart) {
            quoted = true;
        } else {
            fields.back() += c;
        }
        atFieldStart = false;
    }
    return fields;
}

std::vector<CsvRecord> ReadCsvRecords(const std::vector<std::uint8_t>& content) {
    std::vector<CsvRecord> records;
    std::string line;
    std::size_t lineNumber = 0;
    const auto endLine = [&] {
        // Counted before blank lines are dropped, so the numbers match the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            records.push_back({lineNumber, SplitCsvLine(line)});
        }
        line.clear();
    };
    for (const std::uint8_t byte : content) {
        if (byte == '\n') {
            endLine();
        } else {
            line += static_cast<char>(byte);
        }
    }
    if (!line.empty()) {
        endLine();
    }
    return records;
}
