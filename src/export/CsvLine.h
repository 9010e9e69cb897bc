// CsvLine.h - the lines of the CSV file an export writes: the host's object import
// reads them back, column by column.
#pragma once

#include <array>
#include <string>

// The columns, in the order the host's object import takes them.
inline constexpr std::size_t kCsvColumnCount = 38;
using CsvColumns = std::array<std::string, kCsvColumnCount>;

// The header line: the 38 column names joined by commas.
std::string CsvHeaderLine();

// Doubles every double quote of `value`, then encloses it in double quotes when it
// holds a comma or a double quote; returns the result, also left in `value`.
std::string QuoteCsvField(std::string& value);

// The values joined by commas, as they stand.
std::string JoinCsvColumns(const CsvColumns& columns);
