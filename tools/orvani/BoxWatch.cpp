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

// Watches need not end in the order they began (a command's progress line may end
// before the watch of its call): a watch that ends under a later one is taken out of
// the chain where it stands, and the later one keeps passing boxes on.
BoxWatch::~BoxWatch() {
    std::unique_ptr<platform::MessageBoxProvider> top = platform::SetMessageBoxProvider(nullptr);
    if (top.get() == m_watcher) {
        top = std::move(m_watcher->inner);
    } else {
        for (auto* above = dynamic_cast<Watcher*>(top.get()); above != nullptr;
             above = dynamic_cast<Watcher*>(above->inner.get())) {
            if (above->inner.get() == m_watcher) {
                above->inner = std::move(m_watcher->inner);
                break;
            }
        }
    }
    platform::SetMessageBoxProvider(std::move(top));
}
