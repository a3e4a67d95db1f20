#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace glimforge {

// A file that style text names: the address as CSS reads it (its escapes decoded), where it
// starts in the text, and whether it is only the start of a longer one (see kLongestReference).
struct StyleReference {
    std::string text;
    size_t offset = 0;
    bool cut = false;
};

// What the style text is: a whole sheet (a style sheet file or a <style> element), or the
// declarations of a style attribute, where no @import counts.
enum class StyleForm { Sheet, Declarations };

// Calls found for each file the CSS text names, in the text's order, as browsers read CSS:
// every url(...), quoted or not, the bare strings of image-set(), and the address of each
// @import that stands before the sheet's other rules. Comments, other strings and the names
// of @namespace are passed over.
void ReadStyleReferences(std::string_view css, StyleForm form,
                         const std::function<void(const StyleReference&)>& found);

}  // namespace glimforge
