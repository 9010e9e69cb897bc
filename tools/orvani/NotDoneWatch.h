// NotDoneWatch.h - how the host simulator learns that a command which answered TRUE
// did not do its work: from the boxes the library showed while it ran. The library
// keeps the host's TRUE where its protocol says TRUE (the tool or the map kept by
// another client), and shows a numbered warning of common/CommandNotDone.h whenever
// it does; a command that showed one exits with 1, as a FALSE does.
#pragma once

#include "BoxWatch.h"

#include <optional>

// Notes, while it lives, the first box that says a command did not do its work.
class NotDoneWatch {
public:
    NotDoneWatch();

    // The id of that box's message; nothing when none was shown.
    std::optional<unsigned> NotDone() const { return m_notDone; }

private:
    std::optional<unsigned> m_notDone;
    BoxWatch m_watch;
};
