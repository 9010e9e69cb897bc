// ChartWindow.h - the window Quendal shows on the desktop for a chart it has open.
//
// Its title names the chart: "Quendal - Node: PROJECT/OBJECT" (" - Circuit: ",
// " - Type Circuit: " by kind), project and object in upper case. A node chart's
// window takes dropped circuits: asked with WM_USER + 5 whether it takes a drop,
// it answers 1; every other window answers 0.
#pragma once

#include "chart/ChartDocument.h"
#include "platform/Desktop.h"

#include <string>

namespace quendal {

// The question a window answers with non-zero when it takes a drop (WM_USER + 5).
inline constexpr UINT kTakesDropMessage = platform::kUserMessageBase + 5;

std::string ChartWindowTitle(ChartKind kind, const std::string& project, const std::string& object);
HWND OpenChartWindow(ChartKind kind, const std::string& project, const std::string& object);

} // namespace quendal
