// TransferInfoFuzz.cpp - libFuzzer target for the reader of the host's drag block:
// any bytes are read without a fault, and what is read lies within the block.
#include "charts/TransferInfoBlock.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> block(data, size);
    LONG count = 0;
    LONG secondValue = 0;
    const bool counted = ReadTransferCount(block, count, secondValue);
    if (counted &&
        (count < 0 ||
         kTransferItemsOffset + static_cast<std::uint64_t>(count) * kTransferItemSize > size)) {
        __builtin_trap();
    }
    // The first items, one before them and one past the count.
    const LONG last = counted ? (count < 4 ? count : 4) : 1;
    for (LONG index = -1; index <= last; ++index) {
        TransferItem item;
        const bool read = ReadTransferItem(block, index, item);
        if (read && (!counted || index < 0 || index >= count)) {
            __builtin_trap();
        }
        for (const std::string& text : item.texts) {
            if (text.size() >= kTransferTextSize) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
