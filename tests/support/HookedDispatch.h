// HookedDispatch.h - an automation object that passes every call on to another and,
// after a chosen member answered, runs a step of the test: what another client or the
// machine does while the server works (takes a lock, fills the disk).
#pragma once

#include "platform/Automation.h"

#include <functional>
#include <utility>

class HookedDispatch : public platform::Dispatch {
public:
    HookedDispatch(platform::DispatchPtr inner, DISPID after, std::function<void()> step)
        : m_inner(std::move(inner)), m_after(after), m_step(std::move(step)) {}

    HRESULT Invoke(DISPID id, WORD flags, std::vector<platform::Variant>& args,
                   platform::Variant* result) override {
        const HRESULT hr = m_inner->Invoke(id, flags, args, result);
        if (id == m_after && m_step) {
            m_step();
        }
        return hr;
    }

private:
    platform::DispatchPtr m_inner;
    DISPID m_after;
    std::function<void()> m_step;
};
