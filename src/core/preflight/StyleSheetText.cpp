/*
 * Maps offsets in a style sheet's text to page lines, counting forward only and restarting from an
 * anchor's line whenever an asked offset reaches that anchor.
 */
#include "core/preflight/StyleSheetText.h"

#include <algorithm>

namespace glimforge {

LineCounter::LineCounter(const StyleSheetText& text) : m_text(text) {
    if (!text.anchors.empty()) {
        m_iLine = text.anchors[0].line;
    }
}

unsigned LineCounter::LineOf(size_t offset) {
    offset = std::min(std::max(offset, m_iCountedTo), m_text.css.size());
    while (m_iAnchor + 1 < m_text.anchors.size() &&
           m_text.anchors[m_iAnchor + 1].offset <= offset) {
        ++m_iAnchor;
        m_iCountedTo = m_text.anchors[m_iAnchor].offset;
        m_iLine = m_text.anchors[m_iAnchor].line;
    }
    const auto first = m_text.css.begin() + static_cast<long>(m_iCountedTo);
    m_iLine += static_cast<unsigned>(
        std::count(first, m_text.css.begin() + static_cast<long>(offset), '\n'));
    m_iCountedTo = offset;
    return m_iLine;
}

}  // namespace glimforge
