// ChartBatch.h - what a chart command that works on many circuits over one node
// connection keeps to do once, at the end of its run: the chart's save and the
// circuits' usage records, written together under the map's lock, and the host's
// "Inserted" marks after them. Saving the whole chart and writing the whole map for
// every circuit made such a command grow with the square of the node's circuits.
//
// The chart the tool holds in memory and the records kept here always agree: every
// instance a run placed or renamed has its entry, so that the one save and the one
// write that end the run leave the chart and the map saying the same, as each save
// and write did before; a run that ends before (a kill, a refused lock) leaves both
// as they were, since the tool forgets what it was not told to save.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ChartBatch {
public:
    // One circuit's usage as the chart now holds it, and how to take it back out of
    // the chart should the map not take the record.
    struct Placement {
        LONG aspInstId = 0;
        std::string node;
        std::string progItem;
        std::string instanceName;
        // The instance's name in the chart (what FindInstance takes) and its program.
        std::string chartName;
        std::int16_t program = 0;
        // The name it had before the run renamed it; nothing when the run placed it.
        std::optional<std::string> formerChartName;
    };

    // The circuit's usage; a later one of the same circuit takes the place of the
    // earlier (the way back stays the first one's).
    void Record(Placement placement);
    // The usage kept for the circuit, if any.
    const Placement* Find(LONG aspInstId) const;
    // Whether a kept usage places an instance of this name in the node.
    bool Places(const std::string& node, const std::string& instanceName) const;
    const std::vector<Placement>& Placements() const { return m_placements; }

    // The chart differs from its file: a save is owed.
    void MarkChanged() { m_changed = true; }
    bool Changed() const { return m_changed || !m_placements.empty(); }

    // Aspects the host marks "Inserted" once their records are written.
    void MarkInserted(LONG aspInstId) { m_inserted.push_back(aspInstId); }
    const std::vector<LONG>& Inserted() const { return m_inserted; }

    // Everything done: a second commit finds nothing to do.
    void Clear();

private:
    std::vector<Placement> m_placements;
    std::unordered_map<LONG, std::size_t> m_byAspect; // where in m_placements
    std::vector<LONG> m_inserted;
    bool m_changed = false;
};

// The run's batch in the mapping object's hands for as long as the run lasts, and out
// of them however the run ends.
class ChartBatchScope {
public:
    ChartBatchScope(ChartBatch*& holder, ChartBatch& batch) : m_holder(holder) {
        m_holder = &batch;
    }
    ~ChartBatchScope() { m_holder = nullptr; }
    ChartBatchScope(const ChartBatchScope&) = delete;
    ChartBatchScope& operator=(const ChartBatchScope&) = delete;

private:
    ChartBatch*& m_holder;
};
