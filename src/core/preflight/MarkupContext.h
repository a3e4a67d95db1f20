#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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

    // The tag's effect; it opens and closes the elements it opens and closes. Inside a
    // <select>, browsers that follow the HTML parsing rules before customizable selects
    // ignore <style>, <xmp>, <iframe> and the like, so their insides are markup; the newer
    // rules read a <style> there as a style sheet. SelectStyle asks for both readings.
    TagEffect StartTag(const MarkupStartTag& tag);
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
    };

    TagEffect HtmlStartTag(const MarkupStartTag& tag);
    TagEffect SelectStartTag(const MarkupStartTag& tag);
    void OpenForeign(const MarkupStartTag& tag, Space space);
    void CloseForeign(const std::string& sName);
    bool IsIntegrationPoint(const MarkupStartTag& tag, Space space) const;

    bool m_bXml;
    std::vector<ForeignElement> m_foreign;
    bool m_bInSelect = false;
    bool m_bInFrameset = false;
    bool m_bFramesetOk = true;  // no content yet that rules a frameset out
    size_t m_iTemplateDepth = 0;
};

}  // namespace glimforge
