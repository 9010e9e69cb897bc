// MessageReports.cpp - the message module's last line of defence: exception
// reports, fatal errors, and their records in the event log and the profile.
#include "common/Message.h"
#include "common/MessageModule.h"
#include "common/ResourceIds.h"
#include "common/TableFormat.h"

#include "platform/Application.h"
#include "platform/Environment.h"
#include "platform/EventLog.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <sstream>


namespace {

// Reports exceptions and fatal errors when ordinary messages no longer suffice. Both paths format
// into a buffer of the shared module state, show a box, fall back to a system-modal one if the
// first cannot be shown, and then write to the event log. An exception report returns to its
// caller; a fatal error also leaves its text in the application profile and aborts the process.
// The texts come from GMessageInit, while the event source is registered when the module state is
// constructed.
constexpr int kLastCause = static_cast<int>(FileCause::endOfFile);
// One text per cause, in the order of the causes.
static_assert(IPPG_CAUSE_END_OF_FILE - IPPG_CAUSE_NONE == kLastCause);
constexpr DWORD kFatalErrorEvent = 0x2001;
constexpr DWORD kExceptionEvent = 0x2101;

// Tries the memory exception first, then the file exception. For other classes the result is
// empty, which GReportException takes as a sign to leave out the separator too.
std::string CauseText(const CException& e, const ExceptionReporter& reporter) {
    if (dynamic_cast<const CMemoryException*>(&e)) {
        return reporter.memoryText;
    }
    const auto* file = dynamic_cast<const CFileException*>(&e);
    if (!file) {
        return {};
    }
    int cause = static_cast<int>(file->Cause());
    // A cause outside the enum is treated as generic, because the cause is added to the first
    // text's id below and would otherwise select an unrelated string.
    if (cause < 0 || cause > kLastCause) {
        cause = static_cast<int>(FileCause::generic);
    }
    std::string text;
    try {
        GLoadString(IPPG_CAUSE_NONE + static_cast<UINT>(cause), text);
    } catch (const CException&) {
        // Without a text for the cause, its number is shown instead, so cause 3 reads "Cause: 3".
        char buffer[64];
        FormatTableText(buffer, sizeof buffer, reporter.causeFormat.c_str(), cause);
        text = buffer;
    }
    return text;
}

// The text of the fatal error, with `last` as the last "Additional Information".
void FormatFatalText(FatalErrorReporter& fatal, const char* sourcePath, int line, int info1,
                     int info2, int info3, int last) {
    const std::string appName = ModuleApplicationName();
    // The description is left out when the module has no application name to go with it.
    const std::string description =
        appName == "<Unknown application>" ? std::string() : fatal.description;
    FormatTableText(fatal.text.data(), fatal.text.size(), fatal.format.c_str(), appName.c_str(),
                  description.c_str(), GBaseName(sourcePath).c_str(), line, info1, info2, info3,
                  last);
}

// Line1, Line2, … of section "FatalError" in the application profile, one per
// non-empty line of the text; stops at the first write that fails.
void RecordFatalErrorInProfile(const FatalErrorReporter& fatal) {
    CWinApp* app = AfxGetApp();
    if (!app) {
        return;
    }
    std::istringstream lines(fatal.text.data());
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        if (text.empty()) {
            continue;
        }
        // The number rises only for lines that are written, so the entries have no gaps: "A", an
        // empty line and "B" become Line1=A and Line2=B.
        const std::string entry = fatal.entryPrefix + std::to_string(++number);
        if (!app->WriteProfileString(fatal.section.c_str(), entry.c_str(), text.c_str())) {
            return;
        }
    }
}

[[noreturn]] void EndWithFatalError(const char* sourcePath, int line, int info1, int info2,
                                    int info3, bool systemModal) {
    FatalErrorReporter& fatal = MessageModule().fatal;
    // The last value tells which kind of box carried the text: 0 for the ordinary one, 1 for the
    // system-modal one.
    FormatFatalText(fatal, sourcePath, line, info1, info2, info3, systemModal ? 1 : 0);
    const UINT type = systemModal ? MB_ICONSTOP | MB_SYSTEMMODAL : MB_ICONSTOP;
    // The second attempt is made only after an ordinary box failed; a system-modal one that failed
    // is not repeated. Reformatting with 1 first also changes what the profile receives below,
    // since it is taken from the same buffer.
    if (MessageBoxA(nullptr, fatal.text.data(), fatal.title.c_str(), type) == 0 && !systemModal) {
        FormatFatalText(fatal, sourcePath, line, info1, info2, info3, 1);
        MessageBoxA(nullptr, fatal.text.data(), fatal.title.c_str(), MB_ICONSTOP | MB_SYSTEMMODAL);
    }
    // The records are made after the box has closed and must precede the abort, from which nothing
    // returns.
    MessageModule().eventLog.RecordFatalError(sourcePath, line, info1, info2, info3);
    RecordFatalErrorInProfile(fatal);
    platform::AbortProcess();
}

} // namespace

MessageModuleState& MessageModule() {
    // Lives from the library's load to its unload, like the module state it mirrors:
    // the event source is registered when the library loads.
    static MessageModuleState state;
    return state;
}

namespace {
// Registers the event source as the library loads.
[[maybe_unused]] const MessageModuleState& g_loaded = MessageModule();
} // namespace

std::string ModuleApplicationName() {
    const CWinApp* app = AfxGetApp();
    // Covers both a missing application object and one without a name. FormatFatalText compares
    // against this exact text, so change the two together.
    return app && app->m_pszAppName ? app->m_pszAppName : "<Unknown application>";
}

EventLogWriter::EventLogWriter() : m_hSource(RegisterEventSourceA(nullptr, "Tessaro")) {}

EventLogWriter::~EventLogWriter() {
    if (m_hSource) {
        DeregisterEventSource(m_hSource);
    }
}

void EventLogWriter::Initialise(const std::string& description, WORD category) {
    m_description = description;
    m_category = category;
}

// The strings need to stay valid only for the duration of this call. The whole five-value record
// is attached as binary data.
void EventLogWriter::Report(DWORD eventId, const char** strings, WORD count) {
    if (!m_hSource) {
        return; // no event source: the records are skipped, the rest goes on
    }
    ReportEventA(m_hSource, EVENTLOG_ERROR_TYPE, m_category, eventId, nullptr, count,
                 sizeof m_record, strings, m_record.data());
}

void EventLogWriter::RecordFatalError(const char* sourcePath, int line, int info1, int info2,
                                      int info3) {
    // The casts keep the bit pattern, so an info value of -1 is recorded as 0xFFFFFFFF.
    m_record = {GetLastError(), static_cast<DWORD>(line), static_cast<DWORD>(info1),
                static_cast<DWORD>(info2), static_cast<DWORD>(info3)};
    // The path goes in as given, whereas the box shows just its base name.
    const char* strings[] = {m_description.c_str(), sourcePath};
    Report(kFatalErrorEvent, strings, 2);
}

void EventLogWriter::RecordException(const char* moduleName, const char* className, int line) {
    // Zeros fill the three info places, so exception and fatal error records have the same size
    // and layout.
    m_record = {GetLastError(), static_cast<DWORD>(line), 0, 0, 0};
    const char* strings[] = {m_description.c_str(), moduleName, className};
    Report(kExceptionEvent, strings, 3);
}

int GReportException(const char* sourcePath, int line, const CException& e) {
    ExceptionReporter& reporter = MessageModule().exception;
    const std::string moduleName = GBaseName(sourcePath);
    const std::string className = e.ClassName() + 1; // without its first letter
    const std::string cause = CauseText(e, reporter);
    // Formats the shared buffer again on each call, so the fallback box can use a tighter layout:
    // one line break before the cause instead of two.
    auto format = [&](const char* separator) {
        FormatTableText(reporter.text.data(), reporter.text.size(), reporter.format.c_str(),
                      className.c_str(), moduleName.c_str(), line, cause.empty() ? "" : separator,
                      cause.c_str());
    };
    format("\n\n");
    const std::string appName = ModuleApplicationName();
    int result = MessageBoxA(nullptr, reporter.text.data(), appName.c_str(), MB_ICONSTOP);
    // No box appeared, so a system-modal one is tried. If that fails as well, 0 is returned, but
    // the event is still recorded.
    if (result == 0) {
        format("\n");
        result = MessageBoxA(nullptr, reporter.text.data(), appName.c_str(),
                             MB_ICONSTOP | MB_SYSTEMMODAL);
    }
    MessageModule().eventLog.RecordException(moduleName.c_str(), className.c_str(), line);
    return result;
}

void GFatalError(const char* sourcePath, int line, int info1, int info2, int info3) {
    EndWithFatalError(sourcePath, line, info1, info2, info3, false);
}

// For callers whose ordinary box has already failed, as in GMessageBox: it skips that attempt and
// marks the text with 1 from the start.
void GFatalErrorSystemModal(const char* sourcePath, int line, int info1, int info2, int info3) {
    EndWithFatalError(sourcePath, line, info1, info2, info3, true);
}
