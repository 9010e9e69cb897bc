// DataObject.h - the data object of a drag, as the framework's COleDataObject: the
// data its source offers, by registered clipboard format, as global memory blocks.
//
// On Windows the data is read through an OLE data object (IDataObject): the one a
// drag hands to a drop target, or one of our own that offers what SetGlobalData put
// in, so that the same object serves a drag of the tests and of orvani.
#pragma once

#include "platform/GlobalMemory.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <span>
#include <string_view>

#ifdef _WIN32
#include <memory>
struct IDataObject;
#else
#include <map>
#include <vector>
#endif

namespace platform {

// The id of a registered clipboard format (0xC000 and up), the same for the same
// name in any case; 0 when the name is empty or longer than 255 characters.
UINT RegisterClipboardFormatName(std::string_view name);

} // namespace platform

class COleDataObject {
public:
    // The source offers `bytes` in `format`. On Windows a data object that was
    // reading another source offers only its own data from then on.
    void SetGlobalData(UINT format, std::span<const std::uint8_t> bytes);
    // A new block with the data offered in `format`, for the caller to free; 0 when
    // the source offers nothing in that format.
    platform::GlobalHandle GetGlobalData(UINT format) const;

#ifdef _WIN32
    // Reads the data of `source` from now on (a reference is held); nullptr reads none.
    void Attach(IDataObject* source);
    // The OLE data object that hands out this object's data; nullptr when none.
    IDataObject* GetIDataObject() const noexcept {
        return m_source.get();
    }

private:
    std::shared_ptr<IDataObject> m_source;
#else
private:
    std::map<UINT, std::vector<std::uint8_t>> m_offered;
#endif
};
