// TransferInfoBlocks.h - "KPL_TRANSFER_INFO" blocks as the host offers them with a
// drag, made to measure: items with their texts and values, a count that may lie,
// a block cut short, a text that fills its field without its zero.
#pragma once

#include "charts/TransferInfoBlock.h"
#include "platform/LittleEndian.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TransferInfoBlock {
    std::vector<TransferItem> items;
    // The count written into the header; the number of items when not given.
    std::optional<std::int64_t> count;
    LONG secondValue = 0;

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> block(kTransferCountOffset, 0xAB); // header, not read
        platform::AppendLittleEndian(
            block,
            static_cast<std::uint64_t>(count.value_or(static_cast<std::int64_t>(items.size()))), 4);
        platform::AppendLittleEndian(block, static_cast<std::uint32_t>(secondValue), 4);
        for (const TransferItem& item : items) {
            const std::size_t start = block.size();
            block.resize(start + kTransferTextOffset, 0xCD); // not read
            for (const std::string& text : item.texts) {
                // A text of 33 characters or more fills its field without its zero.
                std::string field = text.substr(0, kTransferTextSize);
                field.resize(kTransferTextSize, '\0');
                block.insert(block.end(), field.begin(), field.end());
            }
            for (const LONG value : {item.lValue2, item.lValue1, item.lValue3, item.lValue4}) {
                platform::AppendLittleEndian(block, static_cast<std::uint32_t>(value), 4);
            }
        }
        return block;
    }
};

// An item whose value 1 is the structure aspect `aspectId`.
inline TransferItem DraggedObject(LONG aspectId, const std::string& name = "PUMP") {
    return TransferItem{{name, "Pump", "=P1", "EO"}, aspectId, 2, 3, 4};
}
