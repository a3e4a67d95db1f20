#pragma once

#include <cstddef>
#include <cstdint>

namespace glimforge {

// The content files the package will hold in its support folder, and their bytes.
struct PackageTotals {
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
};

}  // namespace glimforge
