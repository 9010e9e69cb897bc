// Application.h - the framework's application object and its profile.
//
// One application object per module (library or program); its name is the title
// of the module's message boxes, and its profile is an initialization file in the
// user's configuration folder (<config>/eovrnasi/<name>.ini).
#pragma once

#include "platform/WinTypes.h"

#include <string>

class CWinApp {
public:
    explicit CWinApp(const char* appName);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    // The name boxes carry as their title; swapped for the duration of a box.
    const char* m_pszAppName;

    // Writes one entry of the application profile; FALSE when it cannot.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    std::string ProfilePath() const;

private:
    std::string m_strProfileName;
};

// The application object of the calling module, or nullptr.
CWinApp* AfxGetApp();
