// BenchMap.h - a project folder with a mapping file of a given number of records, for
// the benchmarks: the version record, five aspect types, and instance records with
// names and placements of typical lengths up to the count.
#pragma once

#include "mapping/VRNIMapping.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

// The mapping object with a Lock/Unlock worker that does nothing, so that a
// dispatched command measures the dispatcher alone.
class QuietMapping final : public CVRNIMapping {
public:
    BOOL VRNILockUnlock(const std::string&, const std::string&, const std::string&, LONG) override {
        return TRUE;
    }
};

inline constexpr std::int32_t kCircuitTypeId = 103;

class BenchMap {
public:
    explicit BenchMap(std::size_t records);
    ~BenchMap();
    BenchMap(const BenchMap&) = delete;
    BenchMap& operator=(const BenchMap&) = delete;

    // The client under measurement; it has written the map, so it holds it.
    CVRNIMapping& Mapping() { return m_mapping; }
    // Another client of the same project.
    CVRNIMapping& Other() { return m_other; }
    std::int32_t LastInstance() const { return m_lastInstance; }
    double FileSize() const;

private:
    void Attach(CVRNIMapping& mapping) const;

    std::string m_root;
    std::int32_t m_lastInstance = 0;
    QuietMapping m_mapping;
    QuietMapping m_other;
};

} // namespace bench
