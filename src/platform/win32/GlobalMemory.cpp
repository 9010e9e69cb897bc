// GlobalMemory.cpp - global memory blocks as Windows's movable HGLOBALs, so that a
// block can be handed to OLE and other programs as it is.
#include "platform/GlobalMemory.h"

#include "platform/WinTypes.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

HGLOBAL Native(GlobalHandle block) noexcept {
    return reinterpret_cast<HGLOBAL>(block);
}

} // namespace

GlobalHandle GlobalAllocate(std::span<const std::uint8_t> bytes) {
    // An empty movable block is born discarded and cannot be locked: it gets one zero byte.
    const HGLOBAL block =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::max<SIZE_T>(bytes.size(), 1));
    if (block == nullptr) {
        return nullptr;
    }
    if (void* at = GlobalLock(block); at != nullptr) {
        if (!bytes.empty()) {
            std::memcpy(at, bytes.data(), bytes.size());
        }
        GlobalUnlock(block);
    }
    return reinterpret_cast<GlobalHandle>(block);
}

bool GlobalRelease(GlobalHandle block) {
    // GlobalFree takes a null handle as freed at once; here it is no block.
    return block != nullptr && GlobalFree(Native(block)) == nullptr;
}

GlobalLockGuard::GlobalLockGuard(GlobalHandle block) : m_block(block) {
    if (block == nullptr) {
        return;
    }
    if (const void* at = GlobalLock(Native(block)); at != nullptr) {
        m_bytes = std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(at),
                                                GlobalSize(Native(block)));
    }
}

GlobalLockGuard::~GlobalLockGuard() {
    if (m_bytes) {
        GlobalUnlock(Native(m_block));
    }
}

} // namespace platform
