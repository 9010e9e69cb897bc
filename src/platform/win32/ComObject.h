// ComObject.h - the reference counting and interface lookup every COM object of the
// platform layer shares: one interface beside IUnknown, freed with its last reference.
#pragma once

#include "platform/WinTypes.h"

#include <ole2.h>

#include <atomic>

namespace platform::win32 {

// A COM object is freed by its own Release, never through its interface, which has no
// virtual destructor by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <typename Interface> class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Interface))) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

protected:
    ComObject() = default; // with one reference, the creator's
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> m_references{1};
};
#pragma GCC diagnostic pop

// Releases a COM object's reference when it goes.
struct ComRelease {
    void operator()(IUnknown* object) const noexcept {
        if (object != nullptr) {
            object->Release();
        }
    }
};

} // namespace platform::win32
