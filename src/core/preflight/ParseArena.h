#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace glimforge {

// Memory for one parse, handed out in order and given back all at once when the arena
// goes. Gumbo's own release walks the tree recursively, which a deeply nested page
// turns into a stack overflow on Windows' small stacks; with its nodes here, nothing
// has to walk the tree to free it. Blocks of the usual size go to a pool that the next
// parses, on any thread, take them from.
class ParseArena {
public:
    ParseArena() = default;
    ~ParseArena();
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

    void* Allocate(std::size_t iSize);

    // The allocator and deallocator Gumbo calls, with the arena as their user data.
    static void* AllocateFor(void* arena, std::size_t iSize);
    static void ReleaseFor(void* arena, void* memory);

private:
    struct Block {
        std::unique_ptr<unsigned char[]> memory;
        std::size_t size;
    };

    std::vector<Block> m_blocks;
    std::size_t m_iUsed = 0;  // in the last block
};

}  // namespace glimforge
