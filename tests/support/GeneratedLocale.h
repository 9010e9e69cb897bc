// GeneratedLocale.h - a locale the machine has not installed, compiled for one test
// from the system's locale sources and made the process's time locale.
#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <clocale>
#include <cstdlib>
#include <string>

class GeneratedLocale {
public:
    // `source` names a locale source ("de_DE"); the locale is that source with UTF-8.
    explicit GeneratedLocale(const std::string& source) {
        const std::string name = source + ".UTF-8";
        const std::string command =
            "localedef -i " + source + " -f UTF-8 '" + (m_folder / name) + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return;
        }
        m_environment.Set("LOCPATH", m_folder.Path());
        if (const char* previous = std::setlocale(LC_TIME, nullptr)) {
            m_previous = previous;
        }
        m_active = std::setlocale(LC_TIME, name.c_str()) != nullptr;
    }
    ~GeneratedLocale() {
        if (m_active) {
            std::setlocale(LC_TIME, m_previous.c_str());
        }
    }
    GeneratedLocale(const GeneratedLocale&) = delete;
    GeneratedLocale& operator=(const GeneratedLocale&) = delete;

    // False when the machine cannot compile locales (no localedef or no sources).
    bool Active() const { return m_active; }

private:
    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    std::string m_previous = "C";
    bool m_active = false;
};
