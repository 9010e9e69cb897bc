// BoxWatch.cpp - the provider that shows every box to a look before passing it on.
#include "BoxWatch.h"

#include "platform/MessageBoxProviders.h"

#include <memory>

struct BoxWatch::Watcher final : platform::MessageBoxProvider {
    explicit Watcher(Look lookAtBox) : look(std::move(lookAtBox)) {}
    int Answer(const platform::MessageBoxRequest& box) override {
        look(box);
        return inner->Answer(box);
    }
    bool LastBoxUnanswered() const override { return inner->LastBoxUnanswered(); }

    Look look;
    std::unique_ptr<platform::MessageBoxProvider> inner;
};

BoxWatch::BoxWatch(Look look) {
    auto watcher = std::make_unique<Watcher>(std::move(look));
    Watcher& installed = *watcher;
    installed.inner = platform::SetMessageBoxProvider(std::move(watcher));
    if (!installed.inner) {
        installed.inner = platform::MakeProviderFromEnvironment();
    }
    m_watcher = &installed;
}

BoxWatch::~BoxWatch() {
    platform::SetMessageBoxProvider(std::move(m_watcher->inner));
}
