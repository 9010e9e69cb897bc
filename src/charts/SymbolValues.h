// SymbolValues.h - the values of reference symbols, derived from the host's data on
// one aspect instance: its customer identity, its absolute reference designations
// and the parameter attributes its references lead to.
//
// Update Parameter, Generate DB, Locate Circuit and the drop of circuits all set
// symbol values this way: given a reference, the symbol it writes into and the
// aspect, Derive gives the value and how it was found. The parameter references the
// host resolved are kept for the aspect instance last asked about, and for one
// command: the host's data may change between commands.
#pragma once

#include "charts/SymbolRules.h"
#include "host/TwConnection.h"
#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CEOOptions;

// The host aspect a symbol belongs to: a circuit's own aspect, or the DB element that
// a type-circuit instance of a DB section stands for, with its absolute designation.
struct SymbolAspect {
    LONG aspInstId = 0;
    std::string absRefDesText;
};

// What a reference gave: its kind, the PARName the log shows, the value, and whether
// the host gave it. A value that was not found is "" (designations) or "' '".
struct DerivedValue {
    ReferenceKind kind = ReferenceKind::parameter;
    std::string label;
    std::string value;
    bool found = false;
};

// The value that stands for a value that was not found.
inline constexpr const char* kNoSymbolValue = "' '";

// What the step of one symbol leaves for its loop: go on with the next symbol, or end
// the update of this circuit with failure.
enum class SymbolStep { done, abort };

// The type-circuit instance a symbol belongs to: its number in the chart (from 1) and
// the symbols of it that could not be set.
struct InstanceCounters {
    int ordinal = 0;
    int failures = 0;
};

class CSymbolValues {
public:
    explicit CSymbolValues(CTwConnection& host) : m_Host(host) {}

    // The value of `reference` for the symbol `target` of `aspect`.
    DerivedValue Derive(const std::string& reference, const std::string& target,
                        const SymbolAspect& aspect);

    // Name and description of the aspect's customer identity; FALSE, and both empty
    // when the host has no identity for it (unchanged when it has no aspect data).
    BOOL GetValueFromCustomerId(LONG aspInstId, std::string& name, std::string& description);
    // Mode 0: `value` (a designation) cut by the name rule of `symbolName`; mode 1: the
    // control designation, cut likewise; mode 2: the function designation without
    // separators; mode 3: the function designation. Modes 2 and 3 fall back on the
    // control designation. FALSE with `value` "".
    BOOL GetValueFromAbsRefDesign(int mode, LONG aspInstId, const std::string& symbolName,
                                  std::string& value);
    // The attribute a parameter reference of the aspect leads to; FALSE with the value
    // "' '".
    BOOL GetValueFromParameter(LONG aspInstId, const std::string& reference, std::string& parName,
                               std::string& value);
    // The instance name of a circuit: its customer name (or, with
    // AbsRefDesInstanceName in the options file, its designation of `designationMode`,
    // 3 or 2), "_" and the aspect's description, both without enclosing parentheses.
    // FALSE after message 79 or 81 (shown and logged), or when the designation cannot
    // be had.
    BOOL MakeInstanceName(LONG aspInstId, const CEOOptions& options, std::string& instanceName,
                          int designationMode = 3);

    // Starts a command: the host is asked anew for every reference.
    void ForgetParameterReferences();

private:
    BOOL ApplyNameRule(const std::string& symbolName, const std::string& workingValue,
                       std::string& value);

    CTwConnection& m_Host;
    // The parameter reference cache: entries of one aspect instance only, each with
    // the host's reference id for its path.
    std::vector<LONG> m_ParIds;
    std::vector<std::string> m_ParPaths;
    std::vector<LONG> m_ParRefs;
};
