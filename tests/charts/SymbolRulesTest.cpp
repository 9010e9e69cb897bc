// The text rules of reference symbols: what is a reference, which symbol it writes
// into, its kind, and the board, signal and circuit rules, case by case.
#include "charts/SymbolRules.h"

#include <gtest/gtest.h>

namespace {

// A value is a reference when it begins with "$$REF" in any case; nothing has to follow, but a
// leading blank already rules it out. A symbol's target is its name without the closing "_REF", in
// its own spelling, so "level_ref" gives "level".
TEST(SymbolRules, ReferencesAndTheirTargets) {
    const struct {
        const char* value;
        bool reference;
    } values[] = {
        {"$$REF.Customer ID.Name", true},
        {"$$ref.customer id.name", true},
        {"$$Ref", true},
        {"$REF.Customer ID.Name", false},
        {" $$REF", false},
        {"", false},
    };
    for (const auto& row : values) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(IsReferenceValue(row.value), row.reference);
    }
    const struct {
        const char* name;
        const char* target; // null: none
    } names[] = {
        {"LEVEL_REF", "LEVEL"},  {"level_ref", "level"}, {"BInstance_Ref", "BInstance"},
        {"_REF", nullptr},       {"_ref", nullptr},      {"LEVEL", nullptr},
        {"LEVEL_REFX", nullptr}, {"REF", nullptr},       {"", nullptr},
    };
    for (const auto& row : names) {
        SCOPED_TRACE(row.name);
        const auto target = ReferenceTarget(row.name);
        // An assertion that stops the test, so a missing target fails here instead of going on to
        // the comparison.
        ASSERT_EQ(target.has_value(), row.target != nullptr);
        if (target) {
            EXPECT_EQ(*target, row.target);
        }
    }
    // The suffix test is looser than the target: "_ref" has the suffix, but nothing is left to
    // name a target.
    EXPECT_TRUE(HasReferenceSuffix("_ref"));
    EXPECT_FALSE(HasReferenceSuffix("LEVEL"));
}

// The names are matched without regard to case, and text after a recognised name does not change
// the kind: "ABS.PARAMETER.x" is still functionStructureAbs. A reference that names none of the
// special kinds, even a bare "$$REF", falls back to parameter, whose label is empty.
TEST(SymbolRules, TheFirstKindTheReferenceNamesDecides) {
    const struct {
        const char* reference;
        ReferenceKind kind;
        const char* label;
    } rows[] = {
        {"$$REF.Customer ID.Name", ReferenceKind::customerName, "$NAME"},
        {"$$ref.customer id.description", ReferenceKind::customerDescription, "$DESCRIPTION"},
        {"$$REF.== TMX-Structure.ABS", ReferenceKind::tmxStructureAbs, "$ABS"},
        {"$$REF.= Function Structure.ABS", ReferenceKind::functionStructureAbs, "$ABS"},
        {"$$REF.= FUNCTION STRUCTURE.ABS.PARAMETER.x", ReferenceKind::functionStructureAbs, "$ABS"},
        {"$$REF.Parameter.Pump.Speed", ReferenceKind::parameter, ""},
        {"$$REF", ReferenceKind::parameter, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reference);
        EXPECT_EQ(KindOfReference(row.reference), row.kind);
        EXPECT_EQ(KindLabel(row.kind), row.label);
    }
}

// A board value is what follows the second dot: "A1.B2.C3" gives "C3", and "A1.B2." succeeds with
// an empty text. With fewer than two dots the call fails.
TEST(SymbolRules, BoardSignalAndCircuitRules) {
    const struct {
        const char* value;
        bool board;
        const char* boardValue;
    } boards[] = {
        {"A1.B2.C3", true, "C3"}, {"A1.B2.", true, ""}, {".C3", false, ""},
        {"C3", false, ""},        {"", false, ""},      {".", false, ""},
    };
    for (const auto& row : boards) {
        SCOPED_TRACE(row.value);
        // The preset text shows that a failed call leaves the output alone, which an empty start
        // value would hide.
        std::string value = "unchanged";
        EXPECT_EQ(GetBoardNewSymbValue(row.value, value), row.board);
        EXPECT_EQ(value, row.board ? row.boardValue : "unchanged");
    }

    // Normally the last two parts remain, so "X.Y.Z.W" gives "Z.W". With the group flag, FI or GI
    // in either case gives way to its number: "A.FI12.C" becomes "12". Group and signal together
    // leave ".C" of "A.B.C". A value with one dot, or with a dot in front, comes back whole.
    const struct {
        const char* value;
        bool group;
        bool signal;
        const char* expected;
    } signals[] = {
        {"A.B.C", false, false, "B.C"}, {"A.B.C", true, false, "B.C"},
        {"A.B.C", true, true, ".C"},    {"A.FI12.C", true, false, "12"},
        {"A.gi7.C", true, false, "7"},  {"A.FI12.C", false, false, "FI12.C"},
        {"A.B", false, false, "A.B"},   {".A.B", true, true, ".A.B"},
        {"", true, false, ""},          {"X.Y.Z.W", false, false, "Z.W"},
    };
    for (const auto& row : signals) {
        SCOPED_TRACE(std::string(row.value) + (row.group ? " group" : "") +
                     (row.signal ? " signal" : ""));
        std::string value;
        // Even the empty value returns TRUE, so unlike the board and circuit rules the output
        // alone tells the rows apart.
        EXPECT_TRUE(GetSignalNewSymbValue(row.value, row.group, row.signal, value));
        EXPECT_EQ(value, row.expected);
    }

    // The result starts at "PC" and keeps a closing "C", as in "PC12C". Neither "P2C" nor "QC12"
    // contains "PC", and a bare "PC" is refused too.
    const struct {
        const char* value;
        bool found;
        const char* expected;
    } circuits[] = {
        {"=X1.PC12", true, "PC12"},
        {"=X1.PC12C", true, "PC12C"},
        {"=X1.P2C", false, ""},
        {"=X1.QC12", false, ""},
        {"PC", false, ""},
        {"C", false, ""},
        {"", false, ""},
    };
    for (const auto& row : circuits) {
        SCOPED_TRACE(row.value);
        std::string value = "unchanged";
        EXPECT_EQ(GetCircuitNewSymbValue(row.value, value), row.found);
        EXPECT_EQ(value, row.found ? row.expected : "unchanged");
    }
}

// The split is at the last dot, which stays with the path; a reference ending in a dot has an
// empty attribute. Without a dot, or with its sole dot in front, both parts are empty.
TEST(SymbolRules, ParameterReferencesAndParentheses) {
    const struct {
        const char* reference;
        const char* path;
        const char* attribute;
    } rows[] = {
        {"$$REF.Parameter.Pump.Speed", "$$REF.Parameter.Pump.", "Speed"},
        {"$$REF.Parameter.Pump.", "$$REF.Parameter.Pump.", ""},
        {"$$REF", "", ""},
        {".Speed", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reference);
        const ParameterReference split = SplitParameterReference(row.reference);
        EXPECT_EQ(split.path, row.path);
        EXPECT_EQ(split.attribute, row.attribute);
    }
    EXPECT_EQ(WithoutEnclosingParentheses("(K1)"), "K1");
    // A pair is taken off only if something stands between, and one pair at a time: "((K1))" keeps
    // its inner one.
    EXPECT_EQ(WithoutEnclosingParentheses("()"), "()");
    EXPECT_EQ(WithoutEnclosingParentheses("(K1"), "(K1");
    EXPECT_EQ(WithoutEnclosingParentheses("((K1))"), "(K1)");
}

} // namespace
