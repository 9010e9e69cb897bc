// SymbolValues.cpp - the values of reference symbols from the host's data.
#include "charts/SymbolValues.h"

#include "common/EOOptions.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/AsciiText.h"

#include <algorithm>

namespace {

// Turns a reference and an aspect instance id into a symbol value by asking the host and trimming
// its answer. Derive picks one of three getters by the kind of reference: customer identity,
// absolute designation or parameter attribute. In modes 0 and 1 a designation goes on to
// ApplyNameRule, where the target symbol's name decides how it is cut. Parameter references share
// a cache of three parallel vectors, so a path is resolved once while the aspect instance stays
// the same. MakeInstanceName uses the same designation getter to build the name of a circuit
// instance.
constexpr const char* kAbsRefDesTrace = "GetValueFromAbsRefDesign : ";

void Trace(const std::string& text) {
    TraceMessage(text.c_str());
}

// A lone space counts as blank, so a designation of one space takes the same fallback as an empty
// one.
bool IsBlank(const std::string& text) {
    return text.empty() || text == " ";
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), platform::AsciiLower);
    return text;
}

// The host's designations of an aspect under a rule: the function designation ("=")
// and the control designation ("==" or "#").
struct Designations {
    std::string function;
    std::string control;
};

} // namespace

// The three vectors form one table read with a shared index, so they have to be cleared together.
void CSymbolValues::ForgetParameterReferences() {
    m_ParIds.clear();
    m_ParPaths.clear();
    m_ParRefs.clear();
}

DerivedValue CSymbolValues::Derive(const std::string& reference, const std::string& target,
                                   const SymbolAspect& aspect) {
    DerivedValue derived;
    derived.kind = KindOfReference(reference);
    // For a parameter reference this is only a starting value: derived.label is handed to
    // GetValueFromParameter as parName and comes back as the attribute's name.
    derived.label = KindLabel(derived.kind);
    switch (derived.kind) {
    case ReferenceKind::customerName:
    case ReferenceKind::customerDescription: {
        std::string name;
        std::string description;
        derived.found = GetValueFromCustomerId(aspect.aspInstId, name, description);
        // When nothing was found both locals are empty, so the value is "" whichever of the two
        // host queries failed.
        derived.value = derived.kind == ReferenceKind::customerName ? name : description;
        break;
    }
    case ReferenceKind::tmxStructureAbs:
        // Mode 0 reads its input from the value parameter, so the aspect's own designation is put
        // there first and the cut result replaces it.
        derived.value = aspect.absRefDesText;
        derived.found = GetValueFromAbsRefDesign(0, aspect.aspInstId, target, derived.value);
        break;
    case ReferenceKind::functionStructureAbs:
        // Mode 2 returns before the name rule, so here the target only appears in the trace of a
        // failed query.
        derived.found = GetValueFromAbsRefDesign(2, aspect.aspInstId, target, derived.value);
        break;
    case ReferenceKind::parameter:
        derived.found =
            GetValueFromParameter(aspect.aspInstId, reference, derived.label, derived.value);
        break;
    }
    return derived;
}

BOOL CSymbolValues::GetValueFromCustomerId(LONG aspInstId, std::string& name,
                                           std::string& description) {
    std::string prefix;
    std::string relRefDes;
    std::string aspectDescription;
    // The call gets the address of the local copy of the id: what it writes there is used by the
    // next query and does not reach the caller.
    if (!m_Host.GetAspectInstanceData(&aspInstId, prefix, relRefDes, aspectDescription)) {
        return FALSE;
    }
    if (!m_Host.GetEOCustomerIdentity(aspInstId, prefix, relRefDes, name, description)) {
        Trace(std::string("GetValueFromCustomerId :cannot execute GetEOCustomerIdentity "
                          "successfully ") +
              "\n for AspInstId: " + std::to_string(aspInstId));
        name.clear();
        description.clear();
        return FALSE;
    }
    return TRUE;
}

// Mode 0 skips both host queries and works on the incoming value. The other modes fetch the
// function and control designations in one call and differ in which one they keep: modes 2 and 3
// return directly, mode 1 goes on to the name rule with the control designation.
BOOL CSymbolValues::GetValueFromAbsRefDesign(int mode, LONG aspInstId,
                                             const std::string& symbolName, std::string& value) {
    auto queryFailed = [&](const char* text) {
        Trace(text + std::string("\n for AspInstId: ") + std::to_string(aspInstId) +
              "\n and newSymbName: " + symbolName);
        value.clear();
        return FALSE;
    };
    std::string prefix;
    std::string relRefDes;
    std::string description;
    if (mode != 0 && !m_Host.GetAspectInstanceData(&aspInstId, prefix, relRefDes, description)) {
        return queryFailed(
            "GetValueFromAbsRefDesign :cannot execute GetAspectInstanceData successfully ");
    }
    // Copied because value is both input and output: ApplyNameRule reads the working text while it
    // writes the result.
    std::string workingValue = value;
    if (mode != 0) {
        Designations designations;
        std::string unused2;
        std::string unused3;
        const std::string rule = GLoadString(mode == 2 ? IDS_NO_SEP : IDS_DOT_SEP);
        if (!m_Host.GetEOAbsRefDes(aspInstId, rule, prefix, relRefDes, designations.function,
                                   unused2, unused3, designations.control)) {
            return queryFailed(
                "GetValueFromAbsRefDesign :cannot execute GetEOAbsRefDes successfully ");
        }
        if (mode == 3) {
            // The result can still be blank when both designations are, and TRUE is returned all
            // the same, so a caller that needs text has to test for it as MakeInstanceName does.
            value = IsBlank(designations.function) ? designations.control : designations.function;
            Trace(std::string(kAbsRefDesTrace) + "\nFunctionDes: " + designations.function);
            return TRUE;
        }
        // A function designation "=A1" gives "A1". With a blank one, "==B2" gives "B2", and a
        // control designation of two characters or fewer gives "" with TRUE. The size tests also
        // keep substr within the text.
        if (mode == 2) {
            // Without separators the function designation still begins with its "="
            // and the control designation with its "==".
            value = !IsBlank(designations.function)   ? designations.function.substr(1)
                    : designations.control.size() > 2 ? designations.control.substr(2)
                                                      : std::string();
            Trace(std::string(kAbsRefDesTrace) + "\nFunctionDes: " + designations.function);
            return TRUE;
        }
        workingValue = designations.control;
        Trace(std::string(kAbsRefDesTrace) + "\nControlDes: " + workingValue);
    }
    return ApplyNameRule(symbolName, workingValue, value);
}

// The symbol's name is lower-cased and compared exactly with resource strings, so such a string
// has to be in lower case to be matched at all. An unknown name is a failure, not a value passed
// on uncut.
BOOL CSymbolValues::ApplyNameRule(const std::string& symbolName, const std::string& workingValue,
                                  std::string& value) {
    // Without a name there is no rule to choose: the whole text is the result.
    if (symbolName.empty()) {
        value = workingValue;
        return TRUE;
    }
    const std::string rule = LowerCase(symbolName);
    const std::string context =
        "\n for SymbValue: " + workingValue + "\n and newSymbName: " + symbolName;
    std::string newValue;
    bool done = false;
    // A rule that can return FALSE has to set this text, since the failure branch below builds a
    // string from it and must not meet a null pointer. The signal rules leave it null because
    // their function is declared to return TRUE in every case.
    const char* failure = nullptr;
    if (rule == GLoadString(IDS_BINSTANCE)) {
        done = GetBoardNewSymbValue(workingValue, newValue);
        failure = "in GetBoardNewSymbValue :error in Board Symbol Value ";
    } else if (rule == GLoadString(IDS_SINSTANCE)) {
        done = GetSignalNewSymbValue(workingValue, false, false, newValue);
    } else if (rule == GLoadString(IDS_FGBINSTANCE)) {
        done = GetSignalNewSymbValue(workingValue, true, false, newValue);
    } else if (rule == GLoadString(IDS_FGSINSTANCE)) {
        done = GetSignalNewSymbValue(workingValue, true, true, newValue);
    } else if (rule == GLoadString(IDS_CIRINSTANCE)) {
        done = GetCircuitNewSymbValue(workingValue, newValue);
        failure = "in GetCircuitNewSymbValue :error in Signal Symbol Value ";
    } else {
        Trace("GetValueFromAbsRefDesign :newSymbName <> 'binstance' and <> 'sinstance'" + context);
        value.clear();
        return FALSE;
    }
    if (!done) {
        Trace(failure + context);
        value.clear();
        return FALSE;
    }
    value = newValue;
    Trace(std::string(kAbsRefDesTrace) + "\nnewSymbValue: " + value);
    return TRUE;
}

// Finds the host's reference id for the path, from the cache or by asking, and then reads the
// attribute from the host in both cases. Only the id is kept, so a repeated reference still gets a
// freshly read value.
BOOL CSymbolValues::GetValueFromParameter(LONG aspInstId, const std::string& reference,
                                          std::string& parName, std::string& value) {
    // All entries belong to one aspect instance, so testing the first is enough: with entries for
    // 7 cached, a call for 8 empties the table.
    if (!m_ParIds.empty() && m_ParIds.front() != aspInstId) {
        ForgetParameterReferences();
    }
    const ParameterReference split = SplitParameterReference(reference);
    LONG referenceId = 0;
    std::size_t cached = 0;
    // A miss leaves the index equal to the size. "A.B.X" and "A.B.Y" share the path "A.B.", so the
    // second finds the id stored by the first.
    while (cached < m_ParIds.size() &&
           !(m_ParPaths[cached] == split.path && m_ParIds[cached] == aspInstId)) {
        ++cached;
    }
    if (cached < m_ParIds.size()) {
        referenceId = m_ParRefs[cached];
        // The cache knows where the path leads; which attribute there is the
        // reference's own, the text after its last point.
        parName = split.attribute;
    } else {
        if (!m_Host.GetEOReference(split.path, aspInstId, referenceId, parName)) {
            // No attribute is known yet, so the name gets the mark as well as the value. Nothing
            // is cached, and the next call asks the host again. When only the attribute read
            // fails, further down, parName keeps its text.
            parName = kNoSymbolValue;
            value = kNoSymbolValue;
            return FALSE;
        }
        m_ParIds.push_back(aspInstId);
        m_ParPaths.push_back(split.path);
        m_ParRefs.push_back(referenceId);
    }
    if (!m_Host.GetEOAttribute(referenceId, parName, value)) {
        value = kNoSymbolValue;
        return FALSE;
    }
    return TRUE;
}

// The customer name is fetched first because it is also the fallback, so a missing identity fails
// the call even when the options ask for the designation. A name "(K1)" with the description
// "(M2)" gives "K1_M2".
BOOL CSymbolValues::MakeInstanceName(LONG aspInstId, const CEOOptions& options,
                                     std::string& instanceName, int designationMode) {
    std::string prefix;
    std::string relRefDes;
    std::string description;
    if (!m_Host.GetAspectInstanceData(&aspInstId, prefix, relRefDes, description)) {
        WriteLog(LOG_TEXT, "%s", GLoadString(IDM_NO_ASPECT_DATA).c_str());
        GErrorMessage(IDM_NO_ASPECT_DATA, MB_OK);
        return FALSE;
    }
    std::string customerName;
    std::string customerDescription;
    if (!m_Host.GetEOCustomerIdentity(aspInstId, prefix, relRefDes, customerName,
                                      customerDescription)) {
        WriteLog(LOG_TEXT, "%s", GLoadString(IDM_NO_CUSTOMER_ID).c_str());
        GErrorMessage(IDM_NO_CUSTOMER_ID, MB_OK);
        return FALSE;
    }
    std::string first = customerName;
    if (options.GetAbsRefDesInstanceName() > 0) {
        // Unlike the two failures above, this one shows no message here; instanceName keeps its
        // old text in all three.
        if (!GetValueFromAbsRefDesign(designationMode, aspInstId, "", first)) {
            return FALSE;
        }
        if (IsBlank(first)) {
            first = customerName;
        }
    }
    instanceName =
        WithoutEnclosingParentheses(first) + "_" + WithoutEnclosingParentheses(description);
    return TRUE;
}
