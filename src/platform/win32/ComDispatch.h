// ComDispatch.h - a COM object's IDispatch behind the platform's Dispatch interface,
// and the calling thread's hold on COM that keeps such an object usable.
#pragma once

#include "platform/Automation.h"

namespace platform::win32 {

// Joins the calling thread to COM for as long as it lives, as a DLL must: the host
// owns its threads, so the library never leaves COM more often than it joined.
// It asks for a single-threaded apartment, which a GUI host's thread is in already
// (S_FALSE, balanced all the same); a thread the host put into the multithreaded
// apartment answers RPC_E_CHANGED_MODE and is used as it is, without leaving. An
// object made through COM is used and released on the thread that made it.
class ComApartment {
public:
    ComApartment() noexcept;
    ~ComApartment();
    ComApartment(ComApartment&& other) noexcept;
    ComApartment& operator=(ComApartment&&) = delete;
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // What joining answered; a failure other than RPC_E_CHANGED_MODE means COM
    // cannot be used on this thread.
    HRESULT Status() const noexcept { return m_joined; }
    bool Usable() const noexcept { return SUCCEEDED(m_joined) || m_joined == RPC_E_CHANGED_MODE; }

private:
    HRESULT m_joined;
};

// Takes over the reference of `dispatch` (not null) and the hold on COM it was made
// under: the interface is released when the last DispatchPtr to it goes, and the
// thread leaves COM after that. Arguments go to the object as VARIANTs (strings as
// BSTRs converted from Windows-1252), by-reference arguments receive the object's
// out values after a call that went through, and a result of another type than
// empty, short, long, Boolean or string answers DISP_E_TYPEMISMATCH.
DispatchPtr AdoptDispatch(ComApartment apartment, IDispatch* dispatch);

} // namespace platform::win32
