// BoxWatch.h - a look at every box the library shows while a command runs: each box
// is shown to the look, then passed on to the provider in place, for as long as the
// watch lives.
#pragma once

#include "platform/MessageBox.h"

#include <functional>

class BoxWatch {
public:
    using Look = std::function<void(const platform::MessageBoxRequest&)>;
    explicit BoxWatch(Look look);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    struct Watcher;
    Watcher* m_watcher = nullptr;
};
