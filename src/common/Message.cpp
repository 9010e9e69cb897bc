// Message.cpp - messages by id: the four message functions, GMessageBox and the
// string loader.
#include "common/Message.h"

#include "common/MessageModule.h"
#include "common/ResourceIds.h"
#include "common/StringTable.h"
#include "common/TableFormat.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <vector>

namespace {

// Turns a message id and its arguments into a box. ShowMessage passes the arguments to
// GMessageBox, which loads the format, expands it, borrows the application name as title and shows
// the text through AfxMessageBox. A message that cannot be loaded, formatted or shown is reported
// as an exception and then ends the process. GMessageInit loads the texts those reports use into
// the shared module state, so it belongs before the first message.
constexpr const char* kMessageSource = "common\\Message.cpp";
// Room the arguments of a message may add to its format.
constexpr std::size_t kArgumentSlack = 2551;

std::string FormatMessage(const std::string& format, va_list args) {
    // The size grows with the format and includes the terminator: a format of 49 characters gets
    // 2600 bytes.
    std::vector<char> buffer(format.size() + kArgumentSlack);
    FormatTableTextV(buffer.data(), buffer.size(), format.c_str(), args);
    return buffer.data();
}

std::string BoxTitle(const char* appName, UINT id, BOOL numbered) {
    if (!numbered) {
        return appName;
    }
    std::string titleFormat;
    try {
        GLoadString(IPPG_TITLE_FORMAT, titleFormat);
    } catch (const CException&) {
        // A missing title format costs the box its number, not its appearance: the plain
        // application name is used instead.
        return appName;
    }
    char title[256];
    FormatTableText(title, sizeof title, titleFormat.c_str(), appName, id);
    return title;
}

} // namespace

std::string& GLoadString(UINT id, std::string& text) {
    const char* found = eovrn::FindStringResource(id);
    if (!found) {
        // Emptied before the throw so that a caller who catches the exception does not go on with
        // the string's previous text.
        text.clear();
        throw CResourceException();
    }
    text = found;
    return text;
}

std::string GLoadString(UINT id) {
    std::string text;
    return GLoadString(id, text);
}

const char* GLoadString(UINT id, std::string* text) {
    return GLoadString(id, *text).c_str();
}

std::string eovrn::detail::FormatMessageById(UINT id, ...) {
    const std::string format = GLoadString(id);
    va_list args;
    va_start(args, id);
    std::string text = FormatMessage(format, args);
    va_end(args);
    return text;
}

// Only the backslash separates: "common\Message.cpp" gives "Message.cpp", and a path ending in a
// backslash gives an empty string.
std::string GBaseName(std::string_view path) {
    const auto slash = path.rfind('\\');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

BOOL GMessageInit(const char* description, WORD category) {
    MessageModuleState& module = MessageModule();
    if (module.initialised) {
        return TRUE;
    }
    try {
        GLoadString(IPPG_FATAL_TITLE, module.fatal.title);
        GLoadString(IPPG_FATAL_FORMAT, module.fatal.format);
        GLoadString(IPPG_FATAL_SECTION, module.fatal.section);
        GLoadString(IPPG_FATAL_ENTRY, module.fatal.entryPrefix);
        module.fatal.description = description ? description : "";
        GLoadString(IPPG_EXCEPTION_FORMAT, module.exception.format);
        GLoadString(IPPG_MEMORY_TEXT, module.exception.memoryText);
        GLoadString(IPPG_CAUSE_FORMAT, module.exception.causeFormat);
        module.eventLog.Initialise(module.fatal.description, category);
    } catch (const CException&) {
        return FALSE;
    }
    // Set after the last load, so an attempt that failed halfway is repeated in full by the next
    // call. Once it is set, later calls return TRUE and their description and category are
    // ignored.
    module.initialised = TRUE;
    return TRUE;
}

int GMessageBox(CWinApp* app, UINT id, UINT type, int helpId, BOOL numbered, va_list args) {
    const UINT help = helpId == -1 ? 0 : static_cast<UINT>(helpId);
    std::string format;
    try {
        GLoadString(id, format);
    } catch (const CException& e) {
        GReportException(kMessageSource, __LINE__, e);
        // Does not return, so the code below runs only with a loaded format.
        GFatalError(kMessageSource, __LINE__, static_cast<int>(id), 0, 0);
    }
    std::string text;
    try {
        text = FormatMessage(format, args);
    } catch (const std::bad_alloc&) {
        GReportException(kMessageSource, __LINE__, CMemoryException());
        GFatalError(kMessageSource, __LINE__, static_cast<int>(id), 0, 0);
    }

    // The framework's box takes its title from the application name, so the name
    // stands in for the title while the box is up.
    const char* appName = app ? app->m_pszAppName : "";
    // The application holds a bare pointer to these characters while the box is up, so the string
    // must outlive the box and the old pointer must be put back before it is destroyed.
    const std::string title = BoxTitle(appName, id, numbered);
    if (app) {
        app->m_pszAppName = title.c_str();
    }
    const int result = AfxMessageBox(text.c_str(), type, help);
    if (app) {
        app->m_pszAppName = appName;
    }
    // 0 means that no box appeared, so the fatal error starts directly with a system-modal box.
    if (result == 0) {
        GReportException(kMessageSource, __LINE__, CMemoryException());
        GFatalErrorSystemModal(kMessageSource, __LINE__, static_cast<int>(id), 0, 0);
    }
    return result;
}

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) {
    const CWinApp* app = AfxGetApp();
    return MessageBoxA(nullptr, text, app ? app->m_pszAppName : "", type);
}

int eovrn::detail::ShowMessage(UINT id, UINT type, UINT icon, BOOL numbered, ...) {
    va_list args;
    va_start(args, numbered);
    // The mask drops the caller's icon and modality bits, so the message kind decides the icon:
    // MB_YESNO with MB_ICONQUESTION, 0x24, becomes 0x04 and, with MB_ICONSTOP, 0x14.
    const int result = GMessageBox(AfxGetApp(), id, (type & 0x0F0F) | icon, -1, numbered, args);
    va_end(args);
    return result;
}
