// SymbolRules.h - the text rules of reference symbols: what makes a symbol a
// reference, which symbol it writes into, which kind of host data it names, and how
// board, signal and circuit symbols cut their value out of a designation.
//
// Nothing here asks the host; SymbolValues.h does that with these rules.
#pragma once

#include <optional>
#include <string>

// The kinds of reference, in the order a reference's text is tested for them.
enum class ReferenceKind {
    customerName,         // "$$REF.CUSTOMER ID.NAME"
    customerDescription,  // "$$REF.CUSTOMER ID.DESCRIPTION"
    tmxStructureAbs,      // ".== TMX-STRUCTURE.ABS"
    functionStructureAbs, // ".= FUNCTION STRUCTURE.ABS"
    parameter,            // anything else: a parameter attribute
};

// A symbol whose value begins with "$$REF", in any case, is a reference.
bool IsReferenceValue(const std::string& value);

// Whether a symbol's name ends with "_REF", in any case.
bool HasReferenceSuffix(const std::string& symbolName);

// The symbol a reference symbol writes into: its name without the ending "_REF" (in
// any case). None when the name does not end so, or when nothing is left of it (a
// symbol named only "_REF"): such a reference writes into no symbol.
std::optional<std::string> ReferenceTarget(const std::string& symbolName);

// The first kind whose text the upper-case reference contains.
ReferenceKind KindOfReference(const std::string& reference);

// The PARName of the log for the kinds that have a fixed one ($NAME, $DESCRIPTION,
// $ABS); a parameter reference is named by the attribute it found.
std::string KindLabel(ReferenceKind kind);

// The position of the last point of a text, when it is not the first character.
std::optional<std::size_t> LastInnerPoint(const std::string& text);

// Board symbols: the part after the last point (A1.B2.C3 gives C3). FALSE without
// such a point.
bool GetBoardNewSymbValue(const std::string& value, std::string& newValue);

// Signal symbols: the last two parts (A.B.C gives B.C); a group signal only the
// last part with its point (.C); a group board the middle part without a leading FI
// or GI (A.FI12.C gives 12). With fewer than two points the value stays as it is.
// Always TRUE.
bool GetSignalNewSymbValue(const std::string& value, bool group, bool signal,
                           std::string& newValue);

// Circuit symbols: the tail from the "PC" of the last program designation on, a
// trailing "C" kept (=X1.PC12C gives PC12C). FALSE without such a "PC".
bool GetCircuitNewSymbValue(const std::string& value, std::string& newValue);

// A parameter reference split at its last point: the host's reference path (up to
// and including the point) and the attribute after it; both empty without a point.
struct ParameterReference {
    std::string path;
    std::string attribute;
};
ParameterReference SplitParameterReference(const std::string& reference);

// A text without one pair of enclosing parentheses, when it is longer than two
// characters: "(K1)" gives K1, "()" stays.
std::string WithoutEnclosingParentheses(const std::string& text);
