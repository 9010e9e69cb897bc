// MessageModule.h - the message module's process-wide state (internal).
//
// It exists from the library's load to its unload: the two reporters with their
// texts and fixed 128-byte buffers, and the event-log writer with its source
// "Tessaro".
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <string>

struct FatalErrorReporter {
    std::string title;       // "Fatal Error"
    std::string format;      // the fatal error text
    std::string description; // given at initialisation; empty in this library
    std::string section;     // "FatalError"
    std::string entryPrefix; // "Line"
    std::array<char, 128> text{};
};

struct ExceptionReporter {
    std::string format;      // the exception report text
    std::string memoryText;  // the cause of a memory exception
    std::string causeFormat; // "Cause: %d"
    std::array<char, 128> text{};
};

class EventLogWriter {
public:
    EventLogWriter();
    ~EventLogWriter();
    EventLogWriter(const EventLogWriter&) = delete;
    EventLogWriter& operator=(const EventLogWriter&) = delete;

    void Initialise(const std::string& description, WORD category);
    void RecordFatalError(const char* sourcePath, int line, int info1, int info2, int info3);
    void RecordException(const char* moduleName, const char* className, int line);

private:
    void Report(DWORD eventId, const char** strings, WORD count);

    HANDLE m_hSource = nullptr;
    std::string m_description;
    WORD m_category = 0;
    std::array<DWORD, 5> m_record{};
};

struct MessageModuleState {
    BOOL initialised = FALSE;
    FatalErrorReporter fatal;
    ExceptionReporter exception;
    EventLogWriter eventLog;
};

MessageModuleState& MessageModule();

// The application name of the module, or "<Unknown application>".
std::string ModuleApplicationName();
