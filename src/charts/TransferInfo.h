// TransferInfo.h - the host's transfer data of a drag: the "KPL_TRANSFER_INFO" block
// that the dragged data object offers, attached for one drag and freed after it.
//
// Failures of the system (the format cannot be registered, the block cannot be
// locked or freed) are shown; a block whose content is not in its form is refused
// without a word, so that a drag the library cannot read is simply not taken.
#pragma once

#include "charts/TransferInfoBlock.h"
#include "platform/GlobalMemory.h"
#include "platform/WinTypes.h"

class COleDataObject;

class TransferInfo {
public:
    TransferInfo() = default;
    ~TransferInfo();
    TransferInfo(const TransferInfo&) = delete;
    TransferInfo& operator=(const TransferInfo&) = delete;

    // Takes the data object's block, freeing one attached before. FALSE when the
    // format cannot be registered (message 137), the object offers no block, or the
    // block cannot be locked (message 138).
    BOOL Attach(COleDataObject* data);
    // The item count and the second header value; FALSE without a readable block.
    BOOL GetCount(LONG& count, LONG& secondValue) const;
    // Item `index`, from 0: FALSE without a block (message 140), when the block cannot
    // be locked (message 138), or when the item is not in the block.
    BOOL GetItem(LONG index, TransferItem& item) const;
    // Frees the attached block; message 139 when that fails.
    void Release();
    bool Attached() const noexcept { return m_hMemory != nullptr; }

private:
    platform::GlobalHandle m_hMemory = nullptr;
};
