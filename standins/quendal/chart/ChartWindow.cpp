// ChartWindow.cpp - a chart's window on the desktop, and what it answers.
#include "chart/ChartWindow.h"

#include <algorithm>
#include <cctype>

namespace quendal {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return text;
}

// The node text stands after the switch, so a value outside the enumeration gets it too and a
// string is returned in every case.
const char* TitlePart(ChartKind kind) {
    switch (kind) {
    case ChartKind::circuit:
        return " - Circuit: ";
    case ChartKind::typeCircuit:
        return " - Type Circuit: ";
    case ChartKind::node:
        break;
    }
    return " - Node: ";
}

} // namespace

std::string ChartWindowTitle(ChartKind kind, const std::string& project,
                             const std::string& object) {
    // A node N1 of project plant gives "Quendal - Node: PLANT/N1".
    return std::string("Quendal") + TitlePart(kind) + Upper(project) + "/" + Upper(object);
}

HWND OpenChartWindow(ChartKind kind, const std::string& project, const std::string& object) {
    const bool takesDrops = kind == ChartKind::node;
    // The handler captures the flag by value because it is handed on with the window class and may
    // be called after this function has returned. Messages other than the drop question get 0,
    // whatever the chart's kind.
    platform::WindowClass windowClass{
        "QuendalChart", [takesDrops](UINT message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
            return message == kTakesDropMessage && takesDrops ? 1 : 0;
        }};
    return platform::OpenTopLevelWindow(ChartWindowTitle(kind, project, object),
                                        std::move(windowClass));
}

} // namespace quendal
