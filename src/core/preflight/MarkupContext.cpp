#include "core/preflight/MarkupContext.h"

#include <algorithm>

#include "core/preflight/CharacterReferences.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

// Past a depth no drawing needs, as browsers cap the depth of the tree they build, elements
// are not kept: a page of endless nesting cannot make each end tag walk an endless list.
constexpr size_t kDeepestForeign = 512;

template <size_t N>
bool IsOneOf(const std::string& sName, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* sOne) { return sName == sOne; });
}

// Elements whose insides are text to the tokenizer, up to their own end tag.
const char* const kRawTextElements[] = {"style",    "xmp",   "iframe",  "noembed",
                                        "noframes", "title", "textarea"};

// HTML start tags that end SVG or MathML content wherever they stand in it.
const char* const kForeignBreakers[] = {
    "b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
    "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
    "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
    "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
    "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var"};

// Start tags after which a browser no longer lets a <frameset> replace the body.
const char* const kFramesetEnders[] = {"applet", "area",     "br",      "button", "dd",  "dt",
                                       "embed",  "hr",       "iframe",  "image",  "img", "keygen",
                                       "li",     "listing",  "marquee", "object", "pre", "select",
                                       "table",  "textarea", "wbr",     "xmp"};

const MarkupAttribute* FindAttribute(const MarkupStartTag& tag, const char* sName) {
    const auto found =
        std::find_if(tag.attributes.begin(), tag.attributes.end(),
                     [&](const MarkupAttribute& attribute) { return attribute.name == sName; });
    return found == tag.attributes.end() ? nullptr : &*found;
}

bool BreaksForeignContent(const MarkupStartTag& tag) {
    return IsOneOf(tag.name, kForeignBreakers) ||
           (tag.name == "font" && (FindAttribute(tag, "color") || FindAttribute(tag, "face") ||
                                   FindAttribute(tag, "size")));
}

bool EndsFrameset(const MarkupStartTag& tag) {
    if (tag.name == "input") {
        const MarkupAttribute* type = FindAttribute(tag, "type");
        return type == nullptr || LowerAscii(type->Value()) != "hidden";
    }
    return IsOneOf(tag.name, kFramesetEnders);
}

}  // namespace

TagEffect MarkupContext::StartTag(const MarkupStartTag& tag) {
    if (m_bXml) {
        OpenForeign(tag, Space::Svg);
        return TagEffect::None;
    }
    if (m_bInFrameset) {
        // Past a <frameset> browsers ignore every element but frames and <noframes>.
        return tag.name == "noframes" ? TagEffect::RawText : TagEffect::None;
    }
    if (InForeign()) {
        if (!BreaksForeignContent(tag)) {
            OpenForeign(tag, m_foreign.back().space);
            return TagEffect::None;
        }
        while (InForeign()) {
            m_foreign.pop_back();
        }
    }
    return m_bInSelect ? SelectStartTag(tag) : HtmlStartTag(tag);
}

TagEffect MarkupContext::HtmlStartTag(const MarkupStartTag& tag) {
    if (tag.name == "frameset" && m_bFramesetOk) {
        m_bInFrameset = true;
        return TagEffect::None;
    }
    if (EndsFrameset(tag) || (tag.name == "body" && m_iTemplateDepth == 0)) {
        m_bFramesetOk = false;
    }
    if (tag.name == "svg" || tag.name == "math") {
        OpenForeign(tag, tag.name == "svg" ? Space::Svg : Space::MathMl);
        return TagEffect::None;
    }
    if (tag.name == "select") {
        m_bInSelect = true;
    } else if (tag.name == "template") {
        ++m_iTemplateDepth;
    } else if (tag.name == "script") {
        return TagEffect::Script;
    } else if (tag.name == "plaintext") {
        return TagEffect::Plaintext;
    } else if (IsOneOf(tag.name, kRawTextElements)) {
        return TagEffect::RawText;
    }
    return TagEffect::None;
}

// In a <select> browsers take only options, scripts and what closes it; they ignore the
// rest, SVG and MathML too, yet its tags are still read (see SelectStyle).
TagEffect MarkupContext::SelectStartTag(const MarkupStartTag& tag) {
    if (tag.name == "select") {
        m_bInSelect = false;  // a <select> in a <select> closes it
        return TagEffect::None;
    }
    if (tag.name == "input" || tag.name == "keygen" || tag.name == "textarea") {
        m_bInSelect = false;
        return HtmlStartTag(tag);
    }
    if (tag.name == "script") {
        return TagEffect::Script;
    }
    if (tag.name == "template") {
        ++m_iTemplateDepth;
    }
    return tag.name == "style" ? TagEffect::SelectStyle : TagEffect::None;
}

void MarkupContext::EndTag(const std::string& sName) {
    CloseForeign(sName);
    if (InForeign() || m_bInFrameset) {
        return;
    }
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

// The tag starts an element in the given space, or in SVG or MathML by its own name.
void MarkupContext::OpenForeign(const MarkupStartTag& tag, Space space) {
    if (tag.selfClosing || m_foreign.size() >= kDeepestForeign) {
        return;
    }
    if (tag.name == "svg") {
        space = Space::Svg;
    } else if (tag.name == "math") {
        space = Space::MathMl;
    }
    m_foreign.push_back({tag.name, space, !m_bXml && IsIntegrationPoint(tag, space)});
}

// Inside SVG or MathML an end tag closes the nearest open element of its name; in the
// HTML of an integration point, only the integration point itself.
void MarkupContext::CloseForeign(const std::string& sName) {
    if (m_foreign.empty()) {
        return;
    }
    if (!InForeign()) {
        if (m_foreign.back().name == sName) {
            m_foreign.pop_back();
        }
        return;
    }
    for (size_t i = m_foreign.size(); i > 0; --i) {
        if (m_foreign[i - 1].name == sName) {
            m_foreign.resize(i - 1);
            return;
        }
        if (m_foreign[i - 1].integrationPoint) {
            return;
        }
    }
}

bool MarkupContext::IsIntegrationPoint(const MarkupStartTag& tag, Space space) const {
    const char* const kSvgPoints[] = {"foreignobject", "desc", "title"};
    const char* const kMathPoints[] = {"mi", "mo", "mn", "ms", "mtext"};
    if (space == Space::Svg) {
        return IsOneOf(tag.name, kSvgPoints);
    }
    if (tag.name == "annotation-xml") {
        if (const MarkupAttribute* encoding = FindAttribute(tag, "encoding")) {
            const std::string sEncoding = LowerAscii(encoding->Value());
            return sEncoding == "text/html" || sEncoding == "application/xhtml+xml";
        }
    }
    return IsOneOf(tag.name, kMathPoints);
}

}  // namespace glimforge
