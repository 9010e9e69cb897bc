// Listing.h - how orvani's listing commands print what they list.
//
// A listing is a table: a header of column names and rows of texts. For a person (a
// terminal) it is printed aligned under its header; for a program (standard output
// is not a terminal) one row a line, the fields apart by tabs, after the header
// likewise, so that empty fields stay visible. `--format table|tsv|json` chooses,
// `--json` is short for `--format json`: then the command prints one JSON document,
// whose shape the README describes for each command.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace CLI {
class App;
}

enum class ListingFormat { automatic, table, tsv, json };

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Adds --format and --json to a listing command.
void AddListingOptions(CLI::App& command, ListingFormat& format);

// Prints the table in the format (json is not a table's: the caller prints JSON).
void PrintTable(const Table& table, ListingFormat format);
// Prints a JSON document, two blanks an indentation step.
void PrintJson(const nlohmann::json& document);
