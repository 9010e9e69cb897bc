// ReferenceSymbol.cpp - ProcessReferenceSymbol: one symbol of a type-circuit
// instance. A reference symbol gets the value its reference names from the host, set
// into the symbol it writes into; one table line of the parameter log says what
// happened.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "charts/SymbolValues.h"
#include "common/ResourceIds.h"

namespace {

// The table line of a symbol: PARName, whether the value was found (Ret), the value,
// the symbol written into, and whether it was set (EditSymValue).
enum class Outcome { set, notSet, notFound };

void LogLine(Outcome outcome, const std::string& label, const std::string& value,
             const std::string& symbol) {
    WriteLog(LOG_TEXT, "%-20s %s     %-21s %-23s %s", label.c_str(),
             outcome == Outcome::notFound ? "-OK" : "+OK", value.c_str(), symbol.c_str(),
             outcome == Outcome::set ? "+OK" : "-OK");
}

// The log's lines for a value that did not reach its symbol: the reference as the
// chart holds it, then the table line.
void LogMissed(const std::string& reference, Outcome outcome, const std::string& label,
               const std::string& value, const std::string& symbol) {
    WriteLog(LOG_TEXT, "::%s::", reference.c_str());
    LogLine(outcome, label, value, symbol);
}

const char* RetrievalTrace(ReferenceKind kind) {
    switch (kind) {
    case ReferenceKind::customerName:
    case ReferenceKind::customerDescription:
        return "\n Error in get Symbol Value from Customer ID ";
    case ReferenceKind::tmxStructureAbs:
    case ReferenceKind::functionStructureAbs:
        return "\n Error in get Symbol Value from Abs.Ref.Design ";
    case ReferenceKind::parameter:
        break;
    }
    return "\n Error in get Symbol Value from PAR Aspect System ";
}

} // namespace

SymbolStep CVRNIMapping::ProcessReferenceSymbol(LONG element, const std::string& name,
                                                const std::string& value,
                                                const SymbolAspect& aspect,
                                                InstanceCounters& counters) {
    if (!IsReferenceValue(value)) {
        return SymbolStep::done;
    }
    const std::optional<std::string> target = ReferenceTarget(name);
    if (!target) {
        if (!HasReferenceSuffix(name)) {
            TraceMessage(("\nSymbName ended not with '_REF'.SymbolName is: " + name).c_str());
        }
        // A reference that names no symbol of its own sets none: not the symbol of the
        // reference before it, nor one without a name.
        ++m_nProblems;
        ++counters.failures;
        LogMissed(value, Outcome::notFound, KindLabel(KindOfReference(value)), kNoSymbolValue,
                  name);
        LoopMessage(m_bBatchMode, GWarningMessage, IDM_SYMBOL_VALUE_NOT_SET, LoopLogging::whenBatch,
                    kNoSymbolValue, name.c_str());
        return SymbolStep::done;
    }

    const DerivedValue derived = m_SymbolValues.Derive(value, *target, aspect);
    if (!derived.found) {
        TraceMessage((RetrievalTrace(derived.kind) + std::string("\nfor Circuit      : ") +
                      m_strCircuit + "\nType Circuit Nr. : " + std::to_string(counters.ordinal) +
                      "\nSymb. Name  : " + name + "\nSymb. Value : " + UpperCase(value))
                         .c_str());
        ++m_nProblems;
        LogMissed(value, Outcome::notFound, derived.label, derived.value, *target);
        switch (derived.kind) {
        case ReferenceKind::customerName:
        case ReferenceKind::customerDescription:
            LoopMessage(m_bBatchMode, GErrorMessage, IDM_NO_CUSTOMER_ID, LoopLogging::whenBatch);
            return SymbolStep::abort;
        case ReferenceKind::tmxStructureAbs:
        case ReferenceKind::functionStructureAbs:
            LoopMessage(m_bBatchMode, GErrorMessage, IDM_SYMBOL_FROM_ABS_REF_FAILED,
                        LoopLogging::whenBatch);
            return SymbolStep::abort;
        case ReferenceKind::parameter:
            break;
        }
        ++counters.failures;
        LoopMessage(m_bBatchMode, GErrorMessage, IDM_SYMBOL_FROM_PELGRIN_FAILED,
                    LoopLogging::whenBatch);
        return SymbolStep::done;
    }

    if (derived.value == kNoSymbolValue || derived.value == " " || derived.value.empty()) {
        ++m_nProblems;
        LogMissed(value, Outcome::notSet, derived.label, derived.value, *target);
        return SymbolStep::done;
    }
    if (m_IQDL.SetOneSymbolValue(element, *target, derived.value)) {
        LogLine(Outcome::set, derived.label, derived.value, *target);
        return SymbolStep::done;
    }
    TraceMessage("\n Cannot execute  m_IQDL.SetOneSymbolValue successfully");
    ++m_nProblems;
    ++counters.failures;
    LogMissed(value, Outcome::notSet, derived.label, derived.value, *target);
    LoopMessage(m_bBatchMode, GWarningMessage, IDM_SYMBOL_VALUE_NOT_SET, LoopLogging::whenBatch,
                derived.value.c_str(), target->c_str());
    return SymbolStep::done;
}
