// ChartFile.h - a chart document on disk: a versioned, human-readable JSON text.
//
//   {"format": "Quendal chart", "version": 1, "chart": "circuit", "elementKind": "CI",
//    "symbols": [{"name": "finstance", "value": ""}],
//    "elements": [{"id": 1, "kind": "TC", "source": "TANK", "name": "(K1_Tank_1)",
//                  "program": 0, "item": "", "sequence": false,
//                  "symbols": [{"name": "LEVEL_REF", "value": "$$REF.Customer ID.Name"}]}],
//    "nextId": 2}
//
// An element may carry "pageBreak": {"kind": 4, "value": "#", "headline": "Feed"}.
// Texts are UTF-8 in the file and Windows-1252 in memory. The reader trusts nothing:
// the file's size, the nesting, every member's presence and type, the lengths of
// names and values, the counts of symbols and elements, unique ids below nextId. A
// file it cannot take is reported with the file's name and what is wrong with it.
#pragma once

#include "ChartDocument.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace quendal {

inline constexpr const char* kChartFormat = "Quendal chart";
inline constexpr int kChartFormatVersion = 1;

// Limits of a chart, checked on reading and on every change the tool makes.
inline constexpr std::size_t kMaxChartBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxNameLength = 64;
inline constexpr std::size_t kMaxValueLength = 255;
inline constexpr std::size_t kMaxSymbols = 1000;
inline constexpr std::size_t kMaxElements = 10000;
inline constexpr int kMaxProgram = 99;
// A node chart's PC programs stand side by side, each a column this many points wide:
// a point's program is x / kProgramColumnWidth + 1.
inline constexpr int kProgramColumnWidth = 100;

class ChartFormatError : public std::runtime_error {
public:
    enum class Problem { missing, unreadable, notInForm };
    ChartFormatError(Problem problem, const std::string& text)
        : std::runtime_error(text), m_problem(problem) {}
    Problem Which() const noexcept { return m_problem; }

private:
    Problem m_problem;
};

// The document of a file's text; ChartFormatError(notInForm) naming `fileName`.
Chart ParseChart(std::string_view text, const std::string& fileName);
// The text of a document, in the form ParseChart reads.
std::string ChartText(const Chart& chart);

// The text of a chart file as it is on disk; ChartFormatError (missing, unreadable).
std::string ReadChartText(const std::string& path);
// Reads a chart file; ChartFormatError (missing, unreadable, notInForm).
Chart ReadChartFile(const std::string& path);
// Writes a chart file at once or not at all (beside it, then renamed over it) and
// returns the text written; throws CFileException.
std::string WriteChartFile(const std::string& path, const Chart& chart);

// Whether a text can stand as a name (not empty, at most kMaxNameLength, no control
// characters) or as a value (at most kMaxValueLength, no control characters).
bool IsChartName(std::string_view text);
bool IsChartValue(std::string_view text);

} // namespace quendal
