#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace glimforge {

// From offset on, the text stands on line and the lines after it, one a '\n'.
struct LineAnchor {
    size_t offset;
    unsigned line;
};

// A style sheet's text as a page holds it: in one piece (a <style> element, a style
// attribute, a sheet file) or put together from pieces (the text and CDATA sections of an
// SVG <style>), each piece anchored to the page line it starts on.
struct StyleSheetText {
    std::string_view css;
    std::vector<LineAnchor> anchors;  // in order of offset; the first at offset 0
};

// The page line of each offset of the text, asked in increasing order: each character is
// counted once, however many references the text holds.
class LineCounter {
public:
    explicit LineCounter(const StyleSheetText& text);
    unsigned LineOf(size_t offset);

private:
    const StyleSheetText& m_text;
    size_t m_iAnchor = 0;
    size_t m_iCountedTo = 0;
    unsigned m_iLine = 1;
};

}  // namespace glimforge
