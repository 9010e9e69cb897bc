// DropHandler.h - the library's drop target on the chart window of a node in the
// function-chart tool: host objects dragged from the host's structure tree are
// dropped there, and their circuits placed where they were dropped.
//
// It is registered when a node's function chart is opened and revoked when the
// session ends. While a drag enters it decides whether the dragged circuit may be
// dropped (not yet placed, or the control key held); over the window it asks the
// window under the cursor whether it takes a drop; at the drop it connects to the
// tool for the node the window shows and inserts each dropped circuit at the
// program item of the drop location.
#pragma once

#include "charts/TransferInfo.h"
#include "platform/DropTarget.h"

#include <string>

class CVRNIMapping;
struct InsertionState;

class DropHandler : public COleDropTarget {
public:
    explicit DropHandler(CVRNIMapping* mapping) : m_pMapping(mapping) {}
    CVRNIMapping* Mapping() const noexcept { return m_pMapping; }

    DWORD OnDragEnter(HWND window, COleDataObject* data, DWORD keyState,
                      platform::Point point) override;
    DWORD OnDragOver(HWND window, COleDataObject* data, DWORD keyState,
                     platform::Point point) override;
    BOOL OnDrop(HWND window, COleDataObject* data, DWORD dropEffect,
                platform::Point point) override;
    void OnDragLeave(HWND window) override;

    // What the drag that entered last left behind.
    bool Acceptable() const noexcept { return m_bAcceptable; }
    bool ControlFlag() const noexcept { return m_bControl; }
    bool ShiftFlag() const noexcept { return m_bShift; }
    const std::string& CircuitName() const noexcept { return m_strCircuitName; }

private:
    // The session; without one, message 126 and the framework's user exception.
    CVRNIMapping& Session() const;
    // The drag's first object and its circuit; false when they cannot be found.
    bool ReadDraggedCircuit(CVRNIMapping& mapping);
    // The drop once the tool is connected for the node: FALSE at the first failure.
    BOOL InsertDropped(CVRNIMapping& mapping, HWND window, platform::Point point, LONG count);
    // The drop's end: the problems Update Parameter counted, the objects without
    // circuits, or success; FALSE when the log cannot be shown.
    BOOL SumUpDrop(CVRNIMapping& mapping, const InsertionState& state);

    TransferInfo m_TransferInfo;
    CVRNIMapping* m_pMapping;
    LONG m_lStructureAspectId = 0; // value 1 of the first dragged object
    LONG m_lCircuitAspectId = 0;   // that object's circuit aspect
    std::string m_strCircuitName;  // the Varnel object of that aspect
    bool m_bAcceptable = false;
    bool m_bControl = false;
    bool m_bShift = false;
};
