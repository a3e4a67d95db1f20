#include "core/preflight/PageReferences.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>

#include "core/preflight/MarkupText.h"
#include "core/preflight/ParseArena.h"
#include "core/preflight/StyleReferences.h"

namespace glimforge {

namespace {

// Attributes that name a file on whatever element they stand.
const char* const kFileAttributes[] = {"src",    "href",   "xlink:href", "background", "data",
                                       "poster", "lowsrc", "dynsrc",     "codebase"};

// <param> names whose value is a file or address, as players and controls name them.
const char* const kFileParamNames[] = {"src",    "url",     "filename", "file",       "movie",
                                       "source", "data",    "href",     "background", "sound",
                                       "image",  "picture", "codebase"};

// Other <param> values count as files when they end in one of these extensions.
const char* const kFileExtensions[] = {"htm",  "html", "css", "js",  "vbs", "gif", "jpg",
                                       "jpeg", "png",  "bmp", "ico", "svg", "wav", "mid",
                                       "midi", "mp3",  "wma", "wmv", "avi", "mpg", "mpeg",
                                       "mov",  "swf",  "ocx", "dll", "cab", "txt", "xml"};

template <size_t N>
bool IsOneOf(const char* sText, const char* const (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* sWord) { return std::strcmp(sText, sWord) == 0; });
}

const char* AttributeValue(const GumboElement& element, const char* sName) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, sName);
    return attribute == nullptr ? nullptr : attribute->value;
}

unsigned LineAfter(unsigned iLine, const std::string& sText, size_t iOffset) {
    return iLine + static_cast<unsigned>(
                       std::count(sText.begin(), sText.begin() + static_cast<long>(iOffset), '\n'));
}

bool ParamNamesFile(const std::string& sName, const std::string& sValue) {
    if (IsOneOf(LowerAscii(sName).c_str(), kFileParamNames)) {
        return true;
    }
    const std::string sPath = sValue.substr(0, sValue.find_first_of("?#"));
    const size_t iDot = sPath.rfind('.');
    return iDot != std::string::npos &&
           IsOneOf(LowerAscii(sPath.substr(iDot + 1)).c_str(), kFileExtensions);
}

// The address of a refresh's content, "5; url=next.htm"; empty when it names none.
std::string RefreshAddress(const std::string& sContent) {
    size_t i = sContent.find_first_of(";,");
    if (i == std::string::npos) {
        return {};
    }
    const std::string sRest = TrimMarkupSpace(sContent.substr(i + 1));
    i = 0;
    if (LowerAscii(sRest.substr(0, 3)) == "url") {
        const size_t iEquals = sRest.find_first_not_of(" \t\n\r\f", 3);
        i = iEquals != std::string::npos && sRest[iEquals] == '=' ? iEquals + 1 : 0;
    }
    std::string sAddress = TrimMarkupSpace(sRest.substr(i));
    if (!sAddress.empty() && (sAddress[0] == '"' || sAddress[0] == '\'')) {
        sAddress = sAddress.substr(1, sAddress.find(sAddress[0], 1) - 1);
    }
    return sAddress;
}

class ReferenceCollector {
public:
    void Element(const GumboElement& element) {
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            Attribute(*static_cast<const GumboAttribute*>(element.attributes.data[i]));
        }
        if (element.tag == GUMBO_TAG_PARAM) {
            Param(element);
        } else if (element.tag == GUMBO_TAG_META) {
            Refresh(element);
        } else if (element.tag == GUMBO_TAG_STYLE) {
            StyleBlock(element);
        }
    }

    std::vector<PageReference> references;

private:
    void Add(const std::string& sText, unsigned iLine) { references.push_back({sText, iLine}); }

    void Style(const std::string& sCss, unsigned iLine) {
        for (const StyleReference& reference : ReferencesInStyle(sCss)) {
            Add(reference.text, LineAfter(iLine, sCss, reference.offset));
        }
    }

    void Attribute(const GumboAttribute& attribute) {
        const unsigned iLine = attribute.value_start.line;
        if (IsOneOf(attribute.name, kFileAttributes)) {
            Add(attribute.value, iLine);
        } else if (std::strcmp(attribute.name, "srcset") == 0) {
            SourceSet(attribute.value, iLine);
        } else if (std::strcmp(attribute.name, "style") == 0) {
            Style(attribute.value, iLine);
        }
    }

    // "a.png 1x, b.png 2x": each candidate's address.
    void SourceSet(const std::string& sValue, unsigned iLine) {
        size_t iStart = 0;
        while (iStart < sValue.size()) {
            const size_t iComma = std::min(sValue.find(',', iStart), sValue.size());
            const std::string sCandidate = TrimMarkupSpace(sValue.substr(iStart, iComma - iStart));
            Add(sCandidate.substr(
                    0, std::find_if(sCandidate.begin(), sCandidate.end(), IsMarkupSpace) -
                           sCandidate.begin()),
                iLine);
            iStart = iComma + 1;
        }
    }

    void Param(const GumboElement& element) {
        const char* sName = AttributeValue(element, "name");
        const GumboAttribute* value = gumbo_get_attribute(&element.attributes, "value");
        if (value != nullptr && ParamNamesFile(sName ? sName : "", value->value)) {
            Add(value->value, value->value_start.line);
        }
    }

    void Refresh(const GumboElement& element) {
        const char* sEquiv = AttributeValue(element, "http-equiv");
        const GumboAttribute* content = gumbo_get_attribute(&element.attributes, "content");
        if (sEquiv != nullptr && LowerAscii(sEquiv) == "refresh" && content != nullptr) {
            const std::string sAddress = RefreshAddress(content->value);
            if (!sAddress.empty()) {
                Add(sAddress, content->value_start.line);
            }
        }
    }

    void StyleBlock(const GumboElement& element) {
        for (unsigned i = 0; i < element.children.length; ++i) {
            const GumboNode& child = *static_cast<const GumboNode*>(element.children.data[i]);
            if (child.type == GUMBO_NODE_TEXT || child.type == GUMBO_NODE_WHITESPACE) {
                Style(child.v.text.text, child.v.text.start_pos.line);
            }
        }
    }
};

}  // namespace

std::vector<PageReference> ReferencesInPage(const std::string& sHtml) {
    ParseArena arena;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = ParseArena::AllocateFor;
    options.deallocator = ParseArena::ReleaseFor;
    options.userdata = &arena;
    options.max_errors = 0;  // the check wants the tree, not the author's slips
    const GumboOutput* output = gumbo_parse_with_options(&options, sHtml.data(), sHtml.size());
    ReferenceCollector collector;
    // A stack of the nodes still to visit, children pushed in reverse, walks the tree in
    // page order without recursion, however deep the page nests.
    std::vector<const GumboNode*> pending = {output->root};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
            continue;
        }
        collector.Element(node->v.element);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i > 0; --i) {
            pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }
    return std::move(collector.references);
}

}  // namespace glimforge
