// NotDoneWatch.cpp - the boxes of a command read for the message that says it did
// not do its work.
#include "NotDoneWatch.h"

#include "common/CommandNotDone.h"
#include "platform/MessageBoxProviders.h"

#include <cstdio>

struct NotDoneWatch::Watcher final : platform::MessageBoxProvider {
    explicit Watcher(NotDoneWatch& watch) : owner(watch) {}
    int Answer(const platform::MessageBoxRequest& box) override {
        // A numbered box's title ends in " #" and the id in five digits.
        unsigned id = 0;
        const std::size_t hash = box.title.rfind(" #");
        if (!owner.m_notDone && hash != std::string::npos &&
            std::sscanf(box.title.c_str() + hash + 2, "%5u", &id) == 1 &&
            IsCommandNotDoneMessage(id)) {
            owner.m_notDone = id;
        }
        return inner->Answer(box);
    }
    bool LastBoxUnanswered() const override { return inner->LastBoxUnanswered(); }

    NotDoneWatch& owner;
    std::unique_ptr<platform::MessageBoxProvider> inner;
};

NotDoneWatch::NotDoneWatch() {
    auto watcher = std::make_unique<Watcher>(*this);
    Watcher& installed = *watcher;
    installed.inner = platform::SetMessageBoxProvider(std::move(watcher));
    if (!installed.inner) {
        installed.inner = platform::MakeProviderFromEnvironment();
    }
    m_watcher = &installed;
}

NotDoneWatch::~NotDoneWatch() {
    platform::SetMessageBoxProvider(std::move(m_watcher->inner));
}
