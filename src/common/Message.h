// Message.h - messages by id in message boxes, and the message module's last line of
// defence: exception reports and fatal errors.
//
// Texts come from the library's string table and are formatted printf-style with
// the caller's arguments: a message takes exactly the arguments its id's type names
// (common/ResourceId.h), so C strings, never objects, and nothing the text does not
// read. Error and warning boxes carry the message id in their title, "Orvani - LPS #00035".
#pragma once

#include "common/ResourceId.h"
#include "platform/Exceptions.h"
#include "platform/WinTypes.h"

#include <cstdarg>
#include <string>
#include <string_view>

class CWinApp;

BOOL GMessageInit(const char* description, WORD category);

namespace eovrn::detail {
int ShowMessage(UINT id, UINT type, UINT icon, BOOL numbered, ...);
std::string FormatMessageById(UINT id, ...);
} // namespace eovrn::detail

// A kind of message box: GErrorMessage(IDM_WRITE_ERROR, MB_OK, path.c_str()) shows
// message IDM_WRITE_ERROR with its icon and title and returns the id of the button
// that closed the box, or 0 when none was shown.
class MessageFunction {
public:
    constexpr MessageFunction(UINT icon, BOOL numbered) : m_icon(icon), m_numbered(numbered) {}

    template <typename Id, typename... Args>
    requires MessageArgumentsFit<Id, Args...>
    int operator()(Id id, UINT type, const Args&... args) const {
        return eovrn::detail::ShowMessage(id, type, m_icon, m_numbered, args...);
    }

private:
    UINT m_icon;
    BOOL m_numbered;
};

inline constexpr MessageFunction GErrorMessage{MB_ICONSTOP, TRUE};          // numbered title
inline constexpr MessageFunction GWarningMessage{MB_ICONEXCLAMATION, TRUE}; // numbered title
inline constexpr MessageFunction GInfoMessage{MB_ICONINFORMATION, FALSE};   // plain title
inline constexpr MessageFunction GQuestionMessage{MB_ICONQUESTION, FALSE};  // plain title

int GMessageBox(CWinApp* app, UINT id, UINT type, int helpId, BOOL numbered, va_list args);

// The text of message `id` formatted with the arguments, as its box would show it,
// for the log and for boxes built of several messages; throws CResourceException
// when the message does not exist.
template <typename Id, typename... Args>
requires MessageArgumentsFit<Id, Args...> std::string GFormatMessage(Id id, const Args&... args) {
    return eovrn::detail::FormatMessageById(id, args...);
}

// A plain box of the application: text as given, titled with the application name.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Loads string `id` into `text`; when it does not exist, empties `text` and throws
// CResourceException.
std::string& GLoadString(UINT id, std::string& text);
// The same, as a new string.
std::string GLoadString(UINT id);
// The same, returning the text's characters (valid while `text` lives).
const char* GLoadString(UINT id, std::string* text);

int GReportException(const char* sourcePath, int line, const CException& e);
[[noreturn]] void GFatalError(const char* sourcePath, int line, int info1, int info2, int info3);
[[noreturn]] void GFatalErrorSystemModal(const char* sourcePath, int line, int info1, int info2,
                                         int info3);

// The part of a path after its last backslash, or the whole of it.
std::string GBaseName(std::string_view path);
