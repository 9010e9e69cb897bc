// ChartInstances.cpp - the instances of a connection's chart: finding, placing,
// naming, deleting, page breaks, and the drop location in a node chart.
#include "ChartSession.h"

#include "QuendalFailure.h"
#include "chart/ChartFile.h"
#include "chart/ChartListing.h"

#include "platform/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quendal {
namespace {

// Finds, places, renames and deletes the instances in the element list of the connection's chart,
// and sets their page breaks. The changing methods ask for the lock first, then check their
// arguments, and only then touch the list, so a refused call leaves the instances as they were.
// Refusals are thrown as QuendalFailure. Text results are left in members such as
// m_strInstanceText, m_strElementKind and m_dropDescriptors, where the next call of the same sort
// overwrites them. Changes are made to the chart in memory; no method here writes its file.
constexpr std::size_t kMaxHeadlineLength = 40;
constexpr int kMaxPageNumber = 9999;

// An instance name without one pair of enclosing parentheses. A view, not a copy: a
// new instance's name is compared with every other of the chart.
std::string_view Bare(std::string_view name) {
    // "(A)" becomes "A" and "((A))" becomes "(A)", while "()" stays as it is because nothing would
    // be left. The result points into the caller's string and must not outlive it.
    if (name.size() > 2 && name.front() == '(' && name.back() == ')') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

// Both sides are stripped, so "(A1)" and "A1" count as one name.
bool SameName(std::string_view a, std::string_view b) {
    return SameText(Bare(a), Bare(b));
}

bool IsPageNumber(const std::string& value) {
    if (value == "#") {
        return true;
    }
    // The order of the tests matters: at most four characters, all of them digits, reach
    // std::stoi, so it can neither throw nor overflow. "0007" passes as 7, "0000" fails the lower
    // bound.
    return !value.empty() && value.size() <= 4 &&
           std::all_of(value.begin(), value.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
           std::stoi(value) >= 1 && std::stoi(value) <= kMaxPageNumber;
}

} // namespace

// Throws for an unknown handle, so callers need no null test. The reference points into the
// element list: do not keep it across a call that adds or erases elements.
Element& ChartSession::ElementOf(LONG handle) {
    Chart& chart = TheChart();
    const auto found = std::find_if(chart.elements.begin(), chart.elements.end(),
                                    [&](const Element& e) { return e.id == handle; });
    if (found == chart.elements.end()) {
        throw QuendalFailure(noElement, "the chart " + m_connection.chartPath +
                                            " has no instance " + std::to_string(handle));
    }
    return *found;
}

std::string ChartSession::FileOfSource(const std::string& kind, const std::string& source) const {
    // The source becomes part of a file name. The separators among these characters would lead
    // into another folder; "." and ".." contain none of them and need their own test.
    if (!IsChartName(source) || source.find_first_of("\\/:*?\"<>|") != std::string::npos ||
        source == "." || source == "..") {
        throw QuendalFailure(badValue, "\"" + source + "\" is no circuit or type circuit name");
    }
    const ChartPlace& place = m_connection.place;
    if (IsCircuitKind(kind)) {
        return ChartFile(place.root, place.project, ChartKind::circuit, source);
    }
    if (IsTypeCircuitKind(kind)) {
        return TypeCircuitFile(place.root, place.project, source);
    }
    throw QuendalFailure(badValue,
                         "\"" + kind + "\" is none of the element kinds CI, DBCI, TC, DBTC");
}

Chart ChartSession::SourceOf(const std::string& kind, const std::string& source) const {
    return ReadChartFile(FileOfSource(kind, source));
}

// Program 0 searches all programs, and the first match in list order wins; a name used in several
// programs needs the number to reach the later ones. When nothing matches, the output arguments
// keep their values.
void ChartSession::FindInstance(const std::string& name, std::int16_t program, LONG& instance,
                                std::int16_t& symbolCount) {
    const Chart& chart = TheChart();
    for (const Element& element : chart.elements) {
        if (SameName(element.name, name) && (program == 0 || element.program == program)) {
            instance = element.id;
            symbolCount = SymbolCount(element.symbols);
            m_strInstanceText = element.name;
            return;
        }
    }
    throw QuendalFailure(noElement,
                         "no instance " + name +
                             (program == 0 ? "" : " in PC program " + std::to_string(program)) +
                             " in " + m_connection.chartPath);
}

// The listing is made from the source chart's file as it is now, not from the symbols stored with
// the instance.
void ChartSession::OpenInstance(LONG element) {
    const Element& found = ElementOf(element);
    const std::string file = FileOfSource(found.kind, found.source);
    const std::string text = ChartListing(ReadChartFile(file), file);
    MessageBoxA(
        nullptr,
        ("Instance " + found.name + " of " + m_connection.place.object + ":\n" + text).c_str(),
        "Quendal", MB_OK | MB_ICONINFORMATION);
}

void ChartSession::UpdateInstanceName(LONG element, const std::string& name) {
    RequireLock("Renaming an instance");
    if (!IsChartName(name)) {
        throw QuendalFailure(badValue, "\"" + name + "\" cannot be an instance name");
    }
    Element& found = ElementOf(element);
    found.name = name;
    // The name is held twice, in the element and in its finstance symbol when it has one; both
    // change together so that they agree.
    if (Symbol* instanceSymbol = FindSymbol(found.symbols, "finstance")) {
        instanceSymbol->value = name;
    }
    m_strInstanceText = name;
}

void ChartSession::DeleteInstance(LONG element) {
    RequireLock("Deleting an instance");
    // Called only for its exception: an unknown handle is reported before anything is erased.
    ElementOf(element);
    std::erase_if(TheChart().elements, [&](const Element& e) { return e.id == element; });
    // These tables are keyed by the element's id, so their entries go with the instance.
    m_pendingSymbols.erase(element);
    m_symbolCursors.erase(element);
}

// A nonzero context supplies an element prepared earlier, and file is then not used; zero takes
// the symbols from the source chart. The work is done on a local element, so a throw leaves the
// list, the id counter and the context untouched.
void ChartSession::CreateElement(LONG context, const std::string& file, const std::string& kind,
                                 const std::string& name, const std::string& item, bool sequence) {
    RequireLock("Placing an instance");
    Chart& chart = TheChart();
    Element element;
    if (context != 0) {
        const auto built = m_contexts.find(context);
        if (built == m_contexts.end()) {
            throw QuendalFailure(noElement, "no symbol context " + std::to_string(context));
        }
        element = built->second;
    } else {
        element.kind = kind;
        element.source = file;
        element.symbols = SourceOf(kind, file).symbols;
    }
    // An empty kind keeps the one from the context; a given kind replaces it.
    element.kind = kind.empty() ? element.kind : kind;
    const bool circuit = IsCircuitKind(element.kind);
    if (!circuit && !IsTypeCircuitKind(element.kind)) {
        throw QuendalFailure(badValue, "\"" + element.kind + "\" is none of the element kinds");
    }
    // A type circuit chart takes no instances at all, and a circuit instance goes only into a node
    // chart.
    if (chart.kind == ChartKind::typeCircuit || (circuit && chart.kind != ChartKind::node)) {
        throw QuendalFailure(wrongChart,
                             "a " + element.kind + " instance cannot be placed in the " +
                                 ChartKindWord(chart.kind) + " chart " + m_connection.chartPath);
    }
    const Symbol* instanceSymbol = FindSymbol(element.symbols, "finstance");
    // A name that is passed in comes first, then the finstance symbol's value; with neither, the
    // instance stays unnamed.
    element.name = !name.empty() ? name : instanceSymbol ? Trimmed(instanceSymbol->value) : "";
    // "0" means no item and is cleared before the program is worked out from it.
    element.item = item == "0" ? "" : item;
    element.program = ProgramOfItem(element.item);
    element.sequence = sequence;
    if (!IsChartValue(element.name) || !IsChartValue(element.item) ||
        chart.elements.size() >= kMaxElements || chart.nextId == INT32_MAX) {
        throw QuendalFailure(badValue, "the instance name, the program item or the number of "
                                       "instances is more than a chart can take");
    }
    // A name has to be unique only within its program, and unnamed instances never clash.
    for (const Element& other : chart.elements) {
        if (!element.name.empty() && SameName(other.name, element.name) &&
            other.program == element.program) {
            throw QuendalFailure(badValue, "the chart has an instance " + other.name + " already");
        }
    }
    // Deleting does not lower the counter, so a handle of a deleted instance finds nothing instead
    // of a newer instance. The limit test above keeps the increment from passing INT32_MAX.
    element.id = chart.nextId++;
    m_strInstanceText = element.name;
    chart.elements.push_back(std::move(element));
    // A context serves for one placing. It is dropped only now, so a refused call can be repeated
    // with it.
    m_contexts.erase(context);
}

void ChartSession::SetPCPageBreak(LONG element, std::int16_t kind, const std::string& value,
                                  const std::string& headline) {
    RequireLock("Setting a page break");
    TheChart();
    RequireChart(ChartKind::node, "SetPCPageBreak");
    Element& found = ElementOf(element);
    if (!IsCircuitKind(found.kind) || kind < 0 || kind > 99) {
        throw QuendalFailure(badValue,
                             "a PC page break of kind 0 to 99 is set on circuit instances");
    }
    if (!IsPageNumber(value)) {
        throw QuendalFailure(badValue, "the page number \"" + value +
                                           "\" is neither # nor a number "
                                           "from 1 to " +
                                           std::to_string(kMaxPageNumber));
    }
    if (headline.size() > kMaxHeadlineLength || !IsChartValue(headline)) {
        throw QuendalFailure(badValue, "the headline is longer than " +
                                           std::to_string(kMaxHeadlineLength) + " characters");
    }
    // Replaces any page break set on this instance before.
    found.pageBreak = PageBreak{kind, value, headline};
}

void ChartSession::InitializeTarget() {
    RequireLock("Initializing the target");
    TheChart();
    RequireChart(ChartKind::circuit, "InitializeTarget");
    // The DB type circuits are made anew from the DB elements, in their order.
    std::erase_if(m_chart->elements, [](const Element& e) { return e.kind == "DBTC"; });
    m_instanceCursors.clear();
}

void ChartSession::QueryElementKind(const std::string& element, const std::string& mode) {
    if (mode != "CI" && mode != "TC") {
        throw QuendalFailure(badValue, "\"" + mode + "\" is neither CI nor TC");
    }
    const Chart source = SourceOf(mode, element);
    // A kind recorded in the source chart wins over the mode it was looked up with.
    m_strElementKind = source.elementKind.empty() ? mode : source.elementKind;
}

void ChartSession::EvaluateDropLocation(LONG x, LONG y) {
    TheChart();
    RequireChart(ChartKind::node, "EvaluateDropLocation");
    // Negative values are tested first because integer division rounds toward zero: a small
    // negative x would otherwise pass as the first column.
    if (x < 0 || y < 0 || x / kProgramColumnWidth >= kMaxProgram) {
        throw QuendalFailure(badValue, "the point " + std::to_string(x) + "," + std::to_string(y) +
                                           " lies outside the chart");
    }
    const ChartPlace& place = m_connection.place;
    // Columns count from 0 and programs from 1, so an x below kProgramColumnWidth gives "PC1".
    // Readers depend on the order of the five texts.
    m_dropDescriptors = {"PC" + std::to_string(x / kProgramColumnWidth + 1), place.root,
                         place.project, place.object, std::to_string(x) + "," + std::to_string(y)};
}

} // namespace quendal
