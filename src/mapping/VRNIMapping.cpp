// VRNIMapping.cpp - the mapping object's life.
#include "mapping/VRNIMapping.h"

#include "charts/DropHandler.h"

CVRNIMapping::CVRNIMapping() = default;

// Frees the records, the last first; the host connection is closed by the
// session's end, not here. A drop handler still registered goes with the object,
// so that no chart window keeps one whose session is gone.
CVRNIMapping::~CVRNIMapping() {
    while (!m_MapList.empty()) {
        m_MapList.pop_back();
    }
}
