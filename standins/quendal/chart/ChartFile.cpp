// ChartFile.cpp - reading and writing chart documents.
#include "ChartFile.h"

#include "platform/Codepage.h"
#include "platform/File.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace quendal {
namespace {

using nlohmann::json;

// A document nests five levels deep (document, elements, element, symbols,
// symbol, and the page break); anything deeper is not a chart.
constexpr int kMaxDepth = 6;

// Builds a Chart from parsed JSON and refuses the file at the first thing that is out of form.
// ChartOf walks down through ElementOf, Symbols and PageBreakOf, and these take each value through
// the checked getters. The `where` text grows on the way, so a message can say "element 2 symbol
// 1". It keeps a reference to the file name, which must therefore outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& fileName) : m_fileName(fileName) {}

    // Never returns, which the callers rely on: they go on after a failed check as if it had
    // passed, and Member would otherwise dereference the end iterator.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ChartFormatError(ChartFormatError::Problem::notInForm,
                               m_fileName + " is not a Quendal chart: " + what);
    }

    const json& Member(const json& object, const char* name, const std::string& where) const {
        const auto found = object.find(name);
        if (found == object.end()) {
            Fail(where + " has no \"" + name + "\"");
        }
        return *found;
    }

    std::string Text(const json& object, const char* name, const std::string& where,
                     bool isName) const {
        const json& value = Member(object, name, where);
        if (!value.is_string()) {
            Fail(where + ": \"" + name + "\" is not a text");
        }
        // Converted before it is checked, so the length limits count code page 1252 bytes, one for
        // each character, and not UTF-8 bytes: an "ä" counts once, although the file holds two
        // bytes for it.
        std::string text = platform::Utf8ToCp1252(value.get_ref<const std::string&>());
        if (isName ? !IsChartName(text) : !IsChartValue(text)) {
            Fail(where + ": \"" + name + "\" is empty, too long or holds control characters");
        }
        return text;
    }

    // An optional text member that, when present, may be empty.
    std::string OptionalValue(const json& object, const char* name,
                              const std::string& where) const {
        return object.contains(name) ? Text(object, name, where, false) : std::string();
    }

    long long Number(const json& object, const char* name, const std::string& where, long long low,
                     long long high) const {
        const json& value = Member(object, name, where);
        // The type is tested first, so 3.0 or "3" is refused and not converted. An unsigned number
        // too large for long long turns negative in get (18446744073709551615 becomes -1) and
        // falls below `low`, which is 0 or 1 for the callers here.
        if (!value.is_number_integer() || value.get<long long>() < low ||
            value.get<long long>() > high) {
            Fail(where + ": \"" + name + "\" is not a whole number from " + std::to_string(low) +
                 " to " + std::to_string(high));
        }
        return value.get<long long>();
    }

    const json& Array(const json& object, const char* name, const std::string& where,
                      std::size_t most) const {
        const json& value = Member(object, name, where);
        if (!value.is_array()) {
            Fail(where + ": \"" + name + "\" is not a list");
        }
        // Checked before an entry is read, so an overlong list costs no conversion work. The
        // returned reference leads into the document and lives as long as it does.
        if (value.size() > most) {
            Fail(where + ": \"" + name + "\" has more than " + std::to_string(most) + " entries");
        }
        return value;
    }

    void RequireObject(const json& value, const std::string& where) const {
        if (!value.is_object()) {
            Fail(where + " is not an object");
        }
    }

    std::vector<Symbol> Symbols(const json& object, const std::string& where) const {
        std::vector<Symbol> symbols;
        const json& list = Array(object, "symbols", where, kMaxSymbols);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + " symbol " + std::to_string(i + 1);
            RequireObject(list[i], at);
            // Both members must be present, but the value may be empty. Equal names are kept in
            // file order, and FindSymbol then finds the first.
            symbols.push_back({Text(list[i], "name", at, true), Text(list[i], "value", at, false)});
        }
        return symbols;
    }

    PageBreak PageBreakOf(const json& value, const std::string& where) const {
        RequireObject(value, where);
        return {static_cast<int>(Number(value, "kind", where, 0, 99)),
                Text(value, "value", where, false), Text(value, "headline", where, false)};
    }

    Element ElementOf(const json& value, const std::string& where) const {
        RequireObject(value, where);
        Element element;
        // The top value is left out because an id must be below "nextId", which itself ends at
        // INT32_MAX.
        element.id = static_cast<std::int32_t>(Number(value, "id", where, 1, INT32_MAX - 1));
        element.kind = Text(value, "kind", where, true);
        if (!IsCircuitKind(element.kind) && !IsTypeCircuitKind(element.kind)) {
            Fail(where + ": \"kind\" is none of CI, DBCI, TC, DBTC");
        }
        element.source = Text(value, "source", where, true);
        element.name = OptionalValue(value, "name", where);
        element.program = value.contains("program")
                              ? static_cast<int>(Number(value, "program", where, 0, kMaxProgram))
                              : 0;
        element.item = OptionalValue(value, "item", where);
        if (value.contains("sequence")) {
            // The const operator[] must not be used with a missing key, so the contains test above
            // has to stay in front of it.
            if (!value["sequence"].is_boolean()) {
                Fail(where + ": \"sequence\" is not true or false");
            }
            element.sequence = value["sequence"].get<bool>();
        }
        if (value.contains("pageBreak")) {
            element.pageBreak = PageBreakOf(value["pageBreak"], where + " page break");
        }
        element.symbols = Symbols(value, where);
        return element;
    }

    Chart ChartOf(const json& document) const {
        RequireObject(document, "the file");
        const json& format = Member(document, "format", "the file");
        if (!format.is_string() || format.get<std::string>() != kChartFormat) {
            Fail("its \"format\" is not \"" + std::string(kChartFormat) + "\"");
        }
        // Format and version come before all other members, so a file of another version is
        // refused with its version number and not for some member that this version expects.
        const long long version = Number(document, "version", "the file", 1, INT32_MAX);
        if (version != kChartFormatVersion) {
            Fail("it is of version " + std::to_string(version) + ", this tool reads version " +
                 std::to_string(kChartFormatVersion));
        }
        Chart chart;
        const std::string kind = Text(document, "chart", "the file", true);
        if (kind == ChartKindWord(ChartKind::node)) {
            chart.kind = ChartKind::node;
        } else if (kind == ChartKindWord(ChartKind::circuit)) {
            chart.kind = ChartKind::circuit;
        } else if (kind == ChartKindWord(ChartKind::typeCircuit)) {
            chart.kind = ChartKind::typeCircuit;
        } else {
            Fail("\"chart\" is none of node, circuit, typeCircuit");
        }
        chart.elementKind = OptionalValue(document, "elementKind", "the file");
        if (!chart.elementKind.empty() && !IsCircuitKind(chart.elementKind) &&
            !IsTypeCircuitKind(chart.elementKind)) {
            Fail("\"elementKind\" is none of CI, DBCI, TC, DBTC");
        }
        chart.symbols = Symbols(document, "the file");
        chart.nextId =
            static_cast<std::int32_t>(Number(document, "nextId", "the file", 1, INT32_MAX));
        std::set<std::int32_t> ids;
        const json& elements = Array(document, "elements", "the file", kMaxElements);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            Element element = ElementOf(elements[i], "element " + std::to_string(i + 1));
            // With "nextId" 5, ids 1 and 4 pass, a second 4 is refused as used twice, and 5 is
            // refused because the next new element could be given the same id.
            if (!ids.insert(element.id).second || element.id >= chart.nextId) {
                Fail("element " + std::to_string(i + 1) + " has an id that is used twice or " +
                     "not below \"nextId\"");
            }
            chart.elements.push_back(std::move(element));
        }
        return chart;
    }

private:
    const std::string& m_fileName;
};

// The deepest nesting of brackets outside strings: checked before parsing, so that
// no input can make the parser or the destructor of a value run deep.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string and
                // brackets after it are still not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // A symbol of an element is at depth 5: document, elements, element, symbols, symbol.
            // Surplus closing brackets only lower the count, and the parser refuses such text
            // itself.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool HasControl(std::string_view text) {
    // Without the cast, characters from 0x80 up, such as accented letters, would be negative where
    // char is signed and count as control characters. Tabs and line ends do count.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

json SymbolsJson(const std::vector<Symbol>& symbols) {
    // Made an array explicitly: a default json value is null, and an empty symbol list would then
    // be written as null, which Reader::Array refuses.
    json list = json::array();
    for (const Symbol& symbol : symbols) {
        list.push_back({{"name", platform::Cp1252ToUtf8(symbol.name)},
                        {"value", platform::Cp1252ToUtf8(symbol.value)}});
    }
    return list;
}

json ElementJson(const Element& element) {
    json value = {{"id", element.id},
                  {"kind", element.kind},
                  {"source", platform::Cp1252ToUtf8(element.source)},
                  {"name", platform::Cp1252ToUtf8(element.name)},
                  {"program", element.program},
                  {"item", platform::Cp1252ToUtf8(element.item)},
                  {"sequence", element.sequence}};
    // Written only when there is one, since the reader takes the member's presence as the sign of
    // a page break.
    if (element.pageBreak) {
        value["pageBreak"] = {{"kind", element.pageBreak->kind},
                              {"value", platform::Cp1252ToUtf8(element.pageBreak->value)},
                              {"headline", platform::Cp1252ToUtf8(element.pageBreak->headline)}};
    }
    value["symbols"] = SymbolsJson(element.symbols);
    return value;
}

// What the JSON library found, without its own "[json.exception...]" prefix.
std::string JsonProblem(const json::exception& e) {
    const std::string what = e.what();
    // "[json.exception.out_of_range.406] number overflow" becomes "number overflow".
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

} // namespace

bool IsChartName(std::string_view text) {
    return !text.empty() && text.size() <= kMaxNameLength && !HasControl(text);
}

bool IsChartValue(std::string_view text) {
    return text.size() <= kMaxValueLength && !HasControl(text);
}

// The checks run from cheap to costly: size, then nesting, then the parser, then the form. The
// size limit bounds the work of the later steps, and the nesting limit has to hold before the
// parser builds a value. Exceptions of the JSON library leave here as a ChartFormatError.
Chart ParseChart(std::string_view text, const std::string& fileName) {
    const Reader reader(fileName);
    if (text.empty()) {
        reader.Fail("it is empty");
    }
    if (text.size() > kMaxChartBytes) {
        reader.Fail("it is larger than " + std::to_string(kMaxChartBytes) + " bytes");
    }
    if (NestingDepth(text) > kMaxDepth) {
        reader.Fail("it nests deeper than a chart does");
    }
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        reader.Fail("no JSON text at byte " + std::to_string(e.byte) + " (truncated or foreign)");
    } catch (const json::exception& e) {
        // The parser refuses more than malformed text: a number beyond what a double
        // holds ("1e999") is out of range. A file is refused, never the library's text.
        reader.Fail("a value it holds cannot be read (" + JsonProblem(e) + ")");
    }
    try {
        return reader.ChartOf(document);
    } catch (const json::exception& e) {
        reader.Fail("a value it holds cannot be read (" + JsonProblem(e) + ")");
    }
}

// The JSON object keeps its members sorted by name, so the same chart gives the same text each
// time. Names and values must be turned into UTF-8 because dump throws on other bytes. The kinds
// go in unconverted, as the words the reader accepts are plain ASCII.
std::string ChartText(const Chart& chart) {
    json document = {{"format", kChartFormat},
                     {"version", kChartFormatVersion},
                     {"chart", ChartKindWord(chart.kind)},
                     {"elementKind", chart.elementKind},
                     {"symbols", SymbolsJson(chart.symbols)}};
    json elements = json::array();
    for (const Element& element : chart.elements) {
        elements.push_back(ElementJson(element));
    }
    document["elements"] = std::move(elements);
    document["nextId"] = chart.nextId;
    return document.dump(2) + "\n";
}

std::string ReadChartText(const std::string& path) {
    // A folder of that name counts as missing. A file that disappears after this test fails in the
    // read below and is reported as unreadable instead.
    if (!platform::FileExists(path) || platform::DirectoryExists(path)) {
        throw ChartFormatError(ChartFormatError::Problem::missing, "there is no file " + path);
    }
    try {
        const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(path);
        return std::string(bytes.begin(), bytes.end());
    } catch (const CFileException&) {
        throw ChartFormatError(ChartFormatError::Problem::unreadable,
                               "the file " + path + " cannot be read");
    }
}

Chart ReadChartFile(const std::string& path) {
    return ParseChart(ReadChartText(path), path);
}

// The text is complete before the file is touched, so a failure while making it leaves the old
// chart in place. Nothing is checked against the form here: the caller must keep ids unique and
// below nextId and names within their limits, or ParseChart will refuse the file later. The text
// is returned so that the caller knows what was written without reading it back.
std::string WriteChartFile(const std::string& path, const Chart& chart) {
    std::string text = ChartText(chart);
    platform::ReplaceFileContent(path, text.data(), text.size());
    return text;
}

} // namespace quendal
