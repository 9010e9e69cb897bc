// UpdateParOneCircuit.cpp - the type-circuit loop of Update Parameter (and of
// Generate DB): for each type-circuit instance of the connected chart, every
// reference symbol gets its value, the instance is stored and named after its
// aspect; then the chart is saved.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "common/EOOptions.h"
#include "common/ResourceIds.h"

BOOL CVRNIMapping::UpdateParOneCircuit(BOOL dependent, BOOL connections, std::int16_t symbolCount,
                                       LONG element, const std::string& instanceName,
                                       LONG aspInstId, const DBElementList* dbElements) {
    const LoggedCall call("UpdateParOneCircuit");
    CEOOptions options;
    options.SetPath(m_strProjectRoot, m_strProject);
    std::string madeName;
    if (!m_SymbolValues.MakeInstanceName(aspInstId, options, madeName)) {
        return call.Leave(FALSE);
    }
    // The name the instances get; what was passed in says what kind of call this is.
    const std::string name = options.GetAbsRefDesInstanceName() > 0 ? madeName : instanceName;
    const bool findsDBInstances = element == 0 && instanceName == "0";

    LONG handle = 0;
    std::int16_t count = 0;
    std::size_t nextDBElement = 0;
    // The next instance: of the next DB element found in the chart, or the tool's next.
    auto nextInstance = [&]() -> bool {
        if (findsDBInstances) {
            while (dbElements != nullptr && nextDBElement < dbElements->ids.size()) {
                const LONG dbId = dbElements->ids[nextDBElement];
                std::string node, item, recorded;
                if (!FindCircuitPlace(dbId, node, item, recorded)) {
                    LoopMessage(m_bBatchMode, GErrorMessage, IDM_ELEMENT_INSTANCE_NAME_FAILED,
                                LoopLogging::whenBatch, std::to_string(dbId).c_str());
                } else if (recorded == "0") {
                    LoopMessage(m_bBatchMode, GWarningMessage, IDM_UPDATE_PARAMETER_NOT_IN_NODE,
                                LoopLogging::whenBatch);
                } else if (!m_IQDL.FindInstance(recorded, 0, handle, count)) {
                    ++m_nProblems;
                    LoopMessage(m_bBatchMode, GWarningMessage, IDM_INSTANCE_NAME_NOT_IN_QDL,
                                LoopLogging::whenBatch, recorded.c_str());
                } else {
                    return true;
                }
                ++nextDBElement;
            }
            handle = 0;
            return false;
        }
        const LONG previous = handle;
        if (!m_IQDL.GetSymbCountForNextTC(element, handle, count)) {
            TraceMessage("\n Cannot execute m_IQDL.GetSymbCountForNextTC successfully");
            ++m_nProblems;
            LoopMessage(m_bBatchMode, GErrorMessage, IDM_SYMBOL_COUNT_FAILED,
                        LoopLogging::whenBatch);
            handle = 0;
            return false;
        }
        // A tool that hands out the same instance again has no further one: the loop
        // would never end.
        if (handle == previous) {
            handle = 0;
        }
        return handle != 0;
    };

    if (findsDBInstances) {
        nextInstance();
    } else if (symbolCount != 0) {
        handle = element;
        count = symbolCount;
    } else if (!m_IQDL.GetSymbCountForNextTC(element, handle, count) || handle == 0) {
        handle = 0;
        LoopMessage(m_bBatchMode, GInfoMessage, IDM_CIRCUIT_WITHOUT_TC_SYMBOLS, LoopLogging::always,
                    m_strCircuit.c_str());
        if (element != 0 && !m_IQDL.SaveODB()) {
            GErrorMessage(IDM_ODB_NOT_SAVED, MB_OK);
            return call.Leave(FALSE);
        }
    }

    InstanceCounters counters;
    while (handle != 0) {
        ++counters.ordinal;
        counters.failures = 0;
        SymbolAspect aspect{aspInstId, ""};
        const std::size_t dbIndex =
            findsDBInstances ? nextDBElement : static_cast<std::size_t>(counters.ordinal - 1);
        if (dbElements != nullptr && dbIndex < dbElements->ids.size()) {
            aspect = {dbElements->ids[dbIndex], dbElements->texts[dbIndex]};
        }
        if (count > 0 && !m_IQDL.DefaultSymbolValues(dependent != FALSE)) {
            LoopMessage(m_bBatchMode, GWarningMessage, IDM_DEFAULT_VALUES_NOT_SWITCHED,
                        LoopLogging::always);
        }

        WriteLog(LOG_TEXT,
                 "PARName              Ret     PARValue              SymbolName              "
                 "EditSymValue");
        WriteLog(LOG_TEXT, "--------------------+-------+---------------------+------------------"
                           "-----+------------\n");
        for (;;) {
            std::int16_t more = 0;
            if (!m_IQDL.GetNextSymbolInformation(handle, more)) {
                if (m_IQDL.GetSymbName().empty()) {
                    break;
                }
                TraceMessage("\n Cannot execute m_IQDL.GetSymbName successfully");
                ++m_nProblems;
                LoopMessage(m_bBatchMode, GErrorMessage, IDM_SYMBOL_NAME_FAILED,
                            LoopLogging::whenBatch);
                return call.Leave(FALSE);
            }
            if (more == 0) {
                break;
            }
            if (ProcessReferenceSymbol(handle, m_IQDL.GetSymbName(), m_IQDL.SymbValue(), aspect,
                                       counters) == SymbolStep::abort) {
                return call.Leave(FALSE);
            }
        }

        const bool stored = m_IQDL.StoreTC(handle, connections != FALSE) != FALSE;
        if (!stored) {
            WriteLog(LOG_TEXT, "\n          TC No = %d   is not stored  -OK \n\n",
                     counters.ordinal);
            if (!ReportQdlFailure(GLoadString(IDM_QDL_TC_UPDATE_FAILED))) {
                return call.Leave(FALSE);
            }
        }
        if (stored && element != 0) {
            const std::string oldName = m_IQDL.InstanceText();
            const std::string newName =
                "(" + name + (symbolCount == 0 ? "_" + std::to_string(counters.ordinal) : "") + ")";
            if (newName != oldName && !m_IQDL.UpdateInstanceName(handle, newName)) {
                LoopMessage(m_bBatchMode, GErrorMessage, IDM_INSTANCE_NAME_NOT_UPDATED,
                            LoopLogging::always, newName.c_str());
                return call.Leave(FALSE);
            }
            if (!m_bPageBreakDefaults && !m_strPageBreakHeadline.empty() &&
                m_strPageBreakControl != "-") {
                m_IQDL.SetPCPageBreak(handle, 4, "#", m_strPageBreakHeadline);
            }
        }
        if (element == 0 && instanceName != " " && aspect.aspInstId != aspInstId) {
            std::string dbName;
            if (!m_SymbolValues.MakeInstanceName(aspect.aspInstId, options, dbName, 2)) {
                return call.Leave(FALSE);
            }
            if (!m_IQDL.UpdateInstanceName(handle, dbName)) {
                LoopMessage(m_bBatchMode, GErrorMessage, IDM_INSTANCE_NAME_NOT_UPDATED,
                            LoopLogging::always, dbName.c_str());
                return call.Leave(FALSE);
            }
            m_IQDL.SaveODB();
            std::string node, item, recorded;
            if (!FindCircuitPlace(aspect.aspInstId, node, item, recorded) ||
                !UpdateMapRecord(aspect.aspInstId, node, "0", dbName, 6)) {
                GWarningMessage(IDM_CHART_LOCK_ESCAPE, MB_OK);
                return call.Leave(FALSE);
            }
            m_IQDL.FindInstance(dbName, 0, handle, count);
        }
        // An instance that could not be stored was said so already; it is not stored.
        if (stored) {
            WriteLog(LOG_TEXT,
                     counters.failures == 0 ? "\n          TC No = %d   is stored  +OK \n\n"
                                            : "\n          TC No = %d   is stored  -OK \n\n",
                     counters.ordinal);
        }
        if (findsDBInstances) {
            ++nextDBElement;
        }
        nextInstance();
    }

    if (instanceName != " " && !m_IQDL.PrepareSaveODB()) {
        // Its failure is read and left: SaveODB reports what matters.
        m_IQDL.ErrorCode();
        m_IQDL.ErrorReason();
        m_IQDL.ListFile();
    }
    if (!m_IQDL.SaveODB()) {
        TraceMessage("\n Cannot execute m_IQDL.SaveODB successfully");
        ++m_nProblems;
        LogText(GLoadString(IDM_ODB_NOT_SAVED));
        GErrorMessage(IDM_ODB_NOT_SAVED, MB_OK);
        return call.Leave(FALSE);
    }
    WriteLog(LOG_TEXT, "\n        SaveODB is OK\n\n");
    return call.Leave(TRUE);
}
