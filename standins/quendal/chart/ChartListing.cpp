// ChartListing.cpp - a chart as text, for a person.
#include "ChartListing.h"

namespace quendal {
namespace {

// One line per symbol in the order the chart holds them; an empty list adds nothing. An empty
// value still leaves "NAME = ", so a symbol without a value stays visible.
void ListSymbols(std::string& text, const std::vector<Symbol>& symbols, const char* indent) {
    for (const Symbol& symbol : symbols) {
        text += std::string(indent) + symbol.name + " = " + symbol.value + "\n";
    }
}

} // namespace

std::string ChartListing(const Chart& chart, const std::string& title) {
    std::string text = title + " (" + ChartKindWord(chart.kind) + " chart";
    // Both branches close the parenthesis opened on the line before and end the heading.
    text += chart.elementKind.empty() ? ")\n" : ", placed as " + chart.elementKind + ")\n";
    if (!chart.symbols.empty()) {
        text += "  symbols:\n";
        ListSymbols(text, chart.symbols, "    ");
    }
    if (chart.elements.empty()) {
        text += "  no instances\n";
    }
    for (const Element& element : chart.elements) {
        text += "  #" + std::to_string(element.id) + " " + element.kind + " " + element.source;
        text += element.name.empty() ? " (unnamed)" : " " + element.name;
        // The item wins over the program: item "PC3.12" gives " at PC3.12", while program 3
        // without an item gives " at PC3". With neither, no place is written, and the sequence
        // flag, which only qualifies a place, is left out too.
        if (!element.item.empty() || element.program != 0) {
            text += " at " +
                    (element.item.empty() ? "PC" + std::to_string(element.program) : element.item);
            text += element.sequence ? " in sequence" : "";
        }
        if (element.pageBreak) {
            text += " page break " + std::to_string(element.pageBreak->kind) + " " +
                    element.pageBreak->value + " \"" + element.pageBreak->headline + "\"";
        }
        text += "\n";
        ListSymbols(text, element.symbols, "      ");
    }
    return text;
}

} // namespace quendal
