#pragma once

#include <cstddef>
#include <cstdint>

namespace glimforge {

// How much the check reads, so that any page, however made, is read in bounded time and memory.

// A page, style sheet or drawing larger than this is reported, not read.
constexpr std::uintmax_t kLargestCheckedFile = 32u * 1024 * 1024;

// The longest path Windows has. Of a longer reference the check keeps this much: it names no
// file the package can hold, whatever follows.
constexpr std::size_t kLongestReference = 32767;

// How much of a reference cut at kLongestReference a finding shows.
constexpr std::size_t kShownStartOfLongReference = 200;

// Pages in srcdoc attributes of pages in srcdoc attributes: deeper ones are reported, not read.
constexpr int kDeepestSrcdoc = 8;

// Findings the window keeps for its list; the counts take in every one.
constexpr std::size_t kMostFindingsKept = 10000;

}  // namespace glimforge
