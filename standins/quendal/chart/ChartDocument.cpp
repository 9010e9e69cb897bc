// ChartDocument.cpp - the small rules of a chart's contents.
#include "ChartDocument.h"

#include <algorithm>
#include <cctype>

namespace quendal {

// Holds the rules that the chart reader and the tool's start share: the words for chart kinds, the
// contents of a new chart, and how names, blanks and program items are read. The functions keep no
// state and work on their arguments alone. Name look-ups go through SameText, whereas element
// kinds are compared exactly, so "ci" is no circuit kind.
const char* ChartKindWord(ChartKind kind) {
    switch (kind) {
    case ChartKind::node:
        return "node";
    case ChartKind::circuit:
        return "circuit";
    case ChartKind::typeCircuit:
        return "typeCircuit";
    }
    return "";
}

Chart EmptyChart(ChartKind kind) {
    Chart chart;
    chart.kind = kind;
    if (kind == ChartKind::circuit) {
        chart.elementKind = "CI";
        chart.symbols.push_back({"finstance", ""});
    } else if (kind == ChartKind::typeCircuit) {
        chart.elementKind = "TC";
    }
    return chart;
}

bool IsCircuitKind(const std::string& kind) {
    return kind == "CI" || kind == "DBCI";
}

bool IsTypeCircuitKind(const std::string& kind) {
    return kind == "TC" || kind == "DBTC";
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Only the blank counts, so tabs stay. For " a b " first is 1 and the last non-blank is 3,
    // which gives 3 characters, "a b".
    return first == std::string_view::npos
               ? std::string()
               : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::int16_t SymbolCount(const std::vector<Symbol>& symbols) {
    return static_cast<std::int16_t>(symbols.size());
}

Symbol* FindSymbol(std::vector<Symbol>& symbols, const std::string& name) {
    const auto found = std::find_if(symbols.begin(), symbols.end(), [&](const Symbol& symbol) {
        return SameText(symbol.name, name);
    });
    // The pointer leads into the caller's vector and goes stale once that vector grows. Of several
    // equal names the first is found.
    return found == symbols.end() ? nullptr : &*found;
}

int ProgramOfItem(const std::string& item) {
    int program = 0;
    // At most two digits are read: "PC3.1" stops at the point with 3, and "PC123" gives 12.
    for (std::size_t i = 2; i < item.size() && i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(item[i]))) {
            break;
        }
        program = program * 10 + (item[i] - '0');
    }
    return program;
}

} // namespace quendal
