// MapFileFixture.h - a project folder of its own for each test, a mapping object
// that works on it, and message boxes answered from a script and recorded.
#pragma once

#include "mapping/VRNIMapping.h"
#include "support/RecordingBoxes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace maptest {

CMapParam Record(std::int32_t typeId, std::int32_t typeNo, std::int32_t instId, std::string name,
                 std::string node = "0", std::string progItem = "0", std::string instance = "0");

// The six aspect types as project creation registers them, with ids 101 to 106.
extern const CMapParam kAspectTypes[6];

class MapFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A mapping object of another client of the same project.
    std::unique_ptr<CVRNIMapping> Client() const;
    // Makes the map as project creation does: the version record, then the six
    // aspect types, each written through AddAspectTypeRecord.
    void CreateProjectMap();
    // Adds instance records under the lock, as a create command would.
    void AddInstances(const std::vector<CMapParam>& records);

    std::vector<std::uint8_t> FileBytes(const std::string& path) const;
    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
    bool LockFileExists() const;
    std::string MessageText(UINT id) const;
    // The message id in the title of the last box, 0 for an unnumbered one or none.
    unsigned LastMessageId() const;

    TemporaryFolder m_root;
    std::string m_folder; // the project root R; the project is R/P
    std::string m_projectFolder;
    std::string m_mapPath;
    std::string m_lockPath;
    std::unique_ptr<CVRNIMapping> m_mapping;
    // When the script runs out, Yes/No boxes get No, so that no retry question loops.
    RecordingBoxes m_boxes{RecordingBoxes::WhenOutOfAnswers::declineQuestions};
};

} // namespace maptest
