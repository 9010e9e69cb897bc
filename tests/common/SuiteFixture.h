// SuiteFixture.h - a throw-away suite environment directory and temporary
// directory, and a message-box provider that records what it is shown.
#pragma once

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Stands in for the user: it stores a copy of the request and answers at once with the box's
// default button, so no test waits for input. SuiteFixture installs it for the length of one test
// and reads the copies through m_boxes. The vector is held by reference and must outlive the
// provider.
class RecordingProvider : public platform::MessageBoxProvider {
public:
    explicit RecordingProvider(std::vector<platform::MessageBoxRequest>& boxes) : m_boxes(boxes) {}
    int Answer(const platform::MessageBoxRequest& box) override {
        m_boxes.push_back(box);
        return platform::DefaultButton(box.type);
    }

private:
    std::vector<platform::MessageBoxRequest>& m_boxes;
};

class SuiteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken once: the tests change the variables it is found by.
        static const auto base = std::filesystem::temp_directory_path();
        // The test's name makes a leftover folder recognisable, and the random number keeps runs
        // at the same time apart.
        m_root =
            base / ("eovrn-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(m_root);
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied before setenv can invalidate the pointer. An empty optional
            // marks a variable that was not set, which differs from one set to nothing.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::filesystem::create_directories(EnvDir());
        std::filesystem::create_directories(TempDir());
        setenv("TESSARENV", EnvDir().c_str(), 1);
        setenv("TEMP", TempDir().c_str(), 1);
        // With TMP gone, a lookup of either name can only find the folder made here.
        unsetenv("TMP");
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        unsetenv("EOVRN_UI_TRANSCRIPT");
        m_previous = platform::SetMessageBoxProvider(std::make_unique<RecordingProvider>(m_boxes));
    }
    void TearDown() override {
        // The recorder must go before the fixture does, since it writes into the fixture's
        // m_boxes.
        platform::SetMessageBoxProvider(std::move(m_previous));
        // The environment belongs to the process, so later tests would otherwise inherit paths
        // into a deleted folder.
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::filesystem::remove_all(m_root);
    }

    // These paths derive from m_root and mean nothing before SetUp has run.
    std::string EnvDir() const { return (m_root / "env").string(); }
    std::string TempDir() const { return (m_root / "temp").string(); }
    std::string Root() const { return m_root.string(); }

    static void WriteFile(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<platform::MessageBoxRequest> m_boxes;

private:
    static constexpr const char* kVariables[] = {
        "TESSARENV", "TEMP", "TMP", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "EOVRN_UI_TRANSCRIPT"};
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
    std::filesystem::path m_root;
    std::unique_ptr<platform::MessageBoxProvider> m_previous;
};
