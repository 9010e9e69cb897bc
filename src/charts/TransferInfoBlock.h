// TransferInfoBlock.h - the host's "KPL_TRANSFER_INFO" block of a drag: the count of
// the dragged objects and one 152-byte item per object, read to the byte, and written
// as the host writes it (the host simulator offers its drags with it).
//
// The block comes from another program, so every read checks the block's length
// first: a count that is negative or promises more items than the block holds, an
// index outside the count, and a text that does not end within its field are
// refused, and a refused read leaves the caller's values as they were.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The layout of the block, in bytes: a header that is not read, the item count
// (signed), a second value read with it, then the items.
inline constexpr std::size_t kTransferCountOffset = 12;
inline constexpr std::size_t kTransferSecondValueOffset = 16;
inline constexpr std::size_t kTransferItemsOffset = 20;
inline constexpr std::size_t kTransferItemSize = 152;
// An item: 4 bytes not read, four texts of 33 bytes (at most 32 characters and their
// terminating zero), then values 2, 1, 3 and 4, signed 32-bit each.
inline constexpr std::size_t kTransferTextOffset = 4;
inline constexpr std::size_t kTransferTextSize = 33;
inline constexpr std::size_t kTransferValue2Offset = 136;
inline constexpr std::size_t kTransferValue1Offset = 140;
inline constexpr std::size_t kTransferValue3Offset = 144;
inline constexpr std::size_t kTransferValue4Offset = 148;

// One dragged object. Only value 1 means something to the library: the host id of
// the object's structure aspect. The others are set by the host and passed on.
struct TransferItem {
    std::array<std::string, 4> texts;
    LONG lValue1 = 0;
    LONG lValue2 = 0;
    LONG lValue3 = 0;
    LONG lValue4 = 0;
};

// The item count and the second header value; FALSE when the block is shorter than
// its header or than the items its count promises, or the count is negative.
BOOL ReadTransferCount(std::span<const std::uint8_t> block, LONG& count, LONG& secondValue);

// Item `index` (from 0); FALSE when the count cannot be read, the index is outside it,
// or one of the item's texts has no terminating zero in its field.
BOOL ReadTransferItem(std::span<const std::uint8_t> block, LONG index, TransferItem& item);

// The block for `items`: the count, a second value of 0, and per item its four texts
// (each cut to the 32 characters its field holds) and its values. The bytes no reader
// looks at are zero.
std::vector<std::uint8_t> WriteTransferBlock(std::span<const TransferItem> items);
