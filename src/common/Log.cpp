// Log.cpp - the parameter log parqdl.log: switches, opening, records.
//
// The state is process-wide and lives as long as the library: the opened-once flag
// makes the first command of a process start the file anew while later commands
// append (switch value 2), and the nesting depth carries over between commands, so
// an unbalanced enter or leave shifts the indentation of every later record.
#include "common/Log.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "common/SuiteDirectories.h"
#include "common/SuiteOptions.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>

namespace {

constexpr WORD kAppendSwitch = 2;
constexpr std::size_t kTextBufferSize = 400; // a record's text is cut to 399 characters
// The prefix (line break, indentation, marker) holds at most 59 characters, so
// records deeper than this many levels keep the deepest indentation.
constexpr int kMaxIndentLevels = 13;
constexpr const char* kIndent = "    ";

struct LogState {
    BOOL on = FALSE;
    BOOL append = FALSE;
    WORD switchValue = 0;
    std::optional<platform::File> file;
    BOOL openedOnce = FALSE;
    int depth = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string LogFilePath() {
    std::string fileName;
    return GetTempDirectory() + "\\" + GLoadString(IDS_LOG_FILE, fileName);
}

// Starts the file anew, or opens it for appending; an empty optional and a box
// saying so when it cannot be opened.
std::optional<platform::File> OpenForLog(const std::string& path, bool append) {
    try {
        using platform::FileCreation;
        platform::File file(path, platform::FileAccess::readWrite, platform::FileShare::denyNone,
                            append ? FileCreation::openAlways : FileCreation::createAlways);
        if (append)
            file.SeekToEnd();
        return file;
    } catch (const CFileException&) {
        const std::string text =
            (append ? "cannot open logfile (append mode) " : "cannot open logfile ") + path;
        MessageBoxA(nullptr, text.c_str(), "OpenLogFile", MB_OK);
        return std::nullopt;
    }
}

// Line break, indentation and marker of a record; changes the depth around it.
std::string RecordPrefix(int kind, int& depth) {
    if (kind == LOG_ENTER)
        ++depth;
    std::string prefix = "\n";
    const int levels = std::min(depth - 1, kMaxIndentLevels);
    for (int i = 0; i < levels; ++i)
        prefix += kIndent;
    prefix += kind == LOG_ENTER ? ">>> " : kind == LOG_LEAVE ? "<<< " : kIndent;
    if (kind == LOG_LEAVE)
        --depth;
    return prefix;
}

} // namespace

BOOL ReadLogSwitch() {
    LogState& state = State();
    state.switchValue = static_cast<WORD>(ReadSuiteSwitch(IDS_LOG_SWITCH, kAppendSwitch));
    state.on = state.switchValue != 0;
    state.append = state.switchValue == kAppendSwitch;
    return TRUE;
}

int OpenLogFile() {
    LogState& state = State();
    if (!state.on)
        return state.switchValue;
    state.file.reset();
    state.file = OpenForLog(LogFilePath(), state.append && state.openedOnce);
    if (!state.file)
        return -1;
    if (!WriteLog(LOG_TEXT, "Logfile of  Varnel / EOVRN, Start Time: %s",
                  platform::LocalTimeText().c_str()) ||
        !WriteLog(LOG_TEXT, "\n\n"))
        return -1;
    state.openedOnce = TRUE;
    return state.switchValue;
}

BOOL WriteLog(int kind, const char* format, ...) {
    LogState& state = State();
    if (!state.on || !state.file)
        return TRUE;

    std::array<char, kTextBufferSize> text{};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);

    const std::string record = RecordPrefix(kind, state.depth) + text.data();
    try {
        state.file->Write(record.data(), record.size());
    } catch (const CFileException&) {
        GErrorMessage(IDM_LOG_WRITE_FAILED, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL WriteLogTime() {
    return WriteLog(LOG_TEXT, "%s", platform::LocalTimeText().c_str());
}

void CloseLogFile() {
    State().file.reset();
}
