// VRNIMapping.cpp - the mapping object's upkeep of its map: the index of its records
// forgotten, the lock file it made given back. The object is made whole, with what it
// holds of the chart commands, in dispatch/MappingObject.cpp.
#include "mapping/VRNIMapping.h"

#include "mapping/MapIndex.h"
#include "platform/File.h"

void CVRNIMapping::ForgetMapIndex() {
    m_pMapIndex.reset();
    m_nMapWalks = 0;
}

void CVRNIMapping::ReleaseMapLock() {
    if (platform::FileExists(m_szLockFileName)) {
        platform::DeleteFile(m_szLockFileName);
    }
    m_bHoldsMapLock = FALSE;
}

void CVRNIMapping::ReleaseHeldMapLock() {
    if (m_bHoldsMapLock) {
        ReleaseMapLock();
    }
}
