// CsvLine.cpp - header, quoting and joining of the export's CSV lines.
#include "export/CsvLine.h"

namespace {

// Turns 38 column texts into one CSV line without a line end, which VRNIExportObjects appends.
// Joining escapes nothing, so a value that may hold a comma or quote has to pass through
// QuoteCsvField first, as MakeExportLine does. A column is known by its index alone: the order
// here must agree with the indexes MakeExportLine fills, such as 12 for "Name" and 35 for
// "NodeName". A list with too few names would still compile and leave null pointers at its end.
constexpr std::array<const char*, kCsvColumnCount> kHeader = {"EOName",
                                                              "EONameCategory",
                                                              "EOType",
                                                              "AspectSystem",
                                                              "AspectType",
                                                              "Category",
                                                              "AspectDescription",
                                                              "Data1",
                                                              "Data2",
                                                              "Data3",
                                                              "Data4",
                                                              "Data5",
                                                              "Name",
                                                              "NetNode",
                                                              "NodeType",
                                                              "BusStation",
                                                              "RNetRNode",
                                                              "Position",
                                                              "QDLVersion",
                                                              "Comment",
                                                              "Option1",
                                                              "Option2",
                                                              "Option3",
                                                              "Option4",
                                                              "Option5",
                                                              "Option6",
                                                              "Option7",
                                                              "Option8",
                                                              "Option9",
                                                              "Option10",
                                                              "Option11",
                                                              "Option12",
                                                              "Option13",
                                                              "Option14",
                                                              "Option15",
                                                              "NodeName",
                                                              "PCProgItem",
                                                              "InstanceName"};

} // namespace

std::string CsvHeaderLine() {
    CsvColumns names;
    for (std::size_t i = 0; i < kCsvColumnCount; ++i) {
        // The names go to the join unquoted, which holds as long as none contains a comma or a
        // double quote.
        names[i] = kHeader[i];
    }
    return JoinCsvColumns(names);
}

// Changes the caller's string as well as returning it, so each value may pass through once only: a
// second call would double the quotes added by the first.
std::string QuoteCsvField(std::string& value) {
    std::string doubled;
    for (const char c : value) {
        doubled += c;
        if (c == '"') {
            doubled += '"';
        }
    }
    // Doubling adds no new kind of character, so testing the doubled text is enough: a"b becomes
    // "a""b", a,b becomes "a,b", and an empty value stays empty.
    value = doubled.find_first_of(",\"") == std::string::npos ? doubled : '"' + doubled + '"';
    return value;
}

std::string JoinCsvColumns(const CsvColumns& columns) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The comma goes before each column but the first, so 38 columns give 37 commas and an
        // empty column still keeps its place.
        line += (i == 0 ? "" : ",") + columns[i];
    }
    return line;
}
