// OfferedData.h - an OLE data object of our own that offers bytes by clipboard
// format, each handed out as a new movable global memory block.
#pragma once

#include "platform/win32/ComObject.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace platform::win32 {

class OfferedData final : public ComObject<IDataObject> {
public:
    static OfferedData* Create() { return new OfferedData(); }

    void Offer(UINT format, std::span<const std::uint8_t> bytes);

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format,
                                                    FORMATETC* canonical) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                      DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override;

private:
    OfferedData() = default;
    // The bytes asked for, or nullptr when they are not offered in that form.
    const std::vector<std::uint8_t>* Offered(const FORMATETC* format) const;

    std::map<UINT, std::vector<std::uint8_t>> m_offered;
};

} // namespace platform::win32
