// ChartBatchCommit.cpp - the end of a chart command's run over many circuits: the
// node chart saved once and the circuits' usage written to the map once, under the
// map's lock, in the order a single circuit's save and record keep; then the host's
// "Inserted" marks.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "charts/QdlAutomation.h"
#include "common/ResourceIds.h"

namespace {

// Whether the record already says what the placement says.
bool RecordHolds(const CMapParam& record, const ChartBatch::Placement& placement) {
    return record.m_strNodeName == placement.node && record.m_strPCProgItem == placement.progItem &&
           record.m_strInstanceName == placement.instanceName;
}

} // namespace

BOOL CVRNIMapping::CommitChartBatch(ResourceId<> lockEscape) {
    ChartBatch* batch = m_pChartBatch;
    if (batch == nullptr || !batch->Changed()) {
        return TRUE;
    }
    // Whatever becomes of the commit, it is made once: a failure below leaves the
    // chart to be forgotten when the connection ends.
    const ChartBatch owed = std::move(*batch);
    batch->Clear();
    const bool takesLock = m_bHoldsMapLock == FALSE;
    const auto giveBackLock = [this, takesLock] {
        if (takesLock) {
            ReleaseHeldMapLock();
        }
    };
    const auto escaped = [&] {
        giveBackLock();
        GWarningMessage(lockEscape, MB_OK);
        return FALSE;
    };
    if (takesLock && !ReadAgainMapFile(FALSE)) {
        return escaped();
    }
    // A record another client took away since the run began has no place for its
    // usage: nothing is saved, or the chart would hold an instance the map does not
    // know.
    for (const ChartBatch::Placement& placement : owed.Placements()) {
        if (FirstRecordOfInstance(placement.aspInstId) == m_MapList.end()) {
            return escaped();
        }
    }
    if (!m_IQDL.PrepareSaveODB()) {
        // Its failure is read and left: SaveODB reports what matters.
        m_IQDL.ErrorCode();
        m_IQDL.ErrorReason();
        m_IQDL.ListFile();
    }
    if (!m_IQDL.SaveODB()) {
        giveBackLock();
        TraceMessage("\n Cannot execute m_IQDL.SaveODB successfully");
        ++m_nProblems;
        LogText(GLoadString(IDM_ODB_NOT_SAVED));
        GErrorMessage(IDM_ODB_NOT_SAVED, MB_OK);
        return FALSE;
    }
    WriteLog(LOG_TEXT, "\n        SaveODB is OK\n\n");

    bool changed = false;
    for (const ChartBatch::Placement& placement : owed.Placements()) {
        const auto record = FirstRecordOfInstance(placement.aspInstId);
        if (RecordHolds(**record, placement)) {
            continue;
        }
        const auto found = m_MapList.erase(record, record); // the same place, to change
        auto placed = std::make_unique<CMapParam>(**found);
        placed->m_strNodeName = placement.node;
        placed->m_strPCProgItem = placement.progItem;
        placed->m_strInstanceName = placement.instanceName;
        *found = std::move(placed);
        changed = true;
    }
    if (changed && !WriteMapFile(TRUE)) {
        // The saved chart goes back to what the map still says.
        for (auto placement = owed.Placements().rbegin(); placement != owed.Placements().rend();
             ++placement) {
            LONG element = 0;
            std::int16_t count = 0;
            if (!m_IQDL.FindInstance(placement->chartName, placement->program, element, count)) {
                continue;
            }
            if (placement->formerChartName) {
                m_IQDL.UpdateInstanceName(element, *placement->formerChartName);
            } else {
                m_IQDL.DeleteInstance(element);
            }
        }
        m_IQDL.SaveODB();
        return escaped();
    }
    giveBackLock();
    BOOL marked = TRUE;
    for (const LONG aspInstId : owed.Inserted()) {
        if (!m_Host.UpdateAspectStatus(aspInstId, GLoadString(IDS_INSERTED))) {
            marked = FALSE;
        }
    }
    return marked;
}
