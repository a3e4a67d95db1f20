#include "core/preflight/MarkupTokenizer.h"

#include <algorithm>
#include <cstring>

#include "core/preflight/CharacterReferences.h"
#include "core/preflight/MarkupContext.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

std::string MarkupAttribute::Value() const {
    return DecodeCharacterReferences(written, true);
}

const MarkupAttribute* MarkupStartTag::Find(const char* sName) const {
    const auto found =
        std::find_if(attributes.begin(), attributes.end(),
                     [&](const MarkupAttribute& attribute) { return attribute.name == sName; });
    return found == attributes.end() ? nullptr : &*found;
}

namespace {

constexpr size_t kEnd = std::string_view::npos;

// No attribute that matters has a longer name.
constexpr size_t kLongestKeptName = 16;

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// Attributes that decide how the markup after a tag is read (see MarkupContext).
bool ContextNeeds(std::string_view name) {
    return name == "color" || name == "face" || name == "size" || name == "encoding" ||
           name == "type";
}

class Tokenizer {
public:
    Tokenizer(std::string_view page, MarkupKind kind, MarkupListener& listener)
        : m_page(page),
          m_bXml(kind == MarkupKind::SvgDrawing),
          m_context(m_bXml),
          m_listener(listener) {}

    void Run() {
        while (m_i < m_page.size()) {
            const size_t iLessThan = m_page.find('<', m_i);
            const size_t iTextEnd = std::min(iLessThan, m_page.size());
            if (iTextEnd > m_i) {
                Text(m_i, iTextEnd);
            }
            if (iLessThan == kEnd) {
                break;
            }
            m_i = iLessThan + 1;
            if (!Markup()) {
                Text(iLessThan, m_i);  // a '<' that starts no tag is text
            }
        }
        FlushStylesFrom(0);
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

    // Lines are counted forward only, each character once.
    unsigned LineAt(size_t iPosition) {
        if (iPosition > m_iCountedTo) {
            m_iLine += static_cast<unsigned>(
                std::count(m_page.begin() + static_cast<long>(m_iCountedTo),
                           m_page.begin() + static_cast<long>(iPosition), '\n'));
            m_iCountedTo = iPosition;
        }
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

    // Text of the page between iStart and iEnd, character references in it.
    void Text(size_t iStart, size_t iEnd) {
        const std::string_view text = m_page.substr(iStart, iEnd - iStart);
        m_context.Text(text);
        if (m_context.ForeignStyleDepth() != MarkupContext::kNoStyle) {
            AppendDecodedStyleText(iStart, iEnd);
        }
    }

    // The text's lines one at a time, character references decoded: a line break that a
    // reference writes ("&#xa;") is the sheet's, not the page's, so the page line starts
    // again after it.
    void AppendDecodedStyleText(size_t iStart, size_t iEnd) {
        for (size_t iLine = iStart; iLine < iEnd;) {
            const size_t iBreak = m_page.find('\n', iLine);
            const size_t iLineEnd = iBreak < iEnd ? iBreak + 1 : iEnd;
            const std::string sDecoded =
                DecodeCharacterReferences(m_page.substr(iLine, iLineEnd - iLine), false);
            AppendStyleText(iLine, iLineEnd, sDecoded);
            ForeignSheet& sheet = m_sheets.back();
            const size_t iFirst = sheet.text.size() - sDecoded.size();
            const size_t iWritten = iBreak < iEnd ? sDecoded.size() - 1 : sDecoded.size();
            for (size_t i = sDecoded.find('\n'); i < iWritten; i = sDecoded.find('\n', i + 1)) {
                sheet.anchors.push_back({iFirst + i + 1, LineAt(iLine)});
            }
            iLine = iLineEnd;
        }
    }

    // The text of an SVG or MathML <style> comes in pieces, between its comments, its child
    // elements and around its CDATA sections: together they are its sheet.
    void AppendStyleText(size_t iStart, size_t iEnd, std::string_view text) {
        const size_t iDepth = m_context.ForeignStyleDepth();
        if (m_sheets.empty() || m_sheets.back().depth != iDepth) {
            m_sheets.push_back({iDepth, {}, {}, 0});
        }
        ForeignSheet& sheet = m_sheets.back();
        if (sheet.anchors.empty() || iStart != sheet.pageEnd) {
            sheet.anchors.push_back({sheet.text.size(), LineAt(iStart)});
        }
        sheet.text.append(text);
        sheet.pageEnd = iEnd;
    }

    // The sheets of the <style> elements from that depth on are whole.
    void FlushStylesFrom(size_t iDepth) {
        while (!m_sheets.empty() && m_sheets.back().depth >= iDepth) {
            const ForeignSheet& sheet = m_sheets.back();
            m_listener.StyleText({sheet.text, sheet.anchors});
            m_sheets.pop_back();
        }
    }

    // After elements closed: the sheets of the <style> elements among them are whole.
    void FlushClosedStyles() { FlushStylesFrom(m_context.ForeignDepth()); }

    // m_i stands after a '<'; false when the '<' starts no markup and is text.
    bool Markup() {
        const char next = At(m_i);
        if (next == '!') {
            Declaration();
        } else if (next == '/') {
            return EndTag();
        } else if (IsAsciiLetter(next)) {
            const size_t iAfter = ReadTag(m_i, m_tag);
            m_i = iAfter == kEnd ? m_page.size() : iAfter;
            if (iAfter != kEnd) {
                StartTag();
            }
        } else if (next == '?') {
            ProcessingInstruction();
        } else {
            return false;
        }
        return true;
    }

    void Declaration() {
        ++m_i;
        if (StartsWith(m_i, "--")) {
            Comment(m_i + 2);
        } else if (StartsWith(m_i, "[CDATA[") && m_context.InForeign()) {
            CData(m_i + 7);
        } else {
            SkipPast('>');  // a doctype, or a bogus comment
        }
    }

    // A CDATA section's text starts at iStart; in SVG and MathML it is text as written.
    void CData(size_t iStart) {
        const size_t iClose = m_page.find("]]>", iStart);
        const size_t iEnd = iClose == kEnd ? m_page.size() : iClose;
        m_context.Text(m_page.substr(iStart, iEnd - iStart));
        if (m_context.ForeignStyleDepth() != MarkupContext::kNoStyle && iEnd > iStart) {
            AppendStyleText(iStart, iEnd, m_page.substr(iStart, iEnd - iStart));
        }
        m_i = iClose == kEnd ? m_page.size() : iClose + 3;
    }

    // A processing instruction is a bogus comment to HTML. In a drawing it ends at "?>", and
    // <?xml-stylesheet href="..."?> names a style sheet, read as a tag.
    void ProcessingInstruction() {
        if (!m_bXml) {
            SkipPast('>');
        } else if (TagNameAt(m_i + 1, "xml-stylesheet")) {
            const size_t iAfter = ReadTag(m_i, m_tag);
            m_i = iAfter == kEnd ? m_page.size() : iAfter;
            if (iAfter != kEnd) {
                m_listener.StartTag(m_tag);
            }
        } else {
            SkipPast("?>");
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

    // m_i stands on the '/' of "</"; false when the page ends there, the two being text.
    bool EndTag() {
        const size_t iName = m_i + 1;
        if (At(iName) == '>') {
            m_i = iName + 1;
        } else if (IsAsciiLetter(At(iName))) {
            const size_t iAfter = ReadTag(iName, m_endTag);
            m_i = iAfter == kEnd ? m_page.size() : iAfter;
            if (iAfter != kEnd) {
                m_context.EndTag(m_endTag.name);
                FlushClosedStyles();
            }
        } else if (iName < m_page.size()) {
            SkipPast('>');
        } else {
            return false;
        }
        return true;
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

    // Whether the attribute of this name is kept, and its name in lower case when it is.
    bool Kept(std::string_view name, const MarkupStartTag& tag, std::string& sLower) const {
        if (name.size() > kLongestKeptName) {
            return false;
        }
        char lower[kLongestKeptName];
        std::transform(name.begin(), name.end(), lower, [](char c) { return LowerAscii(c); });
        const std::string_view lowerName(lower, name.size());
        if (!ContextNeeds(lowerName) && !m_listener.WantsAttribute(lowerName)) {
            return false;
        }
        const bool bRepeated =
            std::any_of(tag.attributes.begin(), tag.attributes.end(),
                        [&](const MarkupAttribute& earlier) { return earlier.name == lowerName; });
        sLower.assign(lowerName);
        return !bRepeated;
    }

    // Reads the attribute whose name starts at i; where it ends, or kEnd at the page's end.
    size_t ReadAttribute(size_t i, MarkupStartTag& tag) {
        const size_t iName = i++;  // a leading '=' belongs to the name
        while (i < m_page.size() && !IsMarkupSpace(m_page[i]) && m_page[i] != '/' &&
               m_page[i] != '>' && m_page[i] != '=') {
            ++i;
        }
        const std::string_view name = m_page.substr(iName, i - iName);
        std::string_view written;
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
                written = m_page.substr(iValue, iClose - iValue);
                i = iClose + 1;
            } else {
                iValue = i;
                while (i < m_page.size() && !IsMarkupSpace(m_page[i]) && m_page[i] != '>') {
                    ++i;
                }
                written = m_page.substr(iValue, i - iValue);
            }
        }
        if (i >= m_page.size()) {
            return kEnd;
        }
        std::string sName;
        if (Kept(name, tag, sName)) {
            tag.attributes.push_back({std::move(sName), written, LineAt(iValue)});
        }
        return i;
    }

    void StartTag() {
        const TagEffect effect = m_context.StartTag(m_tag);
        FlushClosedStyles();
        m_listener.StartTag(m_tag);
        switch (effect) {
            case TagEffect::None:
                break;
            case TagEffect::RawText:
                RawText(m_tag.name);
                break;
            case TagEffect::Script:
                Script();
                break;
            case TagEffect::Plaintext:
                m_i = m_page.size();
                break;
            case TagEffect::SelectStyle:
                SelectStyle();
                break;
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

    void StyleSheet(size_t iStart, size_t iEnd) {
        if (iEnd > iStart) {
            m_listener.StyleText({m_page.substr(iStart, iEnd - iStart), {{0, LineAt(iStart)}}});
        }
    }

    void RawText(const std::string& sName) {
        const size_t iEnd = FindEndTag(m_i, sName);
        const size_t iTextEnd = iEnd == kEnd ? m_page.size() : iEnd;
        if (sName == "style") {
            StyleSheet(m_i, iTextEnd);
        }
        if (iEnd == kEnd) {
            m_i = m_page.size();
        } else {
            SkipEndTag(iEnd);
        }
    }

    // A <style> in a <select>: its text up to "</style" is read as a sheet, as the newer
    // parsing rules read it, while the markup goes on as the older rules read it. The
    // stretch is read once, however many <style> tags stand in it.
    void SelectStyle() {
        if (m_i < m_iSelectStyleFrom || m_i > m_iSelectStyleEnd) {
            const size_t iEnd = FindEndTag(m_i, "style");
            m_iSelectStyleFrom = m_i;
            m_iSelectStyleEnd = iEnd == kEnd ? m_page.size() : iEnd;
        }
        if (m_iSelectStyleEnd != m_iSelectStyleReadTo) {
            StyleSheet(m_i, m_iSelectStyleEnd);
            m_iSelectStyleReadTo = m_iSelectStyleEnd;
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
    bool m_bXml;
    MarkupContext m_context;
    MarkupListener& m_listener;
    size_t m_i = 0;
    size_t m_iCountedTo = 0;
    unsigned m_iLine = 1;
    MarkupStartTag m_tag;
    MarkupStartTag m_endTag;
    // The sheets of the open SVG and MathML <style> elements, outermost first.
    struct ForeignSheet {
        size_t depth;  // of its <style> among the open SVG and MathML elements
        std::string text;
        std::vector<LineAnchor> anchors;
        size_t pageEnd;  // where its last piece ended in the page
    };
    std::vector<ForeignSheet> m_sheets;
    // Where "</style" stands after a <style> in a <select>, and how far that text was read.
    size_t m_iSelectStyleFrom = 1;
    size_t m_iSelectStyleEnd = 0;
    size_t m_iSelectStyleReadTo = 0;
};

}  // namespace

void ReadMarkup(std::string_view page, MarkupKind kind, MarkupListener& listener) {
    Tokenizer(page, kind, listener).Run();
}

}  // namespace glimforge
