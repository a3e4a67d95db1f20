/*
 * Sorts texts by collation keys made once for each text, then moves the texts into their new order
 * instead of copying them.
 */
#include "core/platform/Collation.h"

#include <algorithm>
#include <utility>

#include "core/platform/SortKeys.h"

namespace glimforge {

void SortAlphabetically(std::vector<std::string>& texts) {
    const std::vector<std::string> keys = SortKeysOf(texts);
    std::vector<size_t> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Indexes are sorted instead of texts, so each key stays with its text; stable_sort keeps
    // texts with equal keys in their given order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t iLeft, size_t iRight) { return keys[iLeft] < keys[iRight]; });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const size_t i : order) {
        sorted.push_back(std::move(texts[i]));
    }
    texts = std::move(sorted);
}

}  // namespace glimforge
