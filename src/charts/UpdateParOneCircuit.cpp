// UpdateParOneCircuit.cpp - the type-circuit loop of Update Parameter (and of
// Generate DB): the walk over the type-circuit instances of the connected chart, in
// which every reference symbol of an instance gets its value before the instance is
// stored and named (StoreInstance.cpp); then the chart is saved.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "charts/QdlAutomation.h"
#include "charts/SymbolValues.h"
#include "common/EOOptions.h"
#include "common/ResourceIds.h"

// Walks the type-circuit instances of the connected chart, sets the reference symbols of each,
// stores and renames it, and saves the chart at the end. The walk follows a list of DB elements,
// or starts at a given instance or at the tool's first and goes on in the tool's order. The shared
// handle drives it: nextInstance moves it on, and 0 ends the loop. Trouble in finding a further
// instance still leads to the final save, while a failed symbol read, an abort or a failed store
// leaves at once without it.
BOOL CVRNIMapping::UpdateParOneCircuit(BOOL dependent, BOOL connections, std::int16_t symbolCount,
                                       LONG element, const InstanceNaming& naming, LONG aspInstId,
                                       const DBElementList* dbElements) {
    const LoggedCall call("UpdateParOneCircuit");
    CEOOptions options;
    options.SetPath(m_strProjectRoot, m_strProject);
    std::string madeName;
    // Called even when the made name is not used, so an aspect without data or customer identity
    // ends the call before the chart is touched.
    if (!m_SymbolValues.MakeInstanceName(aspInstId, options, madeName)) {
        return call.Leave(FALSE);
    }
    // The name the instances get; what was passed in says what kind of call this is.
    const std::string name = options.GetAbsRefDesInstanceName() > 0 ? madeName : naming.Text();
    // Both conditions are needed: with a given element the walk goes by the tool's order, whatever
    // the naming says.
    const bool findsDBInstances = element == 0 && naming.FindsDBElements();

    LONG handle = 0;
    std::int16_t count = 0;
    std::size_t nextDBElement = 0;
    // The next instance: of the next DB element found in the chart, or the tool's next.
    auto nextInstance = [&]() -> bool {
        if (findsDBInstances) {
            // An element that cannot be placed or found is reported and passed over, so one bad
            // entry does not stop the others.
            while (dbElements != nullptr && nextDBElement < dbElements->ids.size()) {
                const LONG dbId = dbElements->ids[nextDBElement];
                std::string node, item, recorded;
                if (!FindCircuitPlace(dbId, node, item, recorded)) {
                    LoopMessage(m_bBatchMode, GErrorMessage, IDM_ELEMENT_INSTANCE_NAME_FAILED,
                                LoopLogging::whenBatch, std::to_string(dbId).c_str());
                } else if (recorded == "0") {
                    // A recorded name "0" is treated as not placed: it gives a warning and is not
                    // added to m_nProblems here.
                    LoopMessage(m_bBatchMode, GWarningMessage, IDM_UPDATE_PARAMETER_NOT_IN_NODE,
                                LoopLogging::whenBatch);
                } else if (!m_IQDL.FindInstance(recorded, 0, handle, count)) {
                    ++m_nProblems;
                    LoopMessage(m_bBatchMode, GWarningMessage, IDM_INSTANCE_NAME_NOT_IN_QDL,
                                LoopLogging::whenBatch, recorded.c_str());
                } else {
                    // The index stays on the element just found, because the loop still has to
                    // read its id and text.
                    return true;
                }
                ++nextDBElement;
            }
            handle = 0;
            return false;
        }
        // Kept before the call, which overwrites handle, so that a repeated instance can be
        // recognised.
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
        // The result can be ignored: when no element is found, handle is 0 and the loop does not
        // run.
        nextInstance();
    } else if (symbolCount != 0) {
        // The caller already knows this instance and its symbol count, so the tool is first asked
        // for the one after it.
        handle = element;
        count = symbolCount;
    } else if (!m_IQDL.GetSymbCountForNextTC(element, handle, count) || handle == 0) {
        // The loop is skipped with this, but control still reaches the save at the end.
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
        // The ordinal counts from 1, the list from 0. In a walk by DB elements the ordinal cannot
        // be used, because skipped elements shift it: if element 0 was not found, the first
        // instance has ordinal 1 but belongs to index 1.
        const std::size_t dbIndex =
            findsDBInstances ? nextDBElement : static_cast<std::size_t>(counters.ordinal - 1);
        if (dbElements != nullptr && dbIndex < dbElements->ids.size()) {
            // Only the length of ids is tested, so texts has to be just as long. An instance
            // beyond the list keeps the circuit's own aspect and an empty designation.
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
                // A failed call with an empty symbol name is taken as the end of the symbols; with
                // a name it is an error. A successful call ends the loop by setting more to 0.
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

        // Put together after the symbol loop, so that the counters include what that loop found
        // for this instance.
        const WalkedInstance instance{
            connections, element,   name,    symbolCount == 0, !naming.KeepsNames(),
            aspect,      aspInstId, options, counters};
        if (!StoreAndRenameInstance(instance, handle, count)) {
            return call.Leave(FALSE);
        }
        if (findsDBInstances) {
            // Moved on only after the instance is stored. Without this step nextInstance would
            // find the same element again and the walk would not end.
            ++nextDBElement;
        }
        nextInstance();
    }

    if (!naming.KeepsNames() && !m_IQDL.PrepareSaveODB()) {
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
