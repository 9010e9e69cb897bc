// DropHandler.h - the library's drop target on the chart window of a node in the
// function-chart tool, so that circuits can be dropped into the chart.
//
// It is registered when a node's function chart is opened and revoked when the
// session ends. It knows the session it belongs to; what it does with a drag is
// not carried by this version, so every drag over the window is refused.
#pragma once

#include "platform/DropTarget.h"

class CVRNIMapping;

class DropHandler : public COleDropTarget {
public:
    explicit DropHandler(CVRNIMapping* mapping) : m_pMapping(mapping) {}
    CVRNIMapping* Mapping() const noexcept { return m_pMapping; }

private:
    CVRNIMapping* m_pMapping;
};
