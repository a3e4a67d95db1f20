#pragma once

#include <functional>
#include <string_view>

namespace glimforge {

// Calls found with the URL of each image candidate of a srcset value ("a.png 1x, b.png 2x"),
// split as browsers split it: a URL runs to the next blank, so a comma inside it belongs to
// it, and only the commas after it end the candidate; a comma after the descriptors does too.
void ForEachImageCandidate(std::string_view value,
                           const std::function<void(std::string_view url)>& found);

}  // namespace glimforge
