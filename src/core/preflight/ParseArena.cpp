#include "core/preflight/ParseArena.h"

#include <algorithm>
#include <cstddef>

namespace glimforge {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

}  // namespace

void* ParseArena::Allocate(std::size_t iSize) {
    // Every request gets its own aligned place, a request of no bytes too, as from malloc.
    const std::size_t iRounded =
        (std::max<std::size_t>(iSize, 1) + kAlignment - 1) / kAlignment * kAlignment;
    if (m_blocks.empty() || iRounded > m_iCapacity - m_iUsed) {
        m_iCapacity = std::max(kBlockSize, iRounded);
        m_blocks.emplace_back(new unsigned char[m_iCapacity]);  // left as it is: Gumbo fills it
        m_iUsed = 0;
    }
    void* memory = m_blocks.back().get() + m_iUsed;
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
