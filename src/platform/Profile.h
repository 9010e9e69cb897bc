// Profile.h - Windows initialization ("profile") files.
//
// The three calls behave as Windows documents them: section and key names are
// compared without regard to case, blanks around names and values are trimmed,
// one pair of enclosing quotes is removed from a value, a value is cut to the
// caller's buffer, integers are read the way Windows reads them. The file name is
// a Windows or host path (see Path.h). A write replaces the file atomically: a crash
// during a write leaves the old or the new file, never a broken one. On Windows they
// are Windows's own.
#pragma once

#include "platform/WinTypes.h"

#ifndef _WIN32

UINT GetPrivateProfileIntA(const char* section, const char* key, int defaultValue,
                           const char* fileName);
// section 0: the section names, each NUL-terminated, the list ended by a second NUL;
// key 0: the same for the keys of the section.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* buffer, DWORD size, const char* fileName);
// key 0 removes the section, value 0 removes the key.
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName);
#endif
