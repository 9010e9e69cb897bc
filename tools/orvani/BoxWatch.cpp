// BoxWatch.cpp - a provider in front of the process's provider.
#include "BoxWatch.h"

#include "platform/MessageBoxProviders.h"

struct BoxWatch::Watcher final : platform::MessageBoxProvider {
    int Answer(const platform::MessageBoxRequest& box) override {
        look(box);
        return inner->Answer(box);
    }
    bool LastBoxUnanswered() const override { return inner->LastBoxUnanswered(); }

    std::function<void(const platform::MessageBoxRequest&)> look;
    std::unique_ptr<platform::MessageBoxProvider> inner;
};

BoxWatch::BoxWatch(std::function<void(const platform::MessageBoxRequest&)> look) {
    auto watcher = std::make_unique<Watcher>();
    Watcher& installed = *watcher;
    installed.look = std::move(look);
    installed.inner = platform::SetMessageBoxProvider(std::move(watcher));
    if (!installed.inner) {
        installed.inner = platform::MakeProviderFromEnvironment();
    }
    m_watcher = &installed;
}

BoxWatch::~BoxWatch() {
    platform::SetMessageBoxProvider(std::move(m_watcher->inner));
}
