// Application.cpp - the application object and its profile file.
#include "platform/Application.h"

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Profile.h"

namespace {
// Keeps the module's one application pointer, set by the constructor and handed out by AfxGetApp,
// and writes profile entries to the object's ini file.
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName), m_strProfileName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    // A later object may have taken over the pointer, which must then survive this one.
    if (g_app == this) {
        g_app = nullptr;
    }
}

std::string CWinApp::ProfilePath() const {
    return platform::UserConfigDirectory() + "/eovrnasi/" + m_strProfileName + ".ini";
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    const std::string path = ProfilePath();
    // Cutting at the last slash leaves the folder, which must exist before the write.
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    return WritePrivateProfileStringA(section, entry, value, path.c_str());
}

CWinApp* AfxGetApp() {
    return g_app;
}
