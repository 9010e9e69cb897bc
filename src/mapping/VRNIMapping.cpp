// VRNIMapping.cpp - the mapping object's life.
#include "mapping/VRNIMapping.h"

#include "charts/DropHandler.h"
#include "mapping/MapIndex.h"

CVRNIMapping::CVRNIMapping() = default;

void CVRNIMapping::ForgetMapIndex() {
    m_pMapIndex.reset();
    m_bMapWalked = false;
}

// Frees the records, or the content they were not made from; the host connection is
// closed by the session's end, not here. A drop handler still registered goes with the object,
// so that no chart window keeps one whose session is gone.
CVRNIMapping::~CVRNIMapping() {
    ForgetMapIndex();
    m_MapList.clear();
}
