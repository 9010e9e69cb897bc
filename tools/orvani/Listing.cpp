// Listing.cpp - tables aligned for a person or tab-separated for a program, and JSON.
#include "Listing.h"

#include "platform/Environment.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <map>

namespace {

// The width a text takes on a terminal: its characters, not its bytes (UTF-8).
std::size_t DisplayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // In UTF-8 the second and later bytes of a character have the form 10xxxxxx, so they are
        // not counted: "ü" is the bytes C3 BC and has width 1.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void PrintRow(const std::vector<std::string>& fields, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += fields[i];
        if (i + 1 < fields.size()) {
            // Fills the column and adds a gap of two: a width of 5 and the text "ab" give 5 - 2 +
            // 2 = 5 blanks. The width must not be less than the text's, or the unsigned
            // subtraction would wrap. The last field gets no blanks.
            line += std::string(widths[i] - DisplayWidth(fields[i]) + 2, ' ');
        }
    }
    std::cout << line << "\n";
}

void PrintAligned(const Table& table) {
    std::vector<std::size_t> widths(table.columns.size(), 0);
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        widths[i] = DisplayWidth(table.columns[i]);
        for (const auto& row : table.rows) {
            // A row may have fewer fields than there are columns; the columns it lacks take their
            // width from the others.
            if (i < row.size()) {
                widths[i] = std::max(widths[i], DisplayWidth(row[i]));
            }
        }
    }
    PrintRow(table.columns, widths);
    for (const auto& row : table.rows) {
        PrintRow(row, widths);
    }
}

// An empty field still gets its tab, so {"a", "", "c"} keeps its three columns.
void PrintSeparated(const std::vector<std::string>& fields) {
    const char* separator = "";
    for (const auto& field : fields) {
        std::cout << separator << field;
        separator = "\t";
    }
    std::cout << "\n";
}

} // namespace

void AddListingOptions(CLI::App& command, ListingFormat& format) {
    // The automatic format has no name here: it is what remains when the caller starts with it and
    // neither option is given.
    const std::map<std::string, ListingFormat> names = {{"table", ListingFormat::table},
                                                        {"tsv", ListingFormat::tsv},
                                                        {"json", ListingFormat::json}};
    command
        .add_option("--format", format,
                    "table (aligned, with a header), tsv (tab-separated) or json; default: "
                    "table on a terminal, else tsv")
        ->transform(CLI::CheckedTransformer(names, CLI::ignore_case));
    // Both options write through the reference when the command line is parsed, so the caller's
    // variable must live until then.
    command.add_flag_callback(
        "--json", [&format] { format = ListingFormat::json; }, "the same as --format json");
}

void PrintTable(const Table& table, ListingFormat format) {
    if (format == ListingFormat::automatic) {
        format = platform::StandardOutputIsTerminal() ? ListingFormat::table : ListingFormat::tsv;
    }
    if (format == ListingFormat::table) {
        PrintAligned(table);
        return;
    }
    // The header is printed even for a table without rows.
    PrintSeparated(table.columns);
    for (const auto& row : table.rows) {
        PrintSeparated(row);
    }
}

void PrintJson(const nlohmann::json& document) {
    // Characters outside ASCII stay as they are, and bytes that are not valid UTF-8 become the
    // replacement character; the default handler would throw on them.
    std::cout << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}
