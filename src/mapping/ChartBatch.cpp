// ChartBatch.cpp - the usages, the save and the host's marks a chart command's run
// owes until it ends.
#include "mapping/ChartBatch.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <utility>

// Collects the usages of a run, one per aspect id, in the order the ids first came. m_byAspect
// holds positions in m_placements, so a repeated id overwrites its entry in place and no position
// shifts. Places compares names without regard to case.
void ChartBatch::Record(Placement placement) {
    const auto [at, added] = m_byAspect.emplace(placement.aspInstId, m_placements.size());
    if (added) {
        m_placements.push_back(std::move(placement));
        return;
    }
    Placement& kept = m_placements[at->second];
    // Has to come before the overwrite below: an instance renamed from A to B and then to C still
    // goes back to A.
    placement.formerChartName = std::move(kept.formerChartName);
    kept = std::move(placement);
}

const ChartBatch::Placement* ChartBatch::Find(LONG aspInstId) const {
    const auto at = m_byAspect.find(aspInstId);
    return at == m_byAspect.end() ? nullptr : &m_placements[at->second];
}

bool ChartBatch::Places(const std::string& node, const std::string& instanceName) const {
    return std::any_of(m_placements.begin(), m_placements.end(), [&](const Placement& placed) {
        return platform::EqualNoCase(placed.node, node) &&
               platform::EqualNoCase(placed.instanceName, instanceName);
    });
}

void ChartBatch::Clear() {
    m_placements.clear();
    m_byAspect.clear();
    m_inserted.clear();
    m_changed = false;
}
