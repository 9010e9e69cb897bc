// DataObject.cpp - registered clipboard formats, and the data of a drag read through
// an OLE data object.
#include "platform/DataObject.h"

#include "platform/win32/OfferedData.h"

#include <string>

namespace platform {
namespace {

constexpr std::size_t kLongestFormatName = 255;

} // namespace

UINT RegisterClipboardFormatName(std::string_view name) {
    // Windows takes longer names as it pleases; the promise is the same on every system.
    if (name.empty() || name.size() > kLongestFormatName) {
        return 0;
    }
    return RegisterClipboardFormatA(std::string(name).c_str());
}

} // namespace platform

void COleDataObject::Attach(IDataObject* source) {
    if (source != nullptr) {
        source->AddRef();
    }
    m_source.reset(source, platform::win32::ComRelease{});
}

void COleDataObject::SetGlobalData(UINT format, std::span<const std::uint8_t> bytes) {
    auto* own = dynamic_cast<platform::win32::OfferedData*>(m_source.get());
    if (own == nullptr) {
        own = platform::win32::OfferedData::Create();
        m_source.reset(own, platform::win32::ComRelease{});
    }
    own->Offer(format, bytes);
}

platform::GlobalHandle COleDataObject::GetGlobalData(UINT format) const {
    if (m_source == nullptr || format == 0 || format > 0xFFFF) {
        return nullptr;
    }
    FORMATETC wanted{static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(m_source->GetData(&wanted, &medium))) {
        return nullptr;
    }
    platform::GlobalHandle copy = nullptr;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != nullptr) {
        // The source's block stays the source's: the caller gets a copy to free.
        const platform::GlobalLockGuard offered(
            reinterpret_cast<platform::GlobalHandle>(medium.hGlobal));
        if (offered.Locked()) {
            copy = platform::GlobalAllocate(offered.Bytes());
        }
    }
    ReleaseStgMedium(&medium);
    return copy;
}
