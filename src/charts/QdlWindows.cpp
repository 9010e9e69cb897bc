// QdlWindows.cpp - the function-chart tool's windows on the desktop.
#include "charts/QdlConnection.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/Desktop.h"

// Builds the title expected for an object and checks the desktop's windows against it. Containing
// the tool's name makes a window count; only an exactly equal title makes it the wanted one.
std::string QdlWindowTitle(UINT titlePart, const std::string& project, const std::string& object) {
    return GLoadString(IDS_QDL_WINDOW) + GLoadString(titlePart) + project + "/" + object;
}

int CountQdlWindows(const std::string& wantedTitle) {
    const std::string tool = GLoadString(IDS_QDL_WINDOW);
    int counted = 0;
    bool wantedCounted = false;
    for (const std::string& title : platform::TopLevelWindowTitles()) {
        if (title.find(tool) == std::string::npos) {
            continue;
        }
        ++counted;
        wantedCounted = wantedCounted || title == wantedTitle;
    }
    if (counted == 0) {
        return 0;
    }
    // Two tool windows give 2 even when one of them has the wanted title.
    return counted == 1 && wantedCounted ? 1 : 2;
}
