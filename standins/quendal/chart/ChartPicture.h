// ChartPicture.h - a chart as a picture, for a person: an SVG drawing, or an HTML page
// that holds it. A node chart is drawn in the tool's own geometry, its PC programs
// as columns kProgramColumnWidth points wide with each circuit instance a box in its
// program's column; a circuit or type circuit chart as a card per type-circuit
// instance with its symbols and values, reference symbols marked. DB instances stand
// apart. The same chart gives the same bytes.
#pragma once

#include "ChartDocument.h"

#include <string>

namespace quendal {

// An SVG document; `title` heads it (the chart's object and file, say).
std::string ChartSvg(const Chart& chart, const std::string& title);
// A self-contained HTML page with the drawing and its title.
std::string ChartHtmlPage(const Chart& chart, const std::string& title);

} // namespace quendal
