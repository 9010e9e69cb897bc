// VRNIMapping.cpp - the mapping object's life.
#include "mapping/VRNIMapping.h"

CVRNIMapping::CVRNIMapping() = default;

// Frees the records, the last first; the host connection is closed by the
// session's end, not here.
CVRNIMapping::~CVRNIMapping() {
    while (!m_MapList.empty()) {
        m_MapList.pop_back();
    }
}
