// StoreInstance.cpp - one type-circuit instance of the Update Parameter loop once its
// symbols have their values: stored, then named after its aspect or, for a DB
// element, after the element, whose record the map then takes.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "charts/QdlAutomation.h"
#include "charts/SymbolValues.h"
#include "common/EOOptions.h"
#include "common/ResourceIds.h"

#include <string>

// Stores one instance and then names it in the tool. An instance with an element is named after
// its aspect, but only if it was stored. One without an element may instead take a DB element's
// name, which goes to the tool, the ODB and the map record in that order. FALSE tells the caller
// not to go on.
BOOL CVRNIMapping::StoreAndRenameInstance(const WalkedInstance& instance, LONG& handle,
                                          std::int16_t& count) {
    const bool stored = m_IQDL.StoreTC(handle, instance.connections != FALSE) != FALSE;
    if (!stored) {
        WriteLog(LOG_TEXT, "\n          TC No = %d   is not stored  -OK \n\n",
                 instance.counters.ordinal);
        // In batch mode the report answers TRUE and the run continues. Otherwise FALSE means that
        // the user declined to continue or the editor did not open.
        if (!ReportQdlFailure(GLoadString(IDM_QDL_TC_UPDATE_FAILED))) {
            return FALSE;
        }
    }
    if (stored && instance.element != 0) {
        const std::string oldName = m_IQDL.InstanceText();
        // Name PUMP with ordinal 3 becomes (PUMP_3) when numbered, otherwise (PUMP).
        const std::string newName =
            "(" + instance.name +
            (instance.numbered ? "_" + std::to_string(instance.counters.ordinal) : "") + ")";
        // An unchanged name is not sent to the tool, so it cannot fail here.
        if (newName != oldName && !m_IQDL.UpdateInstanceName(handle, newName)) {
            LoopMessage(m_bBatchMode, GErrorMessage, IDM_INSTANCE_NAME_NOT_UPDATED,
                        LoopLogging::always, newName.c_str());
            return FALSE;
        }
        if (!m_bPageBreakDefaults && !m_strPageBreakHeadline.empty() &&
            m_strPageBreakControl != "-") {
            m_IQDL.SetPCPageBreak(handle, 4, "#", m_strPageBreakHeadline);
        }
    }
    if (instance.element == 0 && instance.renamesDBElements &&
        instance.aspect.aspInstId != instance.aspInstId) {
        std::string dbName;
        if (!m_SymbolValues.MakeInstanceName(instance.aspect.aspInstId, instance.options, dbName,
                                             2)) {
            return FALSE;
        }
        if (!m_IQDL.UpdateInstanceName(handle, dbName)) {
            LoopMessage(m_bBatchMode, GErrorMessage, IDM_INSTANCE_NAME_NOT_UPDATED,
                        LoopLogging::always, dbName.c_str());
            return FALSE;
        }
        m_IQDL.SaveODB();
        std::string node, item, recorded;
        // The map record needs the node, so it is updated only once the place has been found.
        if (!FindCircuitPlace(instance.aspect.aspInstId, node, item, recorded) ||
            !UpdateMapRecord(instance.aspect.aspInstId, node, "0", dbName, 6)) {
            GWarningMessage(IDM_CHART_LOCK_ESCAPE, MB_OK);
            return FALSE;
        }
        // The instance now has another name, so it is looked up again under that name with the
        // caller's handle and count.
        m_IQDL.FindInstance(dbName, 0, handle, count);
    }
    // An instance that could not be stored was said so already; it is not stored.
    if (stored) {
        // Failures counted for the symbols turn the line to -OK although the instance itself was
        // stored.
        WriteLog(LOG_TEXT,
                 instance.counters.failures == 0 ? "\n          TC No = %d   is stored  +OK \n\n"
                                                 : "\n          TC No = %d   is stored  -OK \n\n",
                 instance.counters.ordinal);
    }
    return TRUE;
}
