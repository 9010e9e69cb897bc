// ChartDocument.cpp - the small rules of a chart's contents.
#include "ChartDocument.h"

#include <algorithm>
#include <cctype>

namespace quendal {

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

Symbol* FindSymbol(std::vector<Symbol>& symbols, const std::string& name) {
    const auto equal = [&](const Symbol& symbol) {
        return symbol.name.size() == name.size() &&
               std::equal(name.begin(), name.end(), symbol.name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    const auto found = std::find_if(symbols.begin(), symbols.end(), equal);
    return found == symbols.end() ? nullptr : &*found;
}

int ProgramOfItem(const std::string& item) {
    int program = 0;
    for (std::size_t i = 2; i < item.size() && i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(item[i]))) {
            break;
        }
        program = program * 10 + (item[i] - '0');
    }
    return program;
}

} // namespace quendal
