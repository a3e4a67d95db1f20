#include "core/preflight/ParseArena.h"

#include <algorithm>
#include <cstddef>
#include <mutex>

namespace glimforge {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// A page of 20 KiB takes three blocks: this keeps enough for several pages on every
// processor at once, 2 MiB at most.
constexpr std::size_t kPooledBlocks = 32;

using BlockMemory = std::unique_ptr<unsigned char[]>;

// Blocks of the usual size that finished parses gave back. Freed after every page, they
// went back to the system and were faulted in again for the next page, which cost about
// a tenth of the check.
class BlockPool {
public:
    BlockMemory Take() {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            if (!m_blocks.empty()) {
                BlockMemory block = std::move(m_blocks.back());
                m_blocks.pop_back();
                return block;
            }
        }
        return BlockMemory(new unsigned char[kBlockSize]);  // left as it is: Gumbo fills it
    }

    void GiveBack(BlockMemory block) {
        const std::lock_guard<std::mutex> lock(m_lock);
        if (m_blocks.size() < kPooledBlocks) {
            m_blocks.push_back(std::move(block));
        }
    }

private:
    std::mutex m_lock;
    std::vector<BlockMemory> m_blocks;
};

BlockPool& Pool() {
    static BlockPool pool;
    return pool;
}

}  // namespace

ParseArena::~ParseArena() {
    for (Block& block : m_blocks) {
        if (block.size == kBlockSize) {
            Pool().GiveBack(std::move(block.memory));
        }
    }
}

void* ParseArena::Allocate(std::size_t iSize) {
    // Every request gets its own aligned place, a request of no bytes too, as from malloc.
    const std::size_t iRounded =
        (std::max<std::size_t>(iSize, 1) + kAlignment - 1) / kAlignment * kAlignment;
    if (m_blocks.empty() || iRounded > m_blocks.back().size - m_iUsed) {
        if (iRounded <= kBlockSize) {
            m_blocks.push_back({Pool().Take(), kBlockSize});
        } else {
            m_blocks.push_back({BlockMemory(new unsigned char[iRounded]), iRounded});
        }
        m_iUsed = 0;
    }
    void* memory = m_blocks.back().memory.get() + m_iUsed;
    m_iUsed += iRounded;
    return memory;
}

void* ParseArena::AllocateFor(void* arena, std::size_t iSize) {
    return static_cast<ParseArena*>(arena)->Allocate(iSize);
}

void ParseArena::ReleaseFor(void*, void*) {
    // Given back with the arena.
}

}  // namespace glimforge
