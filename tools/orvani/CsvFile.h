// CsvFile.h - the host's reader of an object import file: comma-separated values,
// one record a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CsvRecord {
    std::size_t lineNumber = 0; // from 1
    std::vector<std::string> fields;
};

// The fields of one line. A field that begins with a double quote runs to its
// closing quote, commas included, and "" inside it stands for one quote; other
// fields are taken as they stand. A quote left open runs to the end of the line.
std::vector<std::string> SplitCsvLine(const std::string& line);

// The records of a file's content, one per line (LF or CR LF; the last line needs
// none). Lines without any character are left out.
std::vector<CsvRecord> ReadCsvRecords(const std::vector<std::uint8_t>& content);
