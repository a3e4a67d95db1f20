#include "core/preflight/MarkupContext.h"

#include <algorithm>

#include "core/preflight/CharacterReferences.h"
#include "core/preflight/MarkupText.h"
#include "core/preflight/TagTraits.h"

namespace glimforge {

namespace {

// Past a depth no page needs, as browsers cap the depth of the tree they build, elements
// are not kept: a page of endless nesting cannot make each end tag walk an endless list.
constexpr size_t kDeepestTree = 512;

template <size_t N>
bool IsOneOf(const std::string& sName, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* sOne) { return sName == sOne; });
}

// How far up an end tag looks for its element: no page needs more, and a page of endless
// nesting cannot make each end tag walk it all.
constexpr size_t kFarthestEndTagLooks = 64;

bool BreaksForeignContent(const MarkupStartTag& tag) {
    return (TraitsOf(tag.name) & kForeignBreaker) != 0 ||
           (tag.name == "font" && (tag.Find("color") || tag.Find("face") || tag.Find("size")));
}

bool EndsFrameset(const MarkupStartTag& tag) {
    if (tag.name == "input") {
        const MarkupAttribute* type = tag.Find("type");
        return type == nullptr || LowerAscii(type->Value()) != "hidden";
    }
    return (TraitsOf(tag.name) & kFramesetEnder) != 0;
}

}  // namespace

TagEffect MarkupContext::StartTag(MarkupStartTag& tag) {
    tag.foreign = false;
    tag.dropped = false;
    if (m_bXml) {
        OpenForeign(tag, Space::Svg);
        return TagEffect::None;
    }
    if (m_bInFrameset) {
        // Past a <frameset> browsers ignore every element but frames and <noframes>.
        tag.dropped = (TraitsOf(tag.name) & kKeptInFrameset) == 0;
        return tag.name == "noframes" ? TagEffect::RawText : TagEffect::None;
    }
    if (InForeign()) {
        if (!BreaksForeignContent(tag)) {
            // An element is of its parent's kind; only MathML's annotation-xml holds SVG.
            const ForeignElement& parent = m_foreign.back();
            const bool bSvg = tag.name == "svg" && parent.space == Space::MathMl &&
                              parent.name == "annotation-xml";
            tag.foreign = true;
            OpenForeign(tag, bSvg ? Space::Svg : parent.space);
            return TagEffect::None;
        }
        while (InForeign()) {
            m_foreign.pop_back();
        }
        ++m_iChanges;
    }
    return m_bInSelect ? SelectStartTag(tag) : HtmlStartTag(tag);
}

TagEffect MarkupContext::HtmlStartTag(MarkupStartTag& tag) {
    if (tag.name == "frameset" && m_bFramesetOk) {
        m_bInFrameset = true;
        return TagEffect::None;
    }
    if (EndsFrameset(tag) || (tag.name == "body" && m_iTemplateDepth == 0)) {
        m_bFramesetOk = false;
    }
    CloseImplied(tag.name);
    if (tag.name == "svg" || tag.name == "math") {
        tag.foreign = true;
        OpenForeign(tag, tag.name == "svg" ? Space::Svg : Space::MathMl);
        return TagEffect::None;
    }
    if (tag.name == "script") {
        return TagEffect::Script;
    }
    if (tag.name == "plaintext") {
        return TagEffect::Plaintext;
    }
    const unsigned traits = TraitsOf(tag.name);
    if ((traits & kRawText) != 0) {
        return TagEffect::RawText;  // its end tag is read with its text
    }
    if (tag.name == "select") {
        m_bInSelect = true;
    } else if (tag.name == "template") {
        ++m_iTemplateDepth;
    }
    const bool bOpened = (traits & (kVoid | kNeverOpened)) == 0 &&
                         ((traits & kTablePart) == 0 || m_htmlOpen.count("table") > 0);
    if (bOpened) {
        OpenHtml(tag.name);
    }
    return TagEffect::None;
}

// In a <select> browsers take only options, scripts and what closes it; they ignore the
// rest, SVG and MathML too, yet its tags are still read (see SelectStyle).
TagEffect MarkupContext::SelectStartTag(MarkupStartTag& tag) {
    if (tag.name == "select") {
        m_bInSelect = false;  // a <select> in a <select> closes it
        CloseHtml("select");
        return TagEffect::None;
    }
    if (tag.name == "input" || tag.name == "keygen" || tag.name == "textarea") {
        m_bInSelect = false;
        CloseHtml("select");
        return HtmlStartTag(tag);
    }
    if (tag.name == "script") {
        return TagEffect::Script;
    }
    if (tag.name == "template") {
        ++m_iTemplateDepth;
    }
    tag.dropped = (TraitsOf(tag.name) & kKeptInSelect) == 0;
    return tag.name == "style" ? TagEffect::SelectStyle : TagEffect::None;
}

void MarkupContext::EndTag(const std::string& sName) {
    if (m_bInFrameset) {
        return;
    }
    const bool bForeignCurrent = !m_foreign.empty() && m_html.size() == m_foreign.back().htmlDepth;
    if (bForeignCurrent) {
        ForeignEndTag(sName);
    } else {
        HtmlEndTag(sName);
    }
}

// While an SVG or MathML element is the current one, an end tag closes the nearest element
// of its name among the SVG and MathML ones open around it. Failing that, HTML's rules take
// it from there: an integration point on the way ignores it, else it may close an HTML
// element that holds them all.
void MarkupContext::ForeignEndTag(const std::string& sName) {
    size_t iBottom = m_foreign.size() - 1;  // of the SVG and MathML with no HTML between
    bool bIntegrationPoint = false;
    for (size_t i = m_foreign.size(); i > 0; --i) {
        const ForeignElement& element = m_foreign[i - 1];
        if (element.name == sName) {
            PopForeignTo(i - 1);
            return;
        }
        bIntegrationPoint = bIntegrationPoint || element.integrationPoint;
        iBottom = i - 1;
        if (!m_bXml && i > 1 && m_foreign[i - 2].htmlDepth < element.htmlDepth) {
            break;  // an HTML element holds it
        }
    }
    if (m_bXml || bIntegrationPoint) {
        return;
    }
    const size_t iHtmlBelow = iBottom == 0 ? 0 : m_foreign[iBottom - 1].htmlDepth;
    const size_t iIndex = HtmlIndexOf(sName, m_foreign[iBottom].htmlDepth, iHtmlBelow);
    if (iIndex != kNone) {
        PopForeignTo(iBottom);
        PopHtmlTo(iIndex);
    }
}

void MarkupContext::HtmlEndTag(const std::string& sName) {
    CloseHtml(sName);
    if (sName == "select") {
        m_bInSelect = false;
    } else if (sName == "template" && m_iTemplateDepth > 0) {
        --m_iTemplateDepth;
    } else if (sName == "br") {
        m_bFramesetOk = false;  // browsers read </br> as <br>
    }
}

void MarkupContext::Text(std::string_view text) {
    if (!m_bFramesetOk || m_bInSelect || m_bInFrameset) {
        return;
    }
    const auto isText = [](char character) { return !IsMarkupSpace(character); };
    if (std::none_of(text.begin(), text.end(), isText)) {
        return;
    }
    if (text.find('&') != std::string_view::npos) {
        const std::string sDecoded = DecodeCharacterReferences(text, false);  // "&#32;" is a blank
        m_bFramesetOk = std::none_of(sDecoded.begin(), sDecoded.end(), isText);
    } else {
        m_bFramesetOk = false;
    }
}

bool MarkupContext::InForeign() const {
    return m_bXml || (!m_foreign.empty() && !m_foreign.back().integrationPoint);
}

size_t MarkupContext::ForeignStyleDepth() const {
    const bool bStyle = InForeign() && !m_foreign.empty() && m_foreign.back().name == "style";
    return bStyle ? m_foreign.size() - 1 : kNoStyle;
}

// The tag starts an element in the given space.
void MarkupContext::OpenForeign(const MarkupStartTag& tag, Space space) {
    if (tag.selfClosing || m_foreign.size() >= kDeepestTree) {
        return;
    }
    m_foreign.push_back(
        {tag.name, space, !m_bXml && IsIntegrationPoint(tag, space), m_html.size()});
    ++m_iChanges;
}

// Closes the SVG and MathML elements from iSize on, and the HTML elements inside them.
void MarkupContext::PopForeignTo(size_t iSize) {
    if (iSize < m_foreign.size()) {
        PopHtmlTo(m_foreign[iSize].htmlDepth);
        m_foreign.resize(iSize);
        ++m_iChanges;
    }
}

void MarkupContext::OpenHtml(const std::string& sName) {
    if (m_html.size() < kDeepestTree) {
        m_html.push_back({sName, TraitsOf(sName)});
        ++m_htmlOpen[sName];
        ++m_iChanges;
    }
}

// Where an end tag of the name finds its open element, among those from iTop down to iBottom
// (inside the integration point that holds them, if any); kNone when a browser ignores it.
size_t MarkupContext::HtmlIndexOf(const std::string& sName, size_t iTop, size_t iBottom) {
    if (m_htmlOpen.count(sName) == 0) {
        return kNone;
    }
    if (m_sLastUnfound == sName && m_iUnfoundAtChanges == m_iChanges) {
        return kNone;  // the same end tag again, with nothing opened or closed since
    }
    const unsigned stops = (TraitsOf(sName) & kSpecial) != 0 ? kScopeBoundary : kSpecial;
    for (size_t i = iTop, iLooked = 0; i > iBottom && iLooked < kFarthestEndTagLooks;
         --i, ++iLooked) {
        const OpenElement& open = m_html[i - 1];
        if (open.name == sName) {
            return i - 1;
        }
        if ((open.traits & stops) != 0) {
            break;
        }
    }
    m_sLastUnfound = sName;
    m_iUnfoundAtChanges = m_iChanges;
    return kNone;
}

// The elements a start tag ends before it opens, as HTML's rules end them: an open <p>
// before a block, the list item or definition before the next, a heading before a heading.
void MarkupContext::CloseImplied(const std::string& sName) {
    const unsigned traits = TraitsOf(sName);
    if ((traits & kParagraphCloser) != 0) {
        CloseHtml("p");
    }
    const size_t iBottom = m_foreign.empty() ? 0 : m_foreign.back().htmlDepth;
    if (sName == "li" || sName == "dd" || sName == "dt") {
        for (size_t i = m_html.size(); i > iBottom; --i) {
            const OpenElement& open = m_html[i - 1];
            const bool bItem =
                sName == "li" ? open.name == "li" : open.name == "dd" || open.name == "dt";
            if (bItem) {
                PopHtmlTo(i - 1);
                return;
            }
            const bool bStops = (open.traits & kSpecial) != 0 && open.name != "address" &&
                                open.name != "div" && open.name != "p";
            if (bStops) {
                return;
            }
        }
    } else if ((traits & kHeading) != 0 && m_html.size() > iBottom &&
               (m_html.back().traits & kHeading) != 0) {
        PopHtmlTo(m_html.size() - 1);
    }
}

// An end tag closes its open element and every one inside it; an integration point that
// holds the current element stops it.
void MarkupContext::CloseHtml(const std::string& sName) {
    const size_t iBottom = m_foreign.empty() ? 0 : m_foreign.back().htmlDepth;
    const size_t iIndex = HtmlIndexOf(sName, m_html.size(), iBottom);
    if (iIndex != kNone) {
        PopHtmlTo(iIndex);
    }
}

void MarkupContext::PopHtmlTo(size_t iSize) {
    while (m_html.size() > iSize) {
        const auto closed = m_htmlOpen.find(m_html.back().name);
        if (--closed->second == 0) {
            m_htmlOpen.erase(closed);
        }
        m_html.pop_back();
        ++m_iChanges;
    }
}

bool MarkupContext::IsIntegrationPoint(const MarkupStartTag& tag, Space space) const {
    const char* const kSvgPoints[] = {"foreignobject", "desc", "title"};
    const char* const kMathPoints[] = {"mi", "mo", "mn", "ms", "mtext"};
    if (space == Space::Svg) {
        return IsOneOf(tag.name, kSvgPoints);
    }
    if (tag.name == "annotation-xml") {
        if (const MarkupAttribute* encoding = tag.Find("encoding")) {
            const std::string sEncoding = LowerAscii(encoding->Value());
            return sEncoding == "text/html" || sEncoding == "application/xhtml+xml";
        }
    }
    return IsOneOf(tag.name, kMathPoints);
}

}  // namespace glimforge
