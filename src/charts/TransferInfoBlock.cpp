// TransferInfoBlock.cpp - the reader and the writer of the host's "KPL_TRANSFER_INFO"
// block.
#include "charts/TransferInfoBlock.h"

#include "platform/LittleEndian.h"

#include <algorithm>
#include <optional>

namespace {

// Reads and writes the packed block of dragged items, with lengths checked before bytes are used.
// ReadTransferItem starts with ReadTransferCount, which proves that all promised items fit, so its
// slices at fixed offsets stay inside the block. Results are gathered in locals and handed over
// last, which leaves the caller's values alone on a refusal. WriteTransferBlock appends in the
// order those offsets describe, so a change of layout concerns both sides.
std::optional<LONG> ReadLong(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const auto value = platform::ReadLittleEndian(bytes, offset, 4);
    if (!value) {
        return std::nullopt;
    }
    // The unsigned 32-bit step keeps the bit pattern: four bytes FF become -1, which as a count is
    // refused.
    return static_cast<LONG>(static_cast<std::uint32_t>(*value));
}

// The text of a field up to its terminating zero; nothing when the field holds none.
std::optional<std::string> ReadText(std::span<const std::uint8_t> field) {
    const auto zero = std::find(field.begin(), field.end(), std::uint8_t{0});
    if (zero == field.end()) {
        return std::nullopt;
    }
    return std::string(field.begin(), zero);
}

} // namespace

BOOL ReadTransferCount(std::span<const std::uint8_t> block, LONG& count, LONG& secondValue) {
    const std::optional<LONG> readCount = ReadLong(block, kTransferCountOffset);
    const std::optional<LONG> readSecond = ReadLong(block, kTransferSecondValueOffset);
    if (!readCount || !readSecond || *readCount < 0) {
        return FALSE;
    }
    // Within 64 bits for every count a 32-bit number can give.
    const std::uint64_t itemsSize = static_cast<std::uint64_t>(*readCount) * kTransferItemSize;
    // The header is tested first because the unsigned subtraction would wrap on a shorter block.
    // Two items need 20 + 2 * 152 = 324 bytes: 323 are refused, and a longer block is accepted.
    if (block.size() < kTransferItemsOffset || block.size() - kTransferItemsOffset < itemsSize) {
        return FALSE;
    }
    count = *readCount;
    secondValue = *readSecond;
    return TRUE;
}

BOOL ReadTransferItem(std::span<const std::uint8_t> block, LONG index, TransferItem& item) {
    LONG count = 0;
    LONG secondValue = 0;
    if (!ReadTransferCount(block, count, secondValue) || index < 0 || index >= count) {
        return FALSE;
    }
    // Item 1 starts at 20 + 152 = 172 and ends just before 324.
    const std::span<const std::uint8_t> bytes =
        block.subspan(kTransferItemsOffset + static_cast<std::size_t>(index) * kTransferItemSize,
                      kTransferItemSize);
    TransferItem read;
    // The texts start at 4, 37, 70 and 103 within the item; the last ends at 136, where value 2
    // begins.
    for (std::size_t i = 0; i < read.texts.size(); ++i) {
        const auto text =
            ReadText(bytes.subspan(kTransferTextOffset + i * kTransferTextSize, kTransferTextSize));
        if (!text) {
            return FALSE;
        }
        read.texts[i] = *text;
    }
    // The item lies within the block, so its values can be read.
    read.lValue2 = *ReadLong(bytes, kTransferValue2Offset);
    read.lValue1 = *ReadLong(bytes, kTransferValue1Offset);
    read.lValue3 = *ReadLong(bytes, kTransferValue3Offset);
    read.lValue4 = *ReadLong(bytes, kTransferValue4Offset);
    item = std::move(read);
    return TRUE;
}

std::vector<std::uint8_t> WriteTransferBlock(std::span<const TransferItem> items) {
    // Twelve zero bytes, then the count and the second value, bring the block to 20 bytes, where
    // the items start.
    std::vector<std::uint8_t> block(kTransferCountOffset, 0);
    block.reserve(kTransferItemsOffset + items.size() * kTransferItemSize);
    platform::AppendLittleEndian(block, items.size(), 4);
    platform::AppendLittleEndian(block, 0, 4);
    for (const TransferItem& item : items) {
        block.resize(block.size() + kTransferTextOffset, 0);
        for (const std::string& text : item.texts) {
            // Cutting to 32 characters leaves room for at least one zero in the 33-byte field,
            // without which ReadTransferItem would refuse the item.
            std::string field = text.substr(0, kTransferTextSize - 1);
            field.resize(kTransferTextSize, '\0');
            block.insert(block.end(), field.begin(), field.end());
        }
        // Value 2 precedes value 1 in the block, unlike in the struct.
        for (const LONG value : {item.lValue2, item.lValue1, item.lValue3, item.lValue4}) {
            platform::AppendLittleEndian(block, static_cast<std::uint32_t>(value), 4);
        }
    }
    return block;
}
