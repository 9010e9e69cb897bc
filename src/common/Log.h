// Log.h - the parameter log parqdl.log and trace boxes.
//
// The log is a tree: functions that log mark their entry and exit, and every
// record is indented by the current nesting depth. Switches live in the suite's
// vrn.ini, section "SetVrnMessage".
#pragma once

#include "platform/WinTypes.h"

#include <string>

enum LogKind : int { LOG_ENTER = 0, LOG_LEAVE = 1, LOG_TEXT = 2 };

BOOL ReadLogSwitch();
int OpenLogFile();
BOOL WriteLog(int kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
BOOL WriteLogTime();
// A call's enter record, written when it is made, and its leave record, written with
// the result the call hands back: `return call.Leave(FALSE);`.
class LoggedCall {
public:
    explicit LoggedCall(const char* name) : m_name(name) { WriteLog(LOG_ENTER, "%s", m_name); }
    BOOL Leave(BOOL result) const {
        WriteLog(LOG_LEAVE, "%s", m_name);
        return result;
    }

private:
    const char* m_name;
};

// A line of text in the log.
inline BOOL LogText(const std::string& text) {
    return WriteLog(LOG_TEXT, "%s", text.c_str());
}
void CloseLogFile();

void ReadTraceSwitch();

// The texts of trace boxes and log records, wherever a caller writes them ("ich bin vor
// ReadAgainMapFile", "ReadAgainMapFile: ich bin IN ReadAgainMapFile", "m_szFileName is %s "),
// are observable: people and scripts that read traces and parqdl.log look for them
// word for word. They keep their spelling, language, blanks and typing errors; do not
// correct or translate them.
void TraceMessage(const char* text);
