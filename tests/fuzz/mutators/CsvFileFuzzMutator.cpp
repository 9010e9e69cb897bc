// CsvFileFuzzMutator.cpp - mutates object import files as lines of fields (fields
// changed, added, taken out or swapped, lines copied or dropped), quoting a field as
// the host writes it, so that most inputs keep the shape of an import line.
#include "StructuredMutation.h"

#include "CsvFile.h"

namespace {

using fuzzmutation::Choice;
using Line = std::vector<std::string>;

// Fields without a comma, quote, CR or LF come back bare, so an empty field is written as nothing.
// In others each quote is doubled inside an enclosing pair: a"b becomes "a""b", and a,b becomes
// "a,b".
std::string Quoted(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string text = "\"";
    for (char c : field) {
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return text + "\"";
}

// The last line gets a line end too. A line without fields and a line with one empty field both
// come out as the line end alone.
std::string Text(const std::vector<Line>& lines, const std::string& lineEnd) {
    std::string text;
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += (i == 0 ? "" : ",") + Quoted(line[i]);
        }
        text += lineEnd;
    }
    return text;
}

void Mutate(std::vector<Line>& lines, Choice& choice) {
    static const std::vector<std::string> words = {
        "EOVRN", "Circuit", "Type Circuit", "Node Control Software", "DBSection", "DBElement",
        "Project TMX Defaults", "EXPORT", "Name=", "Data4=x\\y", "Data5=EXPORT", "NodeName=..\\x"};
    if (lines.empty()) {
        // The picks below index into the list, so an empty one gets a header line and nothing else
        // this round.
        lines.push_back({"EOName", "EONameCategory", "EOType", "AspectSystem", "AspectType"});
        return;
    }
    Line& line = lines[choice.Below(lines.size())];
    // For a line without fields, index 0 still suits the insert in case 1; the cases that read or
    // erase a field check for an empty line themselves.
    const std::size_t field = line.empty() ? 0 : choice.Below(line.size());
    switch (choice.Below(6)) {
    case 0:
        if (!line.empty()) {
            line[field] = choice.OneIn(2) ? choice.Of(words) : choice.Of(fuzzmutation::EdgeTexts());
        }
        break;
    case 1:
        line.insert(line.begin() + static_cast<long>(field), choice.Of(words));
        break;
    case 2:
        if (!line.empty()) {
            line.erase(line.begin() + static_cast<long>(field));
        }
        break;
    case 3:
        if (line.size() > 1) {
            // Both picks may hit the same field, which leaves the line as it was.
            std::swap(line[field], line[choice.Below(line.size())]);
        }
        break;
    case 4:
        lines.push_back(line);
        break;
    default:
        // Picks anew, so the line dropped need not be the one chosen above. Dropping the last one
        // leaves an empty list, which the next call fills with the header.
        lines.erase(lines.begin() + static_cast<long>(choice.Below(lines.size())));
        break;
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    return fuzzmutation::MutateInShape(
        data, size, maxSize, seed,
        [](const std::uint8_t* bytes, std::size_t count) -> std::optional<std::vector<Line>> {
            std::vector<Line> lines;
            for (const CsvRecord& record :
                 ReadCsvRecords(std::vector<std::uint8_t>(bytes, bytes + count))) {
                lines.push_back(record.fields);
            }
            return lines;
        },
        Mutate,
        [](const std::vector<Line>& lines, Choice& choice) {
            // One choice covers the whole text; line breaks inside quoted fields keep their own
            // form.
            return Text(lines, choice.OneIn(3) ? "\r\n" : "\n");
        });
}
