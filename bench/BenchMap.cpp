// BenchMap.cpp - the benchmarks' project folder and its mapping file.
#include "BenchMap.h"

#include "platform/File.h"

#include <cstdlib>
#include <random>

namespace bench {

// Makes a randomly named scratch project under TMPDIR or /tmp, fills one client's record list in
// memory and writes it out in one go; the destructor removes the folder tree. Both clients are
// attached to the same files first, so either can change the map the other reads.
BenchMap::BenchMap(std::size_t records) {
    const char* tmp = std::getenv("TMPDIR");
    std::random_device random;
    m_root = std::string(tmp ? tmp : "/tmp") + "/mapfile-bench-" + std::to_string(random());
    platform::CreateDirectories(m_root + "/P");
    Attach(m_mapping);
    Attach(m_other);
    CMapList& list = m_mapping.m_MapList;
    list.push_back(
        CMapParam::Unplaced(CMapParam::kVersionTypeId, CMapParam::kVersionTypeNo, 0, "4.1/0"));
    // Type 2 gives id 103 with number 2, the pair the circuit records below carry.
    for (std::int32_t type = 0; type < 5; ++type) {
        list.push_back(CMapParam::Unplaced(101 + type, type % 4, 0, "Circuit Aspect"));
    }
    // Six records exist already, so a count of 7 adds only CI1 on NODE1; with 6 or fewer
    // m_lastInstance stays 0.
    for (std::int32_t id = 1; list.size() < records; ++id) {
        auto record = CMapParam::Unplaced(kCircuitTypeId, 2, id, "CI" + std::to_string(id));
        record->m_strNodeName = "NODE" + std::to_string(id % 500);
        record->m_strPCProgItem = "PROGITEM";
        record->m_strInstanceName = "INST" + std::to_string(id);
        list.push_back(std::move(record));
        m_lastInstance = id;
    }
    platform::ReplaceFileContent(m_mapping.m_szFileName, "", 0);
    m_mapping.WriteMapFile(TRUE);
}

BenchMap::~BenchMap() {
    platform::RemoveDirectoryTree(m_root);
}

double BenchMap::FileSize() const {
    return static_cast<double>(platform::ReadWholeFile(m_mapping.m_szFileName).size());
}

// Needs m_root set beforehand.
void BenchMap::Attach(CVRNIMapping& mapping) const {
    mapping.m_szFileName = m_root + "/P/P.map";
    mapping.m_szLockFileName = m_root + "/P/P.lck";
    mapping.m_strHostTitle = "Orvani - LPS";
}

} // namespace bench
