// OfferedData.cpp - the data object that offers bytes: only as content in global
// memory, the one form the drop side asks for.
#include "platform/win32/OfferedData.h"

#include "platform/GlobalMemory.h"

namespace platform::win32 {

// Keeps a copy of the offered bytes for each clipboard format; offering a format again replaces
// its bytes. GetData and QueryGetData both decide through Offered, so a query and a fetch accept
// the same requests. The bytes stay in the map, and each fetch gets a block of its own. Storing,
// enumerating and advising are refused with fixed results.
void OfferedData::Offer(UINT format, std::span<const std::uint8_t> bytes) {
    m_offered[format].assign(bytes.begin(), bytes.end());
}

const std::vector<std::uint8_t>* OfferedData::Offered(const FORMATETC* format) const {
    // tymed is a set of bits, so a request for TYMED_HGLOBAL together with TYMED_ISTREAM is
    // accepted and answered with global memory.
    if (format == nullptr || format->dwAspect != DVASPECT_CONTENT ||
        (format->tymed & TYMED_HGLOBAL) == 0 || format->cfFormat == 0) {
        return nullptr;
    }
    const auto offered = m_offered.find(format->cfFormat);
    // The pointer leads into the map and holds only until the format's bytes are next replaced.
    return offered == m_offered.end() ? nullptr : &offered->second;
}

HRESULT STDMETHODCALLTYPE OfferedData::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (medium == nullptr) {
        return E_POINTER;
    }
    const std::vector<std::uint8_t>* bytes = Offered(format);
    if (bytes == nullptr) {
        return DV_E_FORMATETC;
    }
    // The block is made before the medium is touched, so a failure leaves the caller's medium as
    // it was.
    const GlobalHandle block = GlobalAllocate(*bytes);
    if (block == nullptr) {
        return E_OUTOFMEMORY;
    }
    *medium = STGMEDIUM{};
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = reinterpret_cast<HGLOBAL>(block);
    medium->pUnkForRelease = nullptr; // the receiver frees the block
    return S_OK;
}

HRESULT STDMETHODCALLTYPE OfferedData::GetDataHere(FORMATETC*, STGMEDIUM*) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OfferedData::QueryGetData(FORMATETC* format) {
    return Offered(format) != nullptr ? S_OK : DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE OfferedData::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) {
    if (canonical != nullptr) {
        // A null ptd goes with DATA_S_SAMEFORMATETC: the data does not depend on a target device.
        canonical->ptd = nullptr;
    }
    return DATA_S_SAMEFORMATETC;
}

HRESULT STDMETHODCALLTYPE OfferedData::SetData(FORMATETC*, STGMEDIUM*, BOOL) {
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OfferedData::EnumFormatEtc(DWORD, IEnumFORMATETC** formats) {
    // The out pointer is cleared even though the call fails, so the caller has no stray interface
    // pointer to release.
    if (formats != nullptr) {
        *formats = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OfferedData::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE OfferedData::DUnadvise(DWORD) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT STDMETHODCALLTYPE OfferedData::EnumDAdvise(IEnumSTATDATA**) {
    return OLE_E_ADVISENOTSUPPORTED;
}

} // namespace platform::win32
