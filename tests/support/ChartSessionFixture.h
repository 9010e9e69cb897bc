// ChartSessionFixture.h - a mapping object in a session of project "P" for the
// chart commands: its root and environment folders, a recording Varnel server, a
// fake function-chart tool, boxes recorded, and helpers for object ini files and
// tool windows.
#pragma once

#include "common/Message.h"
#include "mapping/VRNIMapping.h"
#include "platform/Desktop.h"
#include "platform/Profile.h"
#include "support/FakeQuendal.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingProjectAdmin.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ChartSessionFixture : public ::testing::Test {
protected:
    ChartSessionFixture() {
        std::filesystem::create_directories(m_environmentFolder);
        m_environment.Set("TESSARENV", m_environmentFolder);
        m_environment.Set("TEMP", m_folder.Path());
        JoinSession(m_mapping);
    }
    ~ChartSessionFixture() override {
        for (HWND window : m_windows) {
            platform::CloseTopLevelWindow(window);
        }
    }

    // A mapping object in the session of project "P", as m_mapping is: for tests that
    // stand in for some of its members.
    void JoinSession(CVRNIMapping& mapping) {
        mapping.m_strProject = "P";
        mapping.m_strProjectRoot = m_root;
        mapping.m_Brennikenv = m_environmentFolder;
        mapping.m_strHostTitle = "Orvani - LPS";
        mapping.m_IProjectAdmin.AttachDispatch(m_admin);
    }

    // The object ini file of a node, circuit or type circuit, with its tool version
    // (none when `version` is null).
    std::string NodeIni(const std::string& node) const {
        return m_root + "/P/nodes/" + node + "/" + node + ".ini";
    }
    std::string CircuitIni(const std::string& circuit) const {
        return m_root + "/P/nodes/pr_ci/cidata/" + circuit + ".ini";
    }
    std::string TypeCircuitIni(const std::string& typeCircuit) const {
        return m_root + "/P/nodes/pr_tc/tcdata/" + typeCircuit + ".ini";
    }
    void WriteVersion(const std::string& iniFile, const char* version) const {
        std::filesystem::create_directories(std::filesystem::path(iniFile).parent_path());
        ASSERT_TRUE(WritePrivateProfileStringA("Specification", "Other", "x", iniFile.c_str()));
        if (version != nullptr) {
            ASSERT_TRUE(WritePrivateProfileStringA("Specification", "QDLVersion", version,
                                                   iniFile.c_str()));
        }
    }
    // An ODB file for the moniker to find.
    void WriteOdb(const std::string& path) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    std::string QdlIni(const char* key) const {
        char value[512] = {};
        const std::string file = m_environmentFolder + "/qdl.ini";
        GetPrivateProfileStringA("Automation", key, "<none>", value, sizeof value, file.c_str());
        return value;
    }

    void OpenWindow(const std::string& title) {
        m_windows.push_back(platform::OpenTopLevelWindow(title));
    }

    // The boxes shown, as their texts; errors and warnings also by the id in their
    // title.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Shown()) {
            texts.push_back(box.text);
        }
        return texts;
    }
    std::vector<unsigned> NumberedIds() const {
        std::vector<unsigned> ids;
        for (const auto& box : m_boxes.Shown()) {
            unsigned id = 0;
            const std::size_t hash = box.title.rfind('#');
            if (hash != std::string::npos &&
                std::sscanf(box.title.c_str() + hash + 1, "%u", &id) == 1) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    // A view of an object of a type, what the command answers and the one box it shows.
    struct ViewCase {
        LONG typeNo;
        const char* view;
        BOOL expected;
        std::string text;
    };

    // What a command answers and the texts of the boxes it shows.
    using Outcome = std::pair<BOOL, std::vector<std::string>>;
    static Outcome Run(const std::function<BOOL()>& command) {
        RecordingBoxes boxes;
        const BOOL result = command();
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown()) {
            texts.push_back(box.text);
        }
        return {result, texts};
    }
    // A command's outcome with one box, or none when `text` is empty.
    static Outcome Expected(BOOL result, const std::string& text) {
        return {result, text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text}};
    }

    // Whether a box showed the text of message `id` (without arguments).
    bool ShownText(UINT id) const {
        const std::string text = GLoadString(id);
        for (const auto& box : m_boxes.Shown()) {
            if (box.text == text) {
                return true;
            }
        }
        return false;
    }

    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    const std::string m_root = m_folder / "root";
    const std::string m_environmentFolder = m_folder / "env";
    RecordingBoxes m_boxes;
    std::shared_ptr<RecordingProjectAdmin> m_admin = std::make_shared<RecordingProjectAdmin>();
    FakeQuendal m_tool;
    CVRNIMapping m_mapping;
    std::vector<HWND> m_windows;
};
