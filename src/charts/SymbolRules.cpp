// SymbolRules.cpp - the text rules of reference symbols.
#include "charts/SymbolRules.h"

#include "charts/QdlConnection.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/AsciiText.h"

#include <array>
#include <utility>

namespace {

// Holds the text rules for reference symbols: whether a value is a reference, which symbol it
// writes into, which kind it is, and how longer values are cut to the part a symbol takes.
// ProcessReferenceSymbol first asks IsReferenceValue and then ReferenceTarget, and uses
// KindOfReference with KindLabel for its log line. Most cutting rules build on LastInnerPoint.
bool EndsWithNoCase(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           platform::EqualNoCase(std::string_view(text).substr(text.size() - ending.size()),
                                 ending);
}

} // namespace

bool IsReferenceValue(const std::string& value) {
    const std::string marker = GLoadString(IDS_REF_MARKER);
    return value.size() >= marker.size() &&
           platform::EqualNoCase(std::string_view(value).substr(0, marker.size()), marker);
}

bool HasReferenceSuffix(const std::string& symbolName) {
    return EndsWithNoCase(symbolName, GLoadString(IDS_REF_SUFFIX));
}

std::optional<std::string> ReferenceTarget(const std::string& symbolName) {
    const std::size_t suffixLength = GLoadString(IDS_REF_SUFFIX).size();
    // The suffix alone names no symbol to write into. With the suffix _REF, LEVEL_REF gives LEVEL,
    // while _REF gives nothing.
    if (!HasReferenceSuffix(symbolName) || symbolName.size() == suffixLength) {
        return std::nullopt;
    }
    return symbolName.substr(0, symbolName.size() - suffixLength);
}

ReferenceKind KindOfReference(const std::string& reference) {
    static constexpr std::array<std::pair<UINT, ReferenceKind>, 4> kTexts = {{
        {IDS_REF_CUSTOMER_NAME, ReferenceKind::customerName},
        {IDS_REF_CUSTOMER_DESCRIPTION, ReferenceKind::customerDescription},
        {IDS_REF_TMX_STRUCTURE_ABS, ReferenceKind::tmxStructureAbs},
        {IDS_REF_FUNCTION_STRUCTURE_ABS, ReferenceKind::functionStructureAbs},
    }};
    // Only the reference is raised, so the resource texts must be in upper case themselves to be
    // found.
    const std::string upper = UpperCase(reference);
    // The first text found wins, so the table order decides when a reference contains several.
    for (const auto& [text, kind] : kTexts) {
        if (upper.find(GLoadString(text)) != std::string::npos) {
            return kind;
        }
    }
    return ReferenceKind::parameter;
}

std::string KindLabel(ReferenceKind kind) {
    switch (kind) {
    case ReferenceKind::customerName:
        return GLoadString(IDS_REF_NAME);
    case ReferenceKind::customerDescription:
        return GLoadString(IDS_REF_DESCRIPTION);
    case ReferenceKind::tmxStructureAbs:
    case ReferenceKind::functionStructureAbs:
        return GLoadString(IDS_REF_ABS);
    case ReferenceKind::parameter:
        break;
    }
    return {};
}

std::optional<std::size_t> LastInnerPoint(const std::string& text) {
    const std::size_t point = text.rfind('.');
    // A point in first place counts as none, so the part before the point is never empty. A point
    // at the end does count, and the part after it is then empty.
    if (point == std::string::npos || point == 0) {
        return std::nullopt;
    }
    return point;
}

bool GetBoardNewSymbValue(const std::string& value, std::string& newValue) {
    const auto point = LastInnerPoint(value);
    if (!point) {
        return false;
    }
    newValue = value.substr(*point + 1);
    return true;
}

bool GetSignalNewSymbValue(const std::string& value, bool group, bool signal,
                           std::string& newValue) {
    // For A.FI12.X the front is A.FI12, the middle FI12 and the last part .X with its point. This
    // gives FI12.X without a group, and .X for a signal of a group.
    const auto lastPoint = LastInnerPoint(value);
    const std::string front = lastPoint ? value.substr(0, *lastPoint) : std::string();
    const auto middlePoint = LastInnerPoint(front);
    if (!lastPoint || !middlePoint) {
        TraceMessage("GetSignalNewSymbValue: no two Points in Signal Symbol Value");
        // With fewer than two usable points the value is passed on unchanged, and this still
        // counts as success.
        newValue = value;
        return true;
    }
    const std::string last = value.substr(*lastPoint);
    const std::string middle = front.substr(*middlePoint + 1);
    newValue = middle + last;
    if (!group) {
        return true;
    }
    if (signal) {
        newValue = last;
        return true;
    }
    const std::string upper = UpperCase(middle);
    // For a group that is no signal, FI12 leaves just 12, without the last part. Another middle
    // keeps the joined text from above.
    if (upper.rfind("FI", 0) == 0 || upper.rfind("GI", 0) == 0) {
        newValue = upper.substr(2);
    }
    return true;
}

bool GetCircuitNewSymbValue(const std::string& value, std::string& newValue) {
    std::string text = value;
    // A final C is set aside so that the search for the last C does not stop at it. AB.PC12C is
    // searched as AB.PC12, P is found at 3 and C at 4, and the result is PC12C.
    const bool trailingC = !text.empty() && text.back() == 'C';
    if (trailingC) {
        text.pop_back();
    }
    const std::size_t lastC = text.rfind('C');
    const std::size_t lastP = text.rfind('P');
    if (lastC == std::string::npos || lastP == std::string::npos || lastP + 1 != lastC) {
        TraceMessage("GetCircuitNewSymbValue: no 'PC' in bigSymbValue");
        return false;
    }
    newValue = text.substr(lastP) + (trailingC ? "C" : "");
    return true;
}

ParameterReference SplitParameterReference(const std::string& reference) {
    const auto point = LastInnerPoint(reference);
    if (!point) {
        return {};
    }
    // The front keeps its point: A.B.C is split into A.B. and C.
    return {reference.substr(0, *point + 1), reference.substr(*point + 1)};
}

std::string WithoutEnclosingParentheses(const std::string& text) {
    // One pair is removed at most, so ((A)) becomes (A). The size test leaves () as it is instead
    // of returning an empty text.
    if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}
