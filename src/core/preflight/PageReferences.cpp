#include "core/preflight/PageReferences.h"

#include "core/preflight/MarkupTokenizer.h"
#include "core/preflight/PageReferenceCollector.h"

namespace glimforge {

namespace {

// The page with every "\r\n" and lone "\r" made a "\n", as browsers read line breaks.
std::string WithNewlines(const std::string& sPage) {
    std::string sText;
    sText.reserve(sPage.size());
    for (size_t i = 0; i < sPage.size(); ++i) {
        if (sPage[i] != '\r') {
            sText += sPage[i];
        } else if (i + 1 >= sPage.size() || sPage[i + 1] != '\n') {
            sText += '\n';
        }
    }
    return sText;
}

}  // namespace

std::vector<PageReference> ReferencesInPage(const std::string& sHtml) {
    PageReferenceCollector collector;
    if (sHtml.find('\r') == std::string::npos) {
        ReadMarkup(sHtml, collector);
    } else {
        ReadMarkup(WithNewlines(sHtml), collector);
    }
    return collector.TakeReferences();
}

}  // namespace glimforge
