// GlobalMemory.h - movable global memory blocks, as the clipboard and drag and drop
// hand data from one program to another (Windows's HGLOBAL).
//
// A block is made with a copy of some bytes, locked to read them and freed by the
// one who holds its handle. A handle that is not a live block (freed already, or
// never made) cannot be locked or freed: both say so instead of touching memory.
//
// On Windows a block is a movable HGLOBAL, which OLE and other programs take as it
// is. Windows refuses a null handle and, as a rule, a freed one whose slot has not
// gone to a new block yet (GlobalLock and GlobalFree fail); a handle that never was
// a block is not reliably told apart from a live one. A block reads as long as Windows says
// (GlobalSize), which may be longer than was put in; an empty block holds one zero
// byte, since Windows cannot lock an empty movable block.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// A global memory block; 0 = none.
using GlobalHandle = struct GlobalMemoryBlock*;

// A new block holding a copy of `bytes`; 0 when Windows has no memory for it.
GlobalHandle GlobalAllocate(std::span<const std::uint8_t> bytes);
// Frees a block; false when the handle is not a live block.
bool GlobalRelease(GlobalHandle block);

// A block locked for reading while this lives.
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(GlobalHandle block);
    ~GlobalLockGuard();
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    // False when the handle is not a live block.
    bool Locked() const noexcept { return m_bytes.has_value(); }
    // The block's bytes; empty when not locked.
    std::span<const std::uint8_t> Bytes() const noexcept {
        return m_bytes.value_or(std::span<const std::uint8_t>());
    }

private:
    GlobalHandle m_block;
    std::optional<std::span<const std::uint8_t>> m_bytes;
};

} // namespace platform
