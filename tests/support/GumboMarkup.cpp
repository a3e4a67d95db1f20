#include "support/GumboMarkup.h"

#include <gumbo.h>

#include <string>
#include <vector>

namespace glimforge {

namespace {

// Gumbo gives values decoded; the listener decodes what it is given, so each '&' is
// written back as a reference to itself.
std::string Rewritten(const char* sValue) {
    std::string sWritten;
    for (const char* p = sValue; *p != '\0'; ++p) {
        sWritten += *p == '&' ? std::string("&amp;") : std::string(1, *p);
    }
    return sWritten;
}

void ReportElement(const GumboElement& element, MarkupListener& listener) {
    MarkupStartTag tag;
    tag.name = gumbo_normalized_tagname(element.tag);
    std::vector<std::string> written;
    written.reserve(element.attributes.length);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
        written.push_back(Rewritten(attribute.value));
        tag.attributes.push_back({attribute.name, written.back(), attribute.value_start.line});
    }
    listener.StartTag(tag);
    if (element.tag != GUMBO_TAG_STYLE) {
        return;
    }
    // The sheet is the text of the element's own text and CDATA children, in order.
    std::string sCss;
    std::vector<LineAnchor> anchors;
    for (unsigned i = 0; i < element.children.length; ++i) {
        const GumboNode& child = *static_cast<const GumboNode*>(element.children.data[i]);
        if (child.type == GUMBO_NODE_TEXT || child.type == GUMBO_NODE_WHITESPACE ||
            child.type == GUMBO_NODE_CDATA) {
            anchors.push_back({sCss.size(), child.v.text.start_pos.line});
            sCss += child.v.text.text;
        }
    }
    if (!sCss.empty()) {
        listener.StyleText({sCss, anchors});
    }
}

}  // namespace

void ReadMarkupWithGumbo(std::string_view page, MarkupListener& listener) {
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
    std::vector<const GumboNode*> pending = {output->root};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
            continue;
        }
        ReportElement(node->v.element, listener);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i > 0; --i) {
            pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

}  // namespace glimforge
