// Progress.cpp - the progress line and the boxes that clear it before they show.
#include "Progress.h"

#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "platform/MessageBoxProviders.h"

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

// Passes every box on to the provider in place, after taking the line away.
struct Progress::BoxGuard {
    struct Clearing final : platform::MessageBoxProvider {
        int Answer(const platform::MessageBoxRequest& box) override {
            ClearProgressLine();
            return inner->Answer(box);
        }
        bool LastBoxUnanswered() const override { return inner->LastBoxUnanswered(); }
        std::unique_ptr<platform::MessageBoxProvider> inner;
    };

    BoxGuard() {
        auto clearing = std::make_unique<Clearing>();
        Clearing& installed = *clearing;
        installed.inner = platform::SetMessageBoxProvider(std::move(clearing));
        if (!installed.inner) {
            installed.inner = platform::MakeProviderFromEnvironment();
        }
        m_clearing = &installed;
    }
    ~BoxGuard() { platform::SetMessageBoxProvider(std::move(m_clearing->inner)); }
    BoxGuard(const BoxGuard&) = delete;
    BoxGuard& operator=(const BoxGuard&) = delete;

    Clearing* m_clearing = nullptr;
};

Progress::Progress(std::string what, std::size_t total)
    : m_what(std::move(what)), m_total(total), m_terminal(platform::StandardErrorIsTerminal()) {
    if (m_terminal) {
        m_boxes = std::make_unique<BoxGuard>();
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
