// GlobalMemory.cpp - the registry of live global memory blocks.
#include "platform/GlobalMemory.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Live blocks sit in one process-wide map, which owns them and is keyed by each block's own
// address; that address is the handle. Allocation copies the caller's bytes in, while release and
// the lock guard look the handle up under the map's mutex instead of following it. A handle that
// is not in the map therefore yields false or a guard without bytes.
struct GlobalMemoryBlock {
    std::vector<std::uint8_t> bytes;
    int locks = 0;
};

namespace {

struct Blocks {
    std::mutex mutex;
    std::map<GlobalHandle, std::unique_ptr<GlobalMemoryBlock>> live;
};

Blocks& TheBlocks() {
    static Blocks blocks;
    return blocks;
}

} // namespace

GlobalHandle GlobalAllocate(std::span<const std::uint8_t> bytes) {
    auto block = std::make_unique<GlobalMemoryBlock>();
    block->bytes.assign(bytes.begin(), bytes.end());
    // Taken before the move below empties `block`; the map then owns the same object, so the
    // address stays right.
    const GlobalHandle handle = block.get();
    Blocks& blocks = TheBlocks();
    const std::lock_guard guard(blocks.mutex);
    blocks.live.emplace(handle, std::move(block));
    return handle;
}

bool GlobalRelease(GlobalHandle block) {
    Blocks& blocks = TheBlocks();
    const std::lock_guard guard(blocks.mutex);
    return blocks.live.erase(block) == 1;
}

GlobalLockGuard::GlobalLockGuard(GlobalHandle block) : m_block(block) {
    Blocks& blocks = TheBlocks();
    const std::lock_guard guard(blocks.mutex);
    const auto live = blocks.live.find(block);
    if (live != blocks.live.end()) {
        ++live->second->locks;
        m_bytes = std::span<const std::uint8_t>(live->second->bytes);
    }
}

GlobalLockGuard::~GlobalLockGuard() {
    // Unset when the constructor found no block, so there is no count to give back.
    if (!m_bytes) {
        return;
    }
    Blocks& blocks = TheBlocks();
    const std::lock_guard guard(blocks.mutex);
    const auto live = blocks.live.find(m_block);
    if (live != blocks.live.end()) {
        --live->second->locks;
    }
}

} // namespace platform
