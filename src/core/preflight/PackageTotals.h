#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/generator/PackagePlan.h"

namespace glimforge {

// What the package will hold: all its files and bytes, and of them page 4's content files.
// The bytes of a file the build writes into are those it starts from.
struct PackageTotals {
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    std::size_t contentFiles = 0;
    std::uintmax_t contentBytes = 0;
};

PackageTotals TotalsOf(const std::vector<PackageFile>& files);

}  // namespace glimforge
