#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace glimforge {

// Memory for one parse, handed out in order and given back all at once when the arena
// goes. Gumbo's own release walks the tree recursively, which a deeply nested page
// turns into a stack overflow on Windows' small stacks; with its nodes here, nothing
// has to walk the tree to free it.
class ParseArena {
public:
    void* Allocate(std::size_t iSize);

    // The allocator and deallocator Gumbo calls, with the arena as their user data.
    static void* AllocateFor(void* arena, std::size_t iSize);
    static void ReleaseFor(void* arena, void* memory);

private:
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    std::size_t m_iUsed = 0;  // in the last block
    std::size_t m_iCapacity = 0;
};

}  // namespace glimforge
