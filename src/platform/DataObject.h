// DataObject.h - the data object of a drag, as the framework's COleDataObject: the
// data its source offers, by registered clipboard format, as global memory blocks.
#pragma once

#include "platform/GlobalMemory.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The id of a registered clipboard format (0xC000 and up), the same for the same
// name in any case; 0 when the name is empty or longer than 255 characters.
UINT RegisterClipboardFormatName(std::string_view name);

} // namespace platform

class COleDataObject {
public:
    // The source offers `bytes` in `format`.
    void SetGlobalData(UINT format, std::span<const std::uint8_t> bytes);
    // A new block with the data offered in `format`, for the caller to free; 0 when
    // the source offers nothing in that format.
    platform::GlobalHandle GetGlobalData(UINT format) const;

private:
    std::map<UINT, std::vector<std::uint8_t>> m_offered;
};
