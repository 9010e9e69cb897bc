// TransferInfo.cpp - attaching, reading and freeing the transfer data of a drag.
#include "charts/TransferInfo.h"

#include "common/Message.h"
#include "common/ResourceIds.h"
#include "platform/DataObject.h"

namespace {

// The name under which the host offers its transfer data.
constexpr const char* kTransferFormatName = "KPL_TRANSFER_INFO";

} // namespace

// Holds the global memory block of one drag: Attach takes it from the data object, and Release or
// the destructor frees it. The readers lock it for a single call and leave the checking of its
// bytes to ReadTransferCount and ReadTransferItem.
TransferInfo::~TransferInfo() {
    // Nobody is left to be told: the block goes quietly.
    platform::GlobalRelease(m_hMemory);
}

BOOL TransferInfo::Attach(COleDataObject* data) {
    // Done before anything can fail, so the data of an earlier drag cannot be read after an
    // unsuccessful Attach.
    Release();
    const UINT format = platform::RegisterClipboardFormatName(kTransferFormatName);
    if (format == 0) {
        GErrorMessage(IDM_CLIPBOARD_FORMAT_FAILED, MB_OK);
        return FALSE;
    }
    const platform::GlobalHandle block = data ? data->GetGlobalData(format) : nullptr;
    if (block == nullptr) {
        return FALSE;
    }
    m_hMemory = block;
    // The guard is a temporary, so this lock is only a test and ends at once. On failure the
    // handle stays attached and is freed later.
    if (!platform::GlobalLockGuard(m_hMemory).Locked()) {
        GErrorMessage(IDM_GLOBAL_LOCK_FAILED, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL TransferInfo::GetCount(LONG& count, LONG& secondValue) const {
    const platform::GlobalLockGuard locked(m_hMemory);
    // The bytes are touched only when the lock holds; a failed lock gives FALSE without a message,
    // unlike in GetItem.
    return locked.Locked() && ReadTransferCount(locked.Bytes(), count, secondValue);
}

BOOL TransferInfo::GetItem(LONG index, TransferItem& item) const {
    if (m_hMemory == nullptr) {
        GErrorMessage(IDM_DROP_NO_MEMORY, MB_OK);
        return FALSE;
    }
    const platform::GlobalLockGuard locked(m_hMemory);
    if (!locked.Locked()) {
        GErrorMessage(IDM_GLOBAL_LOCK_FAILED, MB_OK);
        return FALSE;
    }
    return ReadTransferItem(locked.Bytes(), index, item);
}

void TransferInfo::Release() {
    if (m_hMemory == nullptr) {
        return;
    }
    if (!platform::GlobalRelease(m_hMemory)) {
        GErrorMessage(IDM_GLOBAL_FREE_FAILED, MB_OK);
    }
    // Cleared even when freeing failed, so the same handle is not freed twice.
    m_hMemory = nullptr;
}
