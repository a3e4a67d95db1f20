/*
 * Walks a srcset value from left to right, handing each candidate's URL to the callback and
 * skipping its descriptors up to the comma that ends the candidate.
 */
#include "core/preflight/ImageCandidates.h"

#include "core/preflight/MarkupText.h"

namespace glimforge {

void ForEachImageCandidate(std::string_view value,
                           const std::function<void(std::string_view url)>& found) {
    size_t i = 0;
    while (true) {
        while (i < value.size() && (IsMarkupSpace(value[i]) || value[i] == ',')) {
            ++i;
        }
        if (i >= value.size()) {
            return;
        }
        const size_t iUrl = i;
        while (i < value.size() && !IsMarkupSpace(value[i])) {
            ++i;
        }
        std::string_view url = value.substr(iUrl, i - iUrl);
        // url cannot be empty here, because it starts at a byte that is neither a blank nor a
        // comma; for "a.png," the commas are stripped and no descriptors follow.
        const bool bCommaAfter = url.back() == ',';
        while (!url.empty() && url.back() == ',') {
            url.remove_suffix(1);
        }
        found(url);
        if (bCommaAfter) {
            continue;  // the candidate has no descriptors
        }
        // The descriptors ("2x", "100w") run to a comma outside parentheses.
        bool bInParentheses = false;
        for (; i < value.size(); ++i) {
            if (bInParentheses) {
                // Commas between "(" and ")" stay inside the descriptors.
                bInParentheses = value[i] != ')';
            } else if (value[i] == '(') {
                bInParentheses = true;
            } else if (value[i] == ',') {
                ++i;
                break;
            }
        }
    }
}

}  // namespace glimforge
