// ChartLoopMessages.h - the messages of a chart command's loop over instances and
// symbols: shown (and, where the command logs them anyway, written to the log), or,
// in batch mode, only written to the log, so that a run without a person is never
// held up by a box and still leaves every message where it can be read.
#pragma once

#include "common/Log.h"
#include "common/Message.h"

// How a message of the loop is shown: GErrorMessage, GWarningMessage or GInfoMessage.
using ShowMessageFunction = int (*)(UINT id, UINT type, ...);

enum class LoopLogging { whenBatch, always };

template <typename... Args>
void LoopMessage(BOOL batchMode, ShowMessageFunction show, UINT id, LoopLogging logging,
                 Args... args) {
    if (batchMode || logging == LoopLogging::always) {
        WriteLog(LOG_TEXT, "%s", GFormatMessage(id, args...).c_str());
    }
    if (!batchMode) {
        show(id, MB_OK, args...);
    }
}
