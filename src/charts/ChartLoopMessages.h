// ChartLoopMessages.h - the messages of a chart command's loop over instances and
// symbols: shown (and, where the command logs them anyway, written to the log), or,
// in batch mode, only written to the log, so that a run without a person is never
// held up by a box and still leaves every message where it can be read. Also the
// messages a chart command writes to the log and shows whatever the mode.
#pragma once

#include "common/Log.h"
#include "common/Message.h"

enum class LoopLogging { whenBatch, always };

// `show` is how a message of the loop is shown: GErrorMessage, GWarningMessage or
// GInfoMessage.
template <typename Id, typename... Args>
requires MessageArgumentsFit<Id, Args...>
void LoopMessage(BOOL batchMode, const MessageFunction& show, Id id, LoopLogging logging,
                 Args... args) {
    if (batchMode || logging == LoopLogging::always) {
        WriteLog(LOG_TEXT, "%s", GFormatMessage(id, args...).c_str());
    }
    if (!batchMode) {
        show(id, MB_OK, args...);
    }
}

// A message of a chart command that is written to the log and shown, in batch mode
// too.
template <typename Id, typename... Args>
requires MessageArgumentsFit<Id, Args...>
void LoggedMessage(const MessageFunction& show, Id id, Args... args) {
    LoopMessage(FALSE, show, id, LoopLogging::always, args...);
}

// A message written to the log with the time after it, as the end of a command is.
template <typename Id, typename... Args>
requires MessageArgumentsFit<Id, Args...>
void LogWithTime(Id id, Args... args) {
    WriteLog(LOG_TEXT, "%s", GFormatMessage(id, args...).c_str());
    WriteLogTime();
}
