// Progress.cpp - the progress line, which the boxes take away before they show.
#include "Progress.h"

#include "platform/Environment.h"

#include <iostream>

namespace {

bool g_lineShown = false;

} // namespace

void ClearProgressLine() {
    if (g_lineShown) {
        std::cerr << "\r\033[K" << std::flush;
        g_lineShown = false;
    }
}

Progress::Progress(std::string what, std::size_t total)
    : m_what(std::move(what)), m_total(total), m_terminal(platform::StandardErrorIsTerminal()) {
    if (m_terminal) {
        // The library's boxes take the line away before they show.
        m_boxes = std::make_unique<BoxWatch>(
            [](const platform::MessageBoxRequest&) { ClearProgressLine(); });
    }
}

Progress::~Progress() {
    ClearProgressLine();
}

void Progress::Show(std::size_t done, const std::string& current) {
    if (!m_terminal) {
        return;
    }
    std::cout << std::flush;
    std::cerr << "\r\033[K" << m_what << ": " << done << "/" << m_total
              << (current.empty() ? "" : " " + current) << std::flush;
    g_lineShown = true;
}
