// EventLog.h - the Windows event log.
//
// Records go to syslog, or, when EOVRN_EVENT_LOG names a file, to that file as one
// JSON line each (source, type, category, event id, strings, data as hex). On Windows
// the records go to Windows's own event log.
#pragma once

#include "platform/WinTypes.h"

#ifndef _WIN32

inline constexpr WORD EVENTLOG_ERROR_TYPE = 1;

HANDLE RegisterEventSourceA(const char* server, const char* sourceName);
BOOL DeregisterEventSource(HANDLE source);
BOOL ReportEventA(HANDLE source, WORD type, WORD category, DWORD eventId, void* userSid,
                  WORD numStrings, DWORD dataSize, const char** strings, const void* rawData);
#endif
