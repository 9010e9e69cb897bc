// ChartDocument.h - what a Quendal chart file holds, in memory.
//
// One document form serves three files of a project: the function chart of a node
// (nodes\N\N.ODB) or of a circuit (nodes\pr_ci\cidata\C.odb), the chart of a type
// circuit (nodes\pr_tc\tcdata\T.ODB), and a type circuit's definition
// (nodes\pr_tc\tcdata\T.TCS), whose symbols carry their default values. The form on
// disk is described in ChartFile.h and in the stand-in's README.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal {

enum class ChartKind { node, circuit, typeCircuit };

// "node", "circuit", "typeCircuit": the words of the file.
const char* ChartKindWord(ChartKind kind);

struct Symbol {
    std::string name;
    std::string value;
};

// The PC page break of a circuit instance in a node chart.
struct PageBreak {
    int kind = 0;
    std::string value;
    std::string headline;
};

// One instance placed in a chart: a circuit ("CI", "DBCI") or a type circuit ("TC",
// "DBTC") made from the object named `source`.
struct Element {
    std::int32_t id = 0;
    std::string kind;
    std::string source;
    std::string name; // the instance name as the chart writes it, "(K1_Pump)"
    int program = 0;  // PC program number; 0 = none
    std::string item; // PC program item, "PC3.1"; empty = none
    bool sequence = false;
    std::optional<PageBreak> pageBreak;
    std::vector<Symbol> symbols;
};

struct Chart {
    ChartKind kind = ChartKind::circuit;
    // The kind of element the object becomes when it is placed in another chart:
    // "CI" or "DBCI" for circuits, "TC" or "DBTC" for type circuits; empty for nodes.
    std::string elementKind;
    // The object's own symbols: a circuit's instance symbols ("finstance"), a type
    // circuit definition's symbols with their default values.
    std::vector<Symbol> symbols;
    std::vector<Element> elements;
    std::int32_t nextId = 1;
};

// A new chart of the kind, as the tool makes one for a new object: a circuit has
// its instance symbol "finstance", a type circuit definition no symbols yet.
Chart EmptyChart(ChartKind kind);

// Whether an element kind places a circuit ("CI", "DBCI") or a type circuit ("TC", "DBTC").
bool IsCircuitKind(const std::string& kind);
bool IsTypeCircuitKind(const std::string& kind);

// Whether two texts are equal without regard to case, as the tool compares names.
bool SameText(std::string_view a, std::string_view b);
// The text without leading and trailing blanks.
std::string Trimmed(std::string_view text);

// The number of symbols, as the tool's interface counts them (a 16-bit number;
// a chart holds at most kMaxSymbols).
std::int16_t SymbolCount(const std::vector<Symbol>& symbols);

// The symbol of that name (compared without regard to case); nullptr when none.
Symbol* FindSymbol(std::vector<Symbol>& symbols, const std::string& name);

// The PC program number of a program item: the digits after its first two
// characters, up to a point ("PC3.1" gives 3, "PC12" 12, "0" or "PC" 0).
int ProgramOfItem(const std::string& item);

} // namespace quendal
