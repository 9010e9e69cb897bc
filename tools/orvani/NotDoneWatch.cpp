// NotDoneWatch.cpp - the boxes of a command read for the message that says it did
// not do its work.
#include "NotDoneWatch.h"

#include "common/CommandNotDone.h"

#include <cstdio>

NotDoneWatch::NotDoneWatch()
    : m_watch([this](const platform::MessageBoxRequest& box) {
          // A numbered box's title ends in " #" and the id in five digits.
          unsigned id = 0;
          const std::size_t hash = box.title.rfind(" #");
          if (!m_notDone && hash != std::string::npos &&
              std::sscanf(box.title.c_str() + hash + 2, "%5u", &id) == 1 &&
              IsCommandNotDoneMessage(id)) {
              m_notDone = id;
          }
      }) {}
