#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/preflight/MarkupTokenizer.h"

namespace glimforge {

// What a start tag does to the text after it.
enum class TagEffect {
    None,         // markup goes on
    RawText,      // text up to the element's own end tag (<style>, <textarea>, <xmp>, ...)
    Script,       // script text, with its "<!--" escapes
    Plaintext,    // text to the page's end
    SelectStyle,  // a <style> in a <select>: see MarkupContext::StartTag
};

// What the tokenizer must know of the tree a browser builds, without building it: which
// SVG or MathML elements are open (there <style> holds markup and CDATA sections are text),
// and where a <select> or <frameset> makes a browser ignore the tags that would otherwise
// hide the markup after them.
class MarkupContext {
public:
    // bXml: a drawing file, markup in which every element is SVG and none is HTML.
    explicit MarkupContext(bool bXml) : m_bXml(bXml) {}

    // The tag's effect; it opens and closes the elements it opens and closes, and tells
    // whether its element is SVG or MathML (tag.foreign). Inside a
    // <select>, browsers that follow the HTML parsing rules before customizable selects
    // ignore <style>, <xmp>, <iframe> and the like, so their insides are markup; the newer
    // rules read a <style> there as a style sheet. SelectStyle asks for both readings.
    TagEffect StartTag(MarkupStartTag& tag);
    void EndTag(const std::string& sName);

    // Text between tags; text other than blanks means there is no frameset to come.
    void Text(std::string_view text);

    // Inside SVG or MathML, outside their HTML integration points.
    bool InForeign() const;

    // How many SVG and MathML elements are open, and at which depth the current one is a
    // <style> whose text is a style sheet (kNoStyle when it is none).
    size_t ForeignDepth() const { return m_foreign.size(); }
    size_t ForeignStyleDepth() const;
    static constexpr size_t kNoStyle = static_cast<size_t>(-1);

private:
    enum class Space { Svg, MathMl };
    struct ForeignElement {
        std::string name;
        Space space;
        bool integrationPoint;
        size_t htmlDepth;  // the HTML elements open when it opened: those after it are inside it
    };

    TagEffect HtmlStartTag(MarkupStartTag& tag);
    TagEffect SelectStartTag(MarkupStartTag& tag);
    void OpenForeign(const MarkupStartTag& tag, Space space);
    void ForeignEndTag(const std::string& sName);
    void HtmlEndTag(const std::string& sName);
    void PopForeignTo(size_t iSize);
    void OpenHtml(const std::string& sName);
    size_t HtmlIndexOf(const std::string& sName, size_t iTop, size_t iBottom);
    void CloseHtml(const std::string& sName);
    void CloseImplied(const std::string& sName);
    void PopHtmlTo(size_t iSize);
    static constexpr size_t kNone = static_cast<size_t>(-1);
    bool IsIntegrationPoint(const MarkupStartTag& tag, Space space) const;

    bool m_bXml;
    std::vector<ForeignElement> m_foreign;
    // The HTML elements an end tag closes, innermost last, and how many of each name: an end
    // tag in SVG or MathML that closes one of them ends the SVG or MathML.
    struct OpenElement {
        std::string name;
        unsigned traits;  // what the HTML parser's rules say of its name
    };
    std::vector<OpenElement> m_html;
    std::unordered_map<std::string, size_t> m_htmlOpen;
    size_t m_iChanges = 0;       // elements opened and closed so far
    std::string m_sLastUnfound;  // the last end tag that found no element, and when
    size_t m_iUnfoundAtChanges = 0;
    bool m_bInSelect = false;
    bool m_bInFrameset = false;
    bool m_bFramesetOk = true;  // no content yet that rules a frameset out
    size_t m_iTemplateDepth = 0;
};

}  // namespace glimforge
