#include "core/preflight/PageReferenceCollector.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/preflight/CharacterReferences.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/ImageCandidates.h"
#include "core/preflight/LongReferences.h"
#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

// Attributes that name a file on whatever element they stand.
const char* const kFileAttributes[] = {"src",    "href",   "xlink:href", "background", "data",
                                       "poster", "lowsrc", "dynsrc",     "codebase"};

// Attributes that hold files or decide what the files are.
const char* const kOtherAttributes[] = {"srcset", "imagesrcset", "style",   "srcdoc",
                                        "name",   "value",       "content", "http-equiv"};

// <param> names whose value is a file or address, as players and controls name them.
const char* const kFileParamNames[] = {"src",    "url",     "filename", "file",       "movie",
                                       "source", "data",    "href",     "background", "sound",
                                       "image",  "picture", "codebase"};

// Other <param> values count as files when they end in one of these extensions.
const char* const kFileExtensions[] = {"htm",  "html", "css", "js",  "vbs", "gif", "jpg",
                                       "jpeg", "png",  "bmp", "ico", "svg", "wav", "mid",
                                       "midi", "mp3",  "wma", "wmv", "avi", "mpg", "mpeg",
                                       "mov",  "swf",  "ocx", "dll", "cab", "txt", "xml"};

// A value this long as written is cut before its references are decoded, so that a huge
// one costs no copy; no character reference is longer than this many times what it decodes to.
constexpr size_t kLongestDecodedValue = 32 * kLongestReference;

template <size_t N>
bool IsOneOf(std::string_view text, const char* const (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* sWord) { return text == sWord; });
}

bool ParamNamesFile(const std::string& sName, const std::string& sValue) {
    if (IsOneOf(LowerAscii(sName), kFileParamNames)) {
        return true;
    }
    const std::string sPath = sValue.substr(0, sValue.find_first_of("?#"));
    const size_t iDot = sPath.rfind('.');
    return iDot != std::string::npos &&
           IsOneOf(LowerAscii(sPath.substr(iDot + 1)), kFileExtensions);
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

PageReferenceCollector::PageReferenceCollector(ReferenceListener& listener, const BaseAddress& base,
                                               PageReader readSrcdoc)
    : m_listener(listener),
      m_readSrcdoc(std::move(readSrcdoc)),
      m_before(base),
      m_base(base),
      m_iLastLine(std::numeric_limits<unsigned>::max()),
      m_pSrcdocBytes(&m_iSrcdocBytes) {}

// A srcdoc page's references are read against the base of the page that holds it.
PageReferenceCollector::PageReferenceCollector(const PageReferenceCollector& holder,
                                               const MarkupAttribute& srcdoc)
    : m_listener(holder.m_listener),
      m_readSrcdoc(holder.m_readSrcdoc),
      m_before(holder.m_base),
      m_base(holder.m_base),
      m_iLinesBefore(holder.m_iLinesBefore + srcdoc.line - 1),
      m_iLastLine(holder.LastLineOf(srcdoc)),
      m_iDepth(holder.m_iDepth + 1),
      m_pSrcdocBytes(holder.m_pSrcdocBytes) {}

bool PageReferenceCollector::WantsAttribute(std::string_view name) const {
    // Asked for every attribute of the page: one look-up, not a walk through the lists.
    static const std::unordered_set<std::string_view> wanted = [] {
        std::unordered_set<std::string_view> names(std::begin(kFileAttributes),
                                                   std::end(kFileAttributes));
        names.insert(std::begin(kOtherAttributes), std::end(kOtherAttributes));
        return names;
    }();
    return wanted.count(name) > 0;
}

void PageReferenceCollector::StartTag(const MarkupStartTag& tag) {
    if (tag.name == "base" && !tag.foreign) {
        Base(tag);  // its href is where the others lead from, not a file of its own
        return;
    }
    for (const MarkupAttribute& attribute : tag.attributes) {
        if (tag.foreign || tag.dropped || !AlreadyOnTheElement(tag.name, attribute.name)) {
            Attribute(tag, attribute);
        }
    }
    if (tag.foreign) {
        return;
    }
    if (tag.name == "param") {
        Param(tag);
    } else if (tag.name == "meta") {
        Refresh(tag);
    }
}

void PageReferenceCollector::StyleText(const StyleSheetText& sheet) {
    Style(sheet, StyleForm::Sheet, m_iLastLine);
}

void PageReferenceCollector::Add(std::string sText, unsigned iLine, bool bCut) {
    AddUpTo(std::move(sText), iLine, bCut, m_iLastLine);
}

// iLine counts in this page; iLastLine in the outermost.
void PageReferenceCollector::AddUpTo(std::string sText, unsigned iLine, bool bCut,
                                     unsigned iLastLine) {
    bCut = CutToLongestReference(sText) || bCut;
    m_listener.Reference({std::move(sText), std::min(m_iLinesBefore + iLine, iLastLine), bCut},
                         m_base);
}

// The last line the attribute's value stands on: a line break that a character reference
// makes ("&#10;") moves what follows it in the value, but not beyond.
unsigned PageReferenceCollector::LastLineOf(const MarkupAttribute& attribute) const {
    const auto iBreaks = std::count(attribute.written.begin(), attribute.written.end(), '\n');
    return std::min(m_iLinesBefore + attribute.line + static_cast<unsigned>(iBreaks), m_iLastLine);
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

void PageReferenceCollector::Attribute(const MarkupStartTag& tag,
                                       const MarkupAttribute& attribute) {
    if (IsOneOf(attribute.name, kFileAttributes)) {
        AttributeReference(attribute);
    } else if (attribute.name == "srcset" || attribute.name == "imagesrcset") {
        SourceSet(attribute);
    } else if (attribute.name == "style") {
        const std::string sCss = attribute.Value();
        Style({sCss, {{0, attribute.line}}}, StyleForm::Declarations, LastLineOf(attribute));
    } else if (attribute.name == "srcdoc" && tag.name == "iframe" && !tag.foreign) {
        Srcdoc(attribute);
    }
}

// The attribute's value as one reference; a huge one is decoded only as far as it is kept.
void PageReferenceCollector::AttributeReference(const MarkupAttribute& attribute) {
    const bool bHuge = attribute.written.size() > kLongestDecodedValue;
    Add(DecodeCharacterReferences(attribute.written.substr(0, kLongestDecodedValue), true),
        attribute.line, bHuge);
}

void PageReferenceCollector::SourceSet(const MarkupAttribute& attribute) {
    const std::string sValue = attribute.Value();
    ForEachImageCandidate(sValue, [&](std::string_view url) {
        Add(std::string(Utf8Start(url, kLongestReference + 1)), attribute.line);
    });
}

void PageReferenceCollector::Style(const StyleSheetText& sheet, StyleForm form,
                                   unsigned iLastLine) {
    LineCounter lines(sheet);
    ReadStyleReferences(sheet.css, form, [&](const StyleReference& reference) {
        AddUpTo(reference.text, lines.LineOf(reference.offset), reference.cut, iLastLine);
    });
}

// The first <base href> sets the base of every reference after it.
void PageReferenceCollector::Base(const MarkupStartTag& tag) {
    const MarkupAttribute* href = tag.Find("href");
    if (href != nullptr && !m_bBaseSet) {
        m_base = BaseOfHref(href->Value(), m_before);
        m_bBaseSet = true;
    }
}

// <iframe srcdoc="..."> holds a page of its own.
void PageReferenceCollector::Srcdoc(const MarkupAttribute& attribute) {
    const unsigned iLine = m_iLinesBefore + attribute.line;
    if (m_iDepth >= kDeepestSrcdoc) {
        m_listener.NotRead(iLine, "The page in this srcdoc attribute lies inside " +
                                      std::to_string(m_iDepth) +
                                      " others, deeper than the check reads, so its references "
                                      "were not checked. Check them yourself.");
        return;
    }
    if (*m_pSrcdocBytes + attribute.written.size() > kLargestCheckedFile) {
        m_listener.NotRead(iLine, "The pages in srcdoc attributes here hold more than " +
                                      std::to_string(kLargestCheckedFile / (1024 * 1024)) +
                                      " MB together, more than the check reads, so their "
                                      "references were not checked. Check them yourself.");
        return;
    }
    std::string sPage = attribute.Value();
    NormalizeLineBreaks(sPage);
    *m_pSrcdocBytes += sPage.size();
    PageReferenceCollector srcdoc(*this, attribute);
    m_readSrcdoc(sPage, srcdoc);
    *m_pSrcdocBytes -= sPage.size();
}

void PageReferenceCollector::Param(const MarkupStartTag& tag) {
    const MarkupAttribute* name = tag.Find("name");
    const MarkupAttribute* value = tag.Find("value");
    if (value != nullptr) {
        const std::string sValue = value->Value();
        if (ParamNamesFile(name ? name->Value() : "", sValue)) {
            Add(sValue, value->line);
        }
    }
}

void PageReferenceCollector::Refresh(const MarkupStartTag& tag) {
    const MarkupAttribute* equiv = tag.Find("http-equiv");
    const MarkupAttribute* content = tag.Find("content");
    if (equiv != nullptr && LowerAscii(equiv->Value()) == "refresh" && content != nullptr) {
        const std::string sAddress = RefreshAddress(content->Value());
        if (!sAddress.empty()) {
            Add(sAddress, content->line);
        }
    }
}

}  // namespace glimforge
