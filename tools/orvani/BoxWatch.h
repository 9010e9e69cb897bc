// BoxWatch.h - a look at every box the library shows, on its way to the provider
// that answers it, for as long as a BoxWatch lives: the host notes what a box says
// (the file the Varnel editor showed) or makes room for it (a progress line).
#pragma once

#include "platform/MessageBox.h"

#include <functional>
#include <memory>

class BoxWatch {
public:
    explicit BoxWatch(std::function<void(const platform::MessageBoxRequest&)> look);
    // The provider it passed the boxes to is the process's again.
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    struct Watcher;
    Watcher* m_watcher = nullptr;
};
