// MapFileFixture.cpp - the mapping tests' project folder, mapping object and boxes.
#include "MapFileFixture.h"

#include "common/StringTable.h"
#include "platform/File.h"

namespace maptest {

// The header defaults the last three strings to "0", so Record(103, 2, 11, "CI1") has "0" rather
// than an empty string in each of them.
CMapParam Record(std::int32_t typeId, std::int32_t typeNo, std::int32_t instId, std::string name,
                 std::string node, std::string progItem, std::string instance) {
    CMapParam record;
    record.m_lAspTypeId = typeId;
    record.m_lAspTypeNo = typeNo;
    record.m_lAspInstId = instId;
    record.m_strName = std::move(name);
    record.m_strNodeName = std::move(node);
    record.m_strPCProgItem = std::move(progItem);
    record.m_strInstanceName = std::move(instance);
    return record;
}

// CreateProjectMap writes the types in this order, and the format test expects 101 right after the
// version record. Type numbers repeat (103 and 105 both have 2), so the number alone does not
// identify an entry.
const CMapParam kAspectTypes[6] = {
    Record(101, 0, 0, "Conf.Aspect"),    Record(102, 1, 0, "Node Aspect"),
    Record(103, 2, 0, "Circuit Aspect"), Record(104, 3, 0, "Type Cir.Aspect"),
    Record(105, 2, 0, "DBS.Aspect"),     Record(106, 3, 0, "DBE.Aspect"),
};

// The paths must be set before Client() hands them to the mapping object. No map file exists yet;
// a test that needs one calls CreateProjectMap.
void MapFileTest::SetUp() {
    m_folder = m_root.Path();
    m_projectFolder = m_folder + "/P";
    ASSERT_TRUE(platform::CreateDirectories(m_projectFolder));
    m_mapPath = m_projectFolder + "/P.map";
    m_lockPath = m_projectFolder + "/P.lck";
    m_mapping = Client();
}

// Members are destroyed in reverse order, which would take m_boxes before m_mapping; the reset
// ends the mapping while boxes and folder still exist.
void MapFileTest::TearDown() {
    m_mapping.reset();
}

std::unique_ptr<CVRNIMapping> MapFileTest::Client() const {
    auto mapping = std::make_unique<CVRNIMapping>();
    mapping->m_strProject = "P";
    mapping->m_strProjectRoot = m_folder;
    mapping->m_szFileName = m_mapPath;
    mapping->m_szLockFileName = m_lockPath;
    mapping->m_strHostTitle = "Orvani - LPS";
    mapping->m_dwLockRaceWait = 0;
    return mapping;
}

// The version record is only put in the list here; it reaches the file with the first
// AddAspectTypeRecord, which makes it record one of seven. Clearing the list first lets a test
// call this again.
void MapFileTest::CreateProjectMap() {
    m_mapping->m_MapList.clear();
    m_mapping->m_MapList.push_back(std::make_unique<CMapParam>(
        Record(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0")));
    for (const CMapParam& type : kAspectTypes) {
        ASSERT_TRUE(
            m_mapping->AddAspectTypeRecord(type.m_lAspTypeId, type.m_lAspTypeNo, type.m_strName));
    }
}

void MapFileTest::AddInstances(const std::vector<CMapParam>& records) {
    // The reload replaces the list, so it has to come before the records are appended. FALSE also
    // takes the lock, which WriteMapFile gives back.
    ASSERT_TRUE(m_mapping->ReadAgainMapFile(FALSE));
    for (const CMapParam& record : records) {
        m_mapping->m_MapList.push_back(std::make_unique<CMapParam>(record));
    }
    ASSERT_TRUE(m_mapping->WriteMapFile(FALSE));
}

std::vector<std::uint8_t> MapFileTest::FileBytes(const std::string& path) const {
    return platform::ReadWholeFile(path);
}

void MapFileTest::WriteBytes(const std::string& path,
                             const std::vector<std::uint8_t>& bytes) const {
    platform::ReplaceFileContent(path, bytes.data(), bytes.size());
}

bool MapFileTest::LockFileExists() const {
    return platform::FileExists(m_lockPath);
}

std::string MapFileTest::MessageText(UINT id) const {
    const char* text = eovrn::FindStringResource(id);
    return text ? text : "";
}

// A title such as "Orvani - LPS #00226" gives 226: the digits after the first '#' are read as
// decimal, leading zeros included. A host title with a '#' of its own would break this.
unsigned MapFileTest::LastMessageId() const {
    if (m_boxes.Shown().empty()) {
        return 0;
    }
    const std::string& title = m_boxes.Shown().back().title;
    const auto hash = title.find('#');
    return hash == std::string::npos ? 0
                                     : static_cast<unsigned>(std::stoul(title.substr(hash + 1)));
}

} // namespace maptest
