#pragma once

#include <string>
#include <vector>

namespace glimforge {

// The system's sort key of each text, in order: comparing two keys byte by byte gives the
// order of the system's own comparison of their texts, without regard to case, so that
// each text is converted and weighed once rather than in every comparison. Where there is
// no collation data, every key is empty and the texts keep their order.
std::vector<std::string> SortKeysOf(const std::vector<std::string>& texts);

}  // namespace glimforge
