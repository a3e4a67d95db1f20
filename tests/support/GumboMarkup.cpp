#include "support/GumboMarkup.h"

#include <gumbo.h>

#include <algorithm>
#include <string>
#include <vector>

namespace glimforge {

namespace {

// Gumbo gives values decoded; the listener decodes what it is given, so each '&' is
// written back as a reference to itself. The value stands on as many lines as the page
// gives it: a line break beyond those came from a reference ("&#10;") and is written as one.
std::string Rewritten(const GumboAttribute& attribute) {
    const GumboStringPiece& original = attribute.original_value;
    const bool bNoValue = original.data == attribute.original_name.data;
    auto iBreaks = bNoValue ? 0 : std::count(original.data, original.data + original.length, '\n');
    std::string sWritten;
    for (const char* p = attribute.value; *p != '\0'; ++p) {
        if (*p == '&') {
            sWritten += "&amp;";
        } else if (*p == '\n' && iBreaks-- <= 0) {
            sWritten += "&#10;";
        } else {
            sWritten += *p;
        }
    }
    return sWritten;
}

void ReportElement(const GumboElement& element, MarkupListener& listener) {
    MarkupStartTag tag;
    tag.name = gumbo_normalized_tagname(element.tag);
    tag.foreign = element.tag_namespace != GUMBO_NAMESPACE_HTML;
    std::vector<std::string> written;
    written.reserve(element.attributes.length);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
        written.push_back(Rewritten(attribute));
        // Gumbo sets no place for a value that is not given (its original value is then the
        // name): the name's end is where it is not.
        const bool bNoValue = attribute.original_value.data == attribute.original_name.data;
        const unsigned iLine = bNoValue ? attribute.name_end.line : attribute.value_start.line;
        tag.attributes.push_back({attribute.name, written.back(), iLine});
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

bool GumboReadsLikeBrowsers(std::string_view page) {
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
    // Each element with what holds it: an integration point, and HTML inside one.
    struct Pending {
        const GumboNode* node;
        bool inIntegrationPoint;
        bool htmlInIntegrationPoint;
    };
    bool bLikeBrowsers = true;
    std::vector<Pending> pending = {{output->root, false, false}};
    while (!pending.empty() && bLikeBrowsers) {
        const Pending held = pending.back();
        pending.pop_back();
        if (held.node->type != GUMBO_NODE_ELEMENT && held.node->type != GUMBO_NODE_TEMPLATE) {
            continue;
        }
        const GumboElement& element = held.node->v.element;
        const bool bHtml = element.tag_namespace == GUMBO_NAMESPACE_HTML;
        // Gumbo takes an SVG or MathML element named "select" for the HTML one when a
        // <select> inside an integration point asks which select is open.
        bLikeBrowsers = (!bHtml || element.tag != GUMBO_TAG_UNKNOWN) &&
                        (bHtml || !held.htmlInIntegrationPoint) &&
                        (bHtml || element.tag != GUMBO_TAG_SELECT);
        const bool bIntegrationPoint =
            !bHtml && (element.tag == GUMBO_TAG_FOREIGNOBJECT || element.tag == GUMBO_TAG_DESC ||
                       element.tag == GUMBO_TAG_TITLE || element.tag == GUMBO_TAG_MI ||
                       element.tag == GUMBO_TAG_MO || element.tag == GUMBO_TAG_MN ||
                       element.tag == GUMBO_TAG_MS || element.tag == GUMBO_TAG_MTEXT ||
                       element.tag == GUMBO_TAG_ANNOTATION_XML);
        const Pending child = {nullptr, bIntegrationPoint || (!bHtml && held.inIntegrationPoint),
                               held.htmlInIntegrationPoint || (bHtml && held.inIntegrationPoint)};
        for (unsigned i = 0; i < element.children.length; ++i) {
            pending.push_back({static_cast<const GumboNode*>(element.children.data[i]),
                               child.inIntegrationPoint, child.htmlInIntegrationPoint});
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return bLikeBrowsers;
}

}  // namespace glimforge
