// SuiteFixture.h - a throw-away suite for one test: an environment directory and a
// temporary directory in a folder of their own, the variables that find them, and
// the message boxes shown, recorded and answered with their default buttons.
#pragma once

#include "support/RecordingBoxes.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class SuiteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(EnvDir());
        std::filesystem::create_directories(TempDir());
        m_environment.Set("TESSARENV", EnvDir());
        m_environment.Set("TEMP", TempDir());
        m_environment.Unset("TMP");
        m_environment.Set("XDG_CONFIG_HOME", m_root / "config");
        m_environment.Set("XDG_DATA_HOME", m_root / "data");
        m_environment.Unset("EOVRN_UI_TRANSCRIPT");
    }

    std::string EnvDir() const { return m_root / "env"; }
    std::string TempDir() const { return m_root / "temp"; }
    std::string Root() const { return m_root.Path(); }

    TemporaryFolder m_root;
    ScopedEnvironment m_environment;
    RecordingBoxes m_boxes;
};
