#include "core/preflight/PageReferenceCollector.h"

#include <algorithm>
#include <cstring>

#include "core/preflight/MarkupText.h"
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

const MarkupAttribute* FindAttribute(const MarkupStartTag& tag, const char* sName) {
    const auto found =
        std::find_if(tag.attributes.begin(), tag.attributes.end(),
                     [&](const MarkupAttribute& attribute) { return attribute.name == sName; });
    return found == tag.attributes.end() ? nullptr : &*found;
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

}  // namespace

void PageReferenceCollector::StartTag(const MarkupStartTag& tag) {
    for (const MarkupAttribute& attribute : tag.attributes) {
        if (!AlreadyOnTheElement(tag.name, attribute.name)) {
            Attribute(attribute);
        }
    }
    if (tag.name == "param") {
        Param(tag);
    } else if (tag.name == "meta") {
        Refresh(tag);
    }
}

void PageReferenceCollector::StyleText(const std::string& sCss, unsigned iLine) {
    for (const StyleReference& reference : ReferencesInStyle(sCss)) {
        Add(reference.text, LineAfter(iLine, sCss, reference.offset));
    }
}

void PageReferenceCollector::Add(const std::string& sText, unsigned iLine) {
    m_references.push_back({sText, iLine});
}

// A page has one <html> and one <body>: browsers add a later tag's attributes to them
// only where the first did not already give one of that name.
bool PageReferenceCollector::AlreadyOnTheElement(const std::string& sTag,
                                                 const std::string& sAttribute) {
    if (sTag != "html" && sTag != "body") {
        return false;
    }
    std::vector<std::string>& given = sTag == "html" ? m_htmlAttributes : m_bodyAttributes;
    if (std::find(given.begin(), given.end(), sAttribute) != given.end()) {
        return true;
    }
    given.push_back(sAttribute);
    return false;
}

void PageReferenceCollector::Attribute(const MarkupAttribute& attribute) {
    const unsigned iLine = attribute.line;
    if (IsOneOf(attribute.name.c_str(), kFileAttributes)) {
        Add(attribute.Value(), iLine);
    } else if (attribute.name == "srcset") {
        SourceSet(attribute.Value(), iLine);
    } else if (attribute.name == "style") {
        StyleText(attribute.Value(), iLine);
    }
}

// "a.png 1x, b.png 2x": each candidate's address.
void PageReferenceCollector::SourceSet(const std::string& sValue, unsigned iLine) {
    size_t iStart = 0;
    while (iStart < sValue.size()) {
        const size_t iComma = std::min(sValue.find(',', iStart), sValue.size());
        const std::string sCandidate = TrimMarkupSpace(sValue.substr(iStart, iComma - iStart));
        Add(sCandidate.substr(0, std::find_if(sCandidate.begin(), sCandidate.end(), IsMarkupSpace) -
                                     sCandidate.begin()),
            iLine);
        iStart = iComma + 1;
    }
}

void PageReferenceCollector::Param(const MarkupStartTag& tag) {
    const MarkupAttribute* name = FindAttribute(tag, "name");
    const MarkupAttribute* value = FindAttribute(tag, "value");
    if (value != nullptr) {
        const std::string sValue = value->Value();
        if (ParamNamesFile(name ? name->Value() : "", sValue)) {
            Add(sValue, value->line);
        }
    }
}

void PageReferenceCollector::Refresh(const MarkupStartTag& tag) {
    const MarkupAttribute* equiv = FindAttribute(tag, "http-equiv");
    const MarkupAttribute* content = FindAttribute(tag, "content");
    if (equiv != nullptr && LowerAscii(equiv->Value()) == "refresh" && content != nullptr) {
        const std::string sAddress = RefreshAddress(content->Value());
        if (!sAddress.empty()) {
            Add(sAddress, content->line);
        }
    }
}

}  // namespace glimforge
