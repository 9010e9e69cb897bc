// UpdateParOneNFC.cpp - Update Parameter of one circuit in its node's function
// chart: the circuit's instance there is found, renamed after its aspect, given its
// PC page break, and its symbols set; for a DB section or element, the type-circuit
// instances of its DB elements in the node chart.
#include "mapping/VRNIMapping.h"

#include "charts/ChartLoopMessages.h"
#include "charts/CommandLogHead.h"
#include "charts/PCProgramNumber.h"
#include "charts/QdlAutomation.h"
#include "charts/QdlConnection.h"
#include "common/Log.h"
#include "common/Message.h"
#include "common/ResourceIds.h"

#include <array>

namespace {

// The caller kinds that make the node connection themselves.
bool ConnectsItself(CallerKind callerKind) {
    // UpdateParOneNFC asks this twice: before it connects, and again before it renames the
    // instance. A caller kind added here therefore gets both the connection and the renaming; one
    // left out must arrive with the connection already made.
    return callerKind == CallerKind::oneAspect || callerKind == CallerKind::nodeCircuits ||
           callerKind == CallerKind::circuitInNode;
}

// Tool versions that know no PC page breaks.
bool HasPCPageBreaks(const std::string& version) {
    // Four characters with the slash keep longer minor numbers apart: "4.5/2" gives "4.5/" and has
    // no page breaks, while "4.10/2" gives "4.10" and has them. An empty version is allowed by
    // substr and counts as having them.
    const std::string prefix = version.substr(0, 4);
    return prefix != "4.4/" && prefix != "4.5/" && prefix != "4.6/";
}

} // namespace

// TRUE does not by itself mean that the circuit was updated: a missing node or a refused
// connection also returns TRUE and puts -1 into m_nProblems, which the summary reads as an aspect
// not processed. The text "0" stands for an absent node, program item or name throughout.
BOOL CVRNIMapping::UpdateParOneNFC(const std::string& project, const std::string& root,
                                   LONG aspInstId, const std::string& view,
                                   const std::string& nodeName, const std::string& progItem,
                                   const std::string& currentName, const std::string& newName,
                                   const std::string& aspectTypeName, CallerKind callerKind,
                                   BOOL dependent, BOOL connections, const std::string& eoName,
                                   CallerKind callerKind2) {
    if (nodeName == "0") {
        // The node run passes nodeCircuits and gets no message box here; only the calls for a
        // single aspect or circuit tell the user.
        if (callerKind == CallerKind::oneAspect || callerKind == CallerKind::circuitInNode) {
            GInfoMessage(IDM_ASPECT_NOT_IN_NODE, MB_OK);
        }
        m_nProblems = -1;
        return TRUE;
    }
    // These members outlive the call, so they are set back for each circuit; otherwise the
    // headline of the circuit before could stay in place when this one has no page break
    // references.
    m_strPageBreakHeadline.clear();
    m_strPageBreakControl = std::string(1, '<');
    m_bPageBreakDefaults = FALSE;
    if (ConnectsItself(callerKind)) {
        // The optional is filled only when there is no connection to work with, so this exit has
        // nothing to disconnect. The test asks whether it holds a value; the BOOL inside may well
        // be FALSE.
        if (const auto refused = ConnectForUpdate(QdlMode::node, root, project, nodeName)) {
            return *refused;
        }
    }
    // Closing depends on callerKind2, opening on callerKind. Each return below this point has to
    // call this first, or the connection stays open after the call.
    auto disconnect = [&] {
        if (callerKind2 != CallerKind::keepsConnection) {
            DisconnectQdl();
        }
    };
    // A DB section or element has no single instance to find, so the element list goes to
    // UpdateParOneCircuit and both numbers are 0. This branch ends here, before the log entry
    // record, the renaming, the page break and the map record.
    if (aspectTypeName != GLoadString(IDS_CIRCUIT_ASPECT)) {
        DBElementList elements;
        if (!SwitchOnVirtualConnections() || !DBElementsBelow(aspInstId, elements)) {
            disconnect();
            return FALSE;
        }
        if (!UpdateParOneCircuit(dependent, connections, 0, 0, InstanceNaming::DBElements(),
                                 aspInstId, &elements)) {
            disconnect();
            LoggedMessage(GErrorMessage, IDM_INSTANCE_NAMES_NOT_UPDATED);
            return FALSE;
        }
        disconnect();
        return TRUE;
    }

    WriteLog(LOG_ENTER, "UpdateParOneNFC");
    // Every way out after the entry record leaves it, so that the log's indentation
    // stays true for everything written after this call.
    auto leave = [&](BOOL result) {
        WriteLog(LOG_LEAVE, "UpdateParOneNFC");
        if (callerKind == CallerKind::inCallersConnection && result) {
            WriteLog(LOG_TEXT, "\n\n");
        }
        return result;
    };
    WriteCommandLogHead(
        {project, eoName, aspectTypeName, "Update Parameter", view, UpperCase(nodeName)});
    WriteLog(LOG_TEXT, "    Target Aspect Type = Node Control Software");
    WriteLog(LOG_TEXT, "  Target PC Program = %s \n\n", progItem.c_str());

    if (progItem != "0" && !SwitchOnVirtualConnections()) {
        disconnect();
        return leave(FALSE);
    }
    LONG element = 0;
    std::int16_t symbolCount = 0;
    // The chart holds instance names in parentheses, so "P12" is searched as "(P12)". The search
    // must come before the renaming because it uses the current name; the element and symbol count
    // it yields are needed by the steps below.
    if (!m_IQDL.FindInstance("(" + currentName + ")", PCProgramNumber(progItem), element,
                             symbolCount)) {
        disconnect();
        LoggedMessage(GErrorMessage, IDM_INSTANCE_NAME_MISSING, currentName.c_str());
        return leave(FALSE);
    }
    if (ConnectsItself(callerKind) &&
        !m_IQDL.UpdateInstanceName(element, newName == "0" ? "0" : "(" + newName + ")")) {
        disconnect();
        LoggedMessage(GErrorMessage, IDM_INSTANCE_NAME_NOT_UPDATED, newName.c_str());
        return leave(FALSE);
    }

    std::string progId;
    std::string version;
    GetQdlProgId(QdlNodeFiles(root, project, nodeName).iniFile, progId, version);
    if (HasPCPageBreaks(version)) {
        struct PageBreakValue {
            const char* reference;
            const char* attribute;
            std::string value;
        };
        // The order matters: the code after the loop takes page number, headline and control by
        // the indexes 0, 1 and 2. The third member is the default, kept when the reference exists
        // but its attribute cannot be read.
        std::array<PageBreakValue, 3> values = {{
            {"$$REF.PCPageBreak.Page_Number", "Page_Number", "#"},
            {"$$REF.PCPageBreak.Headline", "Headline", eoName},
            {"$$REF.PCPageBreak.Control", "Control", "<"},
        }};
        for (PageBreakValue& value : values) {
            LONG referenceId = 0;
            std::string attribute;
            if (!m_Host.GetEOReference(value.reference, aspInstId, referenceId, attribute)) {
                // One missing reference is enough to leave the chart's page break untouched, even
                // if the other two were found.
                m_bPageBreakDefaults = TRUE;
                continue;
            }
            std::string found;
            if (m_Host.GetEOAttribute(referenceId, attribute, found)) {
                value.value = found;
            }
        }
        if (!m_bPageBreakDefaults) {
            m_strPageBreakHeadline = values[1].value;
            m_strPageBreakControl = values[2].value;
            if (!m_IQDL.SetPCPageBreak(element, 4, values[0].value, values[1].value)) {
                disconnect();
                LoggedMessage(GErrorMessage, IDM_PAGE_BREAK_NOT_UPDATED, newName.c_str());
                return leave(FALSE);
            }
        }
    }

    if (!UpdateParOneCircuit(dependent, connections, symbolCount, element,
                             InstanceNaming::Named(newName), aspInstId, nullptr)) {
        disconnect();
        return leave(FALSE);
    }
    // The map record changes only after the chart was updated, since each failure above returns
    // first. Without a program item the recorded instance name is "0", whatever newName holds.
    disconnect();
    // The map's modes 5 and 6 are the caller kinds that hold its lock.
    UpdateMapRecord(aspInstId, nodeName, progItem, progItem == "0" ? "0" : newName,
                    static_cast<int>(callerKind));
    return leave(TRUE);
}
