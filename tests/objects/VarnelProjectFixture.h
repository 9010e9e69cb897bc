// VarnelProjectFixture.h - a Varnel project "P" made by the real Varnel server
// stand-in, with its options file, and a mapping object that drives the server.
#pragma once

#include "mapping/VRNIMapping.h"
#include "platform/Profile.h"
#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/VarnelRegistration.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

class VarnelProjectFixture : public ::testing::Test {
protected:
    VarnelProjectFixture() {
        std::filesystem::create_directories(m_environmentFolder);
        m_environment.Set("TESSARENV", m_environmentFolder);
        m_environment.Unset("EOVRN_VARNEL_REFUSE");
        m_environment.Unset("EOVRN_VARNEL_FAIL");
        EXPECT_NE(std::getenv("EOVRN_BIN_DIR"), nullptr);
        EXPECT_TRUE(RegisterVarnel());
        EXPECT_TRUE(m_mapping.m_IProjectAdmin.CreateDispatch("VRN32.ProjectAdmin.4.1/0"));
        EXPECT_TRUE(m_mapping.m_IProjectAdmin.CreateProject("P", m_root));
        m_mapping.m_Brennikenv = m_environmentFolder;
    }

    std::filesystem::path Project() const { return std::filesystem::path(m_root) / "P"; }
    std::string OptionsFile() const { return (Project() / "P.INI").string(); }

    void SetOption(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(WritePrivateProfileStringA(section, key, value.c_str(), OptionsFile().c_str()));
    }
    std::string Option(const char* section, const char* key) const {
        return ReadIni(section, key, OptionsFile());
    }
    static std::string ReadIni(const char* section, const char* key, const std::string& file) {
        std::array<char, 300> value{};
        GetPrivateProfileStringA(section, key, "<none>", value.data(),
                                 static_cast<DWORD>(value.size()), file.c_str());
        return value.data();
    }

    // An instance record as the dispatcher leaves it after a create.
    void AddMapRecord(LONG lAspTypeNo, LONG lAspInstId, const std::string& name) {
        auto record = std::make_unique<CMapParam>();
        record->m_lAspTypeId = 100 + lAspTypeNo;
        record->m_lAspTypeNo = lAspTypeNo;
        record->m_lAspInstId = lAspInstId;
        record->m_strName = name;
        record->m_strNodeName = record->m_strPCProgItem = record->m_strInstanceName = "0";
        m_mapping.m_MapList.push_back(std::move(record));
    }

    // The ids in the titles of the error and warning boxes shown, in order.
    // The library's boxes: Varnel's own failure boxes are the tool's business.
    std::vector<platform::MessageBoxRequest> LibraryBoxes() const {
        return m_boxes.ShownExcept("Varnel");
    }
    std::vector<unsigned> ShownIds() const {
        std::vector<unsigned> ids;
        for (const auto& box : LibraryBoxes()) {
            unsigned id = 0;
            const std::size_t hash = box.title.rfind('#');
            if (hash != std::string::npos &&
                std::sscanf(box.title.c_str() + hash + 1, "%u", &id) == 1)
                ids.push_back(id);
        }
        return ids;
    }

    TemporaryFolder m_folder;
    ScopedEnvironment m_environment;
    RecordingBoxes m_boxes;
    std::string m_environmentFolder = m_folder / "env";
    std::string m_root = m_folder / "root";
    CVRNIMapping m_mapping;
};
