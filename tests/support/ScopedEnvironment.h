// ScopedEnvironment.h - environment variables set or unset for one test and restored
// when it ends, each to the value it had before its first change.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value) {
                SetVariable(name, value->c_str());
            } else {
                SetVariable(name, nullptr);
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& name, const std::string& value) {
        Save(name);
        SetVariable(name, value.c_str());
    }
    void Unset(const std::string& name) {
        Save(name);
        SetVariable(name, nullptr);
    }

private:
    // Sets the variable, or removes it for a null value (on Windows an empty value
    // removes it too).
    static void SetVariable(const std::string& name, const char* value) {
#ifdef _WIN32
        _putenv_s(name.c_str(), value ? value : "");
#else
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
#endif
    }
    void Save(const std::string& name) {
        if (!m_saved.count(name)) {
            const char* value = std::getenv(name.c_str());
            m_saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    std::map<std::string, std::optional<std::string>> m_saved;
};
