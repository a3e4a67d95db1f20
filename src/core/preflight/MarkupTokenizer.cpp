#include "core/preflight/MarkupTokenizer.h"

#include <algorithm>
#include <cstring>

#include "core/preflight/CharacterReferences.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

std::string MarkupAttribute::Value() const {
    return DecodeCharacterReferences(written, true);
}

namespace {

constexpr size_t kEnd = std::string_view::npos;
constexpr size_t kDeepestForeign = 512;

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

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

enum class Space { Svg, MathMl };

// An open SVG or MathML element; inside an integration point, HTML is read again.
struct ForeignElement {
    std::string name;
    Space space;
    bool integrationPoint;
};

bool HasAttribute(const MarkupStartTag& tag, const char* sName) {
    return std::any_of(tag.attributes.begin(), tag.attributes.end(),
                       [&](const MarkupAttribute& attribute) { return attribute.name == sName; });
}

bool BreaksForeignContent(const MarkupStartTag& tag) {
    return IsOneOf(tag.name, kForeignBreakers) ||
           (tag.name == "font" &&
            (HasAttribute(tag, "color") || HasAttribute(tag, "face") || HasAttribute(tag, "size")));
}

bool IsIntegrationPoint(const MarkupStartTag& tag, Space space) {
    const char* const kSvgPoints[] = {"foreignobject", "desc", "title"};
    const char* const kMathPoints[] = {"mi", "mo", "mn", "ms", "mtext"};
    if (space == Space::Svg) {
        return IsOneOf(tag.name, kSvgPoints);
    }
    if (tag.name == "annotation-xml") {
        const auto encoding = std::find_if(
            tag.attributes.begin(), tag.attributes.end(),
            [](const MarkupAttribute& attribute) { return attribute.name == "encoding"; });
        if (encoding != tag.attributes.end()) {
            const std::string sEncoding = LowerAscii(encoding->Value());
            return sEncoding == "text/html" || sEncoding == "application/xhtml+xml";
        }
    }
    return IsOneOf(tag.name, kMathPoints);
}

class Tokenizer {
public:
    Tokenizer(std::string_view page, MarkupListener& listener)
        : m_page(page), m_listener(listener) {}

    void Run() {
        while (m_i < m_page.size()) {
            const size_t iLessThan = m_page.find('<', m_i);
            if (InForeignStyle() && iLessThan != m_i) {
                const size_t iTextEnd = std::min(iLessThan, m_page.size());
                m_listener.StyleText(
                    DecodeCharacterReferences(m_page.substr(m_i, iTextEnd - m_i), false),
                    LineAt(m_i));
            }
            if (iLessThan == kEnd) {
                return;
            }
            m_i = iLessThan + 1;
            Markup();
        }
    }

private:
    char At(size_t i) const { return i < m_page.size() ? m_page[i] : '\0'; }

    bool StartsWith(size_t i, const char* sText) const {
        return i <= m_page.size() && m_page.compare(i, std::strlen(sText), sText) == 0;
    }

    bool StartsWithIgnoringCase(size_t i, std::string_view text) const {
        if (m_page.size() - std::min(i, m_page.size()) < text.size()) {
            return false;
        }
        for (size_t k = 0; k < text.size(); ++k) {
            if (LowerAscii(m_page[i + k]) != text[k]) {
                return false;
            }
        }
        return true;
    }

    // The name at i, ended as a tag name ends (blank, '/' or '>'; not the page's end).
    bool TagNameAt(size_t i, std::string_view name) const {
        const char after = At(i + name.size());
        return StartsWithIgnoringCase(i, name) && i + name.size() < m_page.size() &&
               (IsMarkupSpace(after) || after == '/' || after == '>');
    }

    unsigned LineAt(size_t iPosition) {
        if (iPosition < m_iCountedTo) {
            m_iCountedTo = 0;
            m_iLine = 1;
        }
        m_iLine +=
            static_cast<unsigned>(std::count(m_page.begin() + static_cast<long>(m_iCountedTo),
                                             m_page.begin() + static_cast<long>(iPosition), '\n'));
        m_iCountedTo = iPosition;
        return m_iLine;
    }

    void SkipPast(char character) {
        const size_t i = m_page.find(character, m_i);
        m_i = i == kEnd ? m_page.size() : i + 1;
    }

    void SkipPast(const char* sText) {
        const size_t i = m_page.find(sText, m_i);
        m_i = i == kEnd ? m_page.size() : i + std::strlen(sText);
    }

    // m_i stands after a '<'.
    void Markup() {
        const char next = At(m_i);
        if (next == '!') {
            Declaration();
        } else if (next == '/') {
            EndTag();
        } else if (IsAsciiLetter(next)) {
            size_t iAfter = ReadTag(m_i, m_tag);
            m_i = iAfter == kEnd ? m_page.size() : iAfter;
            if (iAfter != kEnd) {
                StartTag();
            }
        } else if (next == '?') {
            SkipPast('>');  // a processing instruction is a bogus comment to HTML
        }
    }

    void Declaration() {
        ++m_i;
        if (StartsWith(m_i, "--")) {
            Comment(m_i + 2);
        } else if (StartsWith(m_i, "[CDATA[") && InForeign()) {
            SkipPast("]]>");
        } else {
            SkipPast('>');  // a doctype, or a bogus comment
        }
    }

    // A comment's text starts at iStart; it ends at the first "-->" or "--!>", or at once
    // when it is "<!-->" or "<!--->".
    void Comment(size_t iStart) {
        if (At(iStart) == '>') {
            m_i = iStart + 1;
            return;
        }
        if (StartsWith(iStart, "->")) {
            m_i = iStart + 2;
            return;
        }
        for (size_t i = m_page.find("--", iStart); i != kEnd; i = m_page.find("--", i + 1)) {
            if (At(i + 2) == '>') {
                m_i = i + 3;
                return;
            }
            if (StartsWith(i + 2, "!>")) {
                m_i = i + 4;
                return;
            }
        }
        m_i = m_page.size();
    }

    // m_i stands on the '/' of "</".
    void EndTag() {
        const size_t iName = m_i + 1;
        if (At(iName) == '>') {
            m_i = iName + 1;
        } else if (IsAsciiLetter(At(iName))) {
            const size_t iAfter = ReadTag(iName, m_endTag);
            m_i = iAfter == kEnd ? m_page.size() : iAfter;
            if (iAfter != kEnd) {
                CloseForeign(m_endTag.name);
            }
        } else if (iName < m_page.size()) {
            SkipPast('>');
        }
    }

    // Reads the tag whose name starts at i into tag; where it ends, or kEnd when the page
    // ends inside it, which drops it.
    size_t ReadTag(size_t i, MarkupStartTag& tag) {
        const size_t iName = i;
        while (i < m_page.size() && !IsMarkupSpace(m_page[i]) && m_page[i] != '/' &&
               m_page[i] != '>') {
            ++i;
        }
        tag.name = LowerAscii(std::string(m_page.substr(iName, i - iName)));
        tag.attributes.clear();
        tag.selfClosing = false;
        while (true) {
            while (i < m_page.size() && IsMarkupSpace(m_page[i])) {
                ++i;
            }
            if (i >= m_page.size()) {
                return kEnd;
            }
            if (m_page[i] == '>') {
                return i + 1;
            }
            if (m_page[i] == '/') {
                ++i;
                if (At(i) == '>') {
                    tag.selfClosing = true;
                    return i + 1;
                }
                continue;
            }
            i = ReadAttribute(i, tag);
            if (i == kEnd) {
                return kEnd;
            }
        }
    }

    // Reads the attribute whose name starts at i; where it ends, or kEnd at the page's end.
    size_t ReadAttribute(size_t i, MarkupStartTag& tag) {
        const size_t iName = i++;  // a leading '=' belongs to the name
        while (i < m_page.size() && !IsMarkupSpace(m_page[i]) && m_page[i] != '/' &&
               m_page[i] != '>' && m_page[i] != '=') {
            ++i;
        }
        MarkupAttribute attribute;
        attribute.name = LowerAscii(std::string(m_page.substr(iName, i - iName)));
        size_t iValue = i;
        while (i < m_page.size() && IsMarkupSpace(m_page[i])) {
            ++i;
        }
        if (At(i) == '=') {
            ++i;
            while (i < m_page.size() && IsMarkupSpace(m_page[i])) {
                ++i;
            }
            const char quote = At(i);
            if (quote == '"' || quote == '\'') {
                iValue = i + 1;
                const size_t iClose = m_page.find(quote, iValue);
                if (iClose == kEnd) {
                    return kEnd;
                }
                attribute.written = m_page.substr(iValue, iClose - iValue);
                i = iClose + 1;
            } else {
                iValue = i;
                while (i < m_page.size() && !IsMarkupSpace(m_page[i]) && m_page[i] != '>') {
                    ++i;
                }
                attribute.written = m_page.substr(iValue, i - iValue);
            }
        }
        if (i >= m_page.size()) {
            return kEnd;
        }
        const bool bRepeated = std::any_of(
            tag.attributes.begin(), tag.attributes.end(),
            [&](const MarkupAttribute& earlier) { return earlier.name == attribute.name; });
        if (!bRepeated) {
            attribute.line = LineAt(iValue);
            tag.attributes.push_back(std::move(attribute));
        }
        return i;
    }

    void StartTag() {
        if (InForeign()) {
            if (!BreaksForeignContent(m_tag)) {
                m_listener.StartTag(m_tag);
                OpenForeign(m_foreign.back().space);
                return;
            }
            while (InForeign()) {
                m_foreign.pop_back();
            }
        }
        m_listener.StartTag(m_tag);
        if (m_tag.name == "svg" || m_tag.name == "math") {
            OpenForeign(m_tag.name == "svg" ? Space::Svg : Space::MathMl);
        } else if (m_tag.name == "script") {
            Script();
        } else if (m_tag.name == "plaintext") {
            m_i = m_page.size();
        } else if (IsOneOf(m_tag.name, kRawTextElements)) {
            RawText(m_tag.name);
        }
    }

    bool InForeign() const { return !m_foreign.empty() && !m_foreign.back().integrationPoint; }

    bool InForeignStyle() const { return InForeign() && m_foreign.back().name == "style"; }

    // m_tag starts an element in the given space, or in SVG or MathML by its own name.
    // Past a depth no drawing needs, as browsers cap the depth of the tree they build,
    // elements are not kept: a page of endless nesting cannot make each end tag walk an
    // endless list.
    void OpenForeign(Space space) {
        if (m_tag.selfClosing || m_foreign.size() >= kDeepestForeign) {
            return;
        }
        if (m_tag.name == "svg") {
            space = Space::Svg;
        } else if (m_tag.name == "math") {
            space = Space::MathMl;
        }
        m_foreign.push_back({m_tag.name, space, IsIntegrationPoint(m_tag, space)});
    }

    // Inside SVG or MathML an end tag closes the nearest open element of its name; in the
    // HTML of an integration point, only the integration point itself.
    void CloseForeign(const std::string& sName) {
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

    // Where "</name" ends the text that starts at i, or kEnd.
    size_t FindEndTag(size_t i, std::string_view name) const {
        for (i = m_page.find("</", i); i != kEnd; i = m_page.find("</", i + 1)) {
            if (TagNameAt(i + 2, name)) {
                return i;
            }
        }
        return kEnd;
    }

    // Passes the end tag that stands at i ("</name ...>").
    void SkipEndTag(size_t i) {
        const size_t iAfter = ReadTag(i + 2, m_endTag);
        m_i = iAfter == kEnd ? m_page.size() : iAfter;
    }

    void RawText(const std::string& sName) {
        const size_t iEnd = FindEndTag(m_i, sName);
        const size_t iTextEnd = iEnd == kEnd ? m_page.size() : iEnd;
        if (sName == "style" && iTextEnd > m_i) {
            m_listener.StyleText(std::string(m_page.substr(m_i, iTextEnd - m_i)), LineAt(m_i));
        }
        if (iEnd == kEnd) {
            m_i = m_page.size();
        } else {
            SkipEndTag(iEnd);
        }
    }

    // A script ends at the first "</script" outside "<!--" ... "-->"; inside, a
    // "<script" opens a stretch that only "</script" or "-->" closes again.
    void Script() {
        enum class State { Data, Escaped, DoubleEscaped } state = State::Data;
        size_t i = m_i;
        while (i < m_page.size()) {
            if (state == State::Data) {
                i = m_page.find('<', i);
                if (i == kEnd) {
                    break;
                }
                if (StartsWith(i + 1, "/") && TagNameAt(i + 2, "script")) {
                    SkipEndTag(i);
                    return;
                }
                state = StartsWith(i + 1, "!--") ? State::Escaped : State::Data;
                i += state == State::Escaped ? 2 : 1;  // the dashes may close it at once
                continue;
            }
            if (StartsWith(i, "-->")) {
                state = State::Data;
                i += 3;
            } else if (StartsWith(i, "</") && TagNameAt(i + 2, "script")) {
                if (state == State::Escaped) {
                    SkipEndTag(i);
                    return;
                }
                state = State::Escaped;
                i += 8;
            } else if (state == State::Escaped && At(i) == '<' && TagNameAt(i + 1, "script")) {
                state = State::DoubleEscaped;
                i += 7;
            } else {
                ++i;
            }
        }
        m_i = m_page.size();
    }

    std::string_view m_page;
    MarkupListener& m_listener;
    size_t m_i = 0;
    size_t m_iCountedTo = 0;
    unsigned m_iLine = 1;
    MarkupStartTag m_tag;
    MarkupStartTag m_endTag;
    std::vector<ForeignElement> m_foreign;
};

}  // namespace

void ReadMarkup(std::string_view page, MarkupListener& listener) {
    Tokenizer(page, listener).Run();
}

}  // namespace glimforge
