// Message.h - messages by id in message boxes, and the message module's last line of
// defence: exception reports and fatal errors.
//
// Texts come from the library's string table and are formatted printf-style with
// the caller's arguments (pass C strings, never objects). Error and warning boxes
// carry the message id in their title, "Orvani - LPS #00035".
#pragma once

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"

#include <cstdarg>
#include <string>
#include <string_view>

class CWinApp;

BOOL GMessageInit(const char* description, WORD category);

// Each returns the id of the button that closed the box, or 0 when none was shown.
int GErrorMessage(UINT id, UINT type, ...);    // stop icon, numbered title
int GWarningMessage(UINT id, UINT type, ...);  // exclamation icon, numbered title
int GInfoMessage(UINT id, UINT type, ...);     // information icon, plain title
int GQuestionMessage(UINT id, UINT type, ...); // question icon, plain title
int GMessageBox(CWinApp* app, UINT id, UINT type, int helpId, BOOL numbered, va_list args);

// The text of message `id` formatted with the arguments, as its box would show it,
// for the log and for boxes built of several messages; throws CResourceException
// when the message does not exist.
std::string GFormatMessage(UINT id, ...);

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
