// ChartSymbols.cpp - the symbols of a connection's chart: the walks over
// type-circuit instances and their symbols, symbol contexts, setting and storing.
#include "ChartSession.h"

#include "QuendalFailure.h"
#include "chart/ChartFile.h"

namespace quendal {
namespace {

// Handles of symbol contexts lie above every instance id a chart gives out in
// practice, so that a context is never taken for an instance.
constexpr LONG kFirstContextHandle = 1000000000;

} // namespace

std::vector<Symbol>& ChartSession::WorkingSymbols(LONG handle) {
    if (const auto context = m_contexts.find(handle); context != m_contexts.end()) {
        return context->second.symbols;
    }
    if (const auto pending = m_pendingSymbols.find(handle); pending != m_pendingSymbols.end()) {
        return pending->second;
    }
    return ElementOf(handle).symbols;
}

void ChartSession::GetSymbCountForNextTC(LONG element, LONG& instance, std::int16_t& symbolCount) {
    const Chart& chart = TheChart();
    instance = 0;
    symbolCount = 0;
    if (element != 0) {
        // A placed circuit carries its own symbols only; the type circuits inside it
        // live in the circuit's own chart.
        ElementOf(element);
        return;
    }
    std::size_t& cursor = m_instanceCursors[element];
    while (cursor < chart.elements.size()) {
        const Element& next = chart.elements[cursor++];
        if (IsTypeCircuitKind(next.kind)) {
            instance = next.id;
            symbolCount = SymbolCount(WorkingSymbols(next.id));
            return;
        }
    }
    // The walk is over; the next one starts from the first instance again.
    m_instanceCursors.erase(element);
}

void ChartSession::GetNextSymbolInformation(LONG instance, std::int16_t& more) {
    m_strSymbName.clear();
    m_strSymbValue.clear();
    more = 0;
    const std::vector<Symbol>& symbols = WorkingSymbols(instance);
    std::size_t& cursor = m_symbolCursors[instance];
    if (cursor < symbols.size()) {
        m_strSymbName = symbols[cursor].name;
        m_strSymbValue = symbols[cursor].value;
        ++cursor;
        more = 1;
        return;
    }
    m_symbolCursors.erase(instance);
}

void ChartSession::SetOneSymbolValue(LONG instance, const std::string& name,
                                     const std::string& value) {
    if (!IsChartValue(value)) {
        throw QuendalFailure(badValue, "the value for " + name + " is longer than " +
                                           std::to_string(kMaxValueLength) +
                                           " characters or holds control characters");
    }
    std::vector<Symbol> working = WorkingSymbols(instance);
    Symbol* symbol = FindSymbol(working, name);
    if (symbol == nullptr) {
        throw QuendalFailure(noSymbol,
                             "the instance " + std::to_string(instance) + " has no symbol " + name);
    }
    symbol->value = value;
    if (const auto context = m_contexts.find(instance); context != m_contexts.end()) {
        context->second.symbols = std::move(working);
    } else {
        m_pendingSymbols[instance] = std::move(working);
    }
}

void ChartSession::StoreTC(LONG& instance, bool /*updateConnections*/) {
    RequireLock("Storing an instance");
    Element& element = ElementOf(instance);
    std::vector<Symbol> symbols = element.symbols;
    if (const auto pending = m_pendingSymbols.find(instance); pending != m_pendingSymbols.end()) {
        symbols = pending->second;
    }
    if (m_bDefaultSymbolValues) {
        // Symbols left empty take the default value of the definition.
        std::vector<Symbol> defaults = SourceOf(element.kind, element.source).symbols;
        for (Symbol& symbol : symbols) {
            if (const Symbol* fallback = FindSymbol(defaults, symbol.name);
                fallback != nullptr && symbol.value.empty()) {
                symbol.value = fallback->value;
            }
        }
    }
    element.symbols = std::move(symbols);
    m_pendingSymbols.erase(instance);
    m_symbolCursors.erase(instance);
    m_strInstanceText = element.name;
}

void ChartSession::BuildSymbolContext(const std::string& file, const std::string& kind,
                                      std::int16_t& symbolCount, LONG& context) {
    TheChart();
    Element element;
    element.kind = kind;
    element.source = file;
    element.symbols = SourceOf(kind, file).symbols;
    context = kFirstContextHandle + m_lNextContext++;
    symbolCount = SymbolCount(element.symbols);
    m_contexts[context] = std::move(element);
}

} // namespace quendal
