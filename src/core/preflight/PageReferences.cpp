/*
 * Prepares a page or style sheet and hands it to the reference collector. Line breaks are made
 * '\n' first, in place, then the text is read as markup or as one style sheet. Pages nested in
 * srcdoc attributes are read with the check's own tokenizer as HTML pages.
 */
#include "core/preflight/PageReferences.h"

#include "core/preflight/PageReferenceCollector.h"

namespace glimforge {

// Compacts the text in place, starting at the first '\r'. A '\r' followed by '\n' is dropped so
// the '\n' stays, and a lone '\r' becomes '\n'; for example "a\r\nb\rc" becomes "a\nb\nc".
void NormalizeLineBreaks(std::string& sText) {
    size_t iOut = sText.find('\r');
    if (iOut == std::string::npos) {
        return;
    }
    for (size_t i = iOut; i < sText.size(); ++i) {
        if (sText[i] != '\r') {
            sText[iOut++] = sText[i];
        } else if (i + 1 >= sText.size() || sText[i + 1] != '\n') {
            sText[iOut++] = '\n';
        }
    }
    sText.resize(iOut);
}

void ReadPageReferences(std::string& sPage, MarkupKind kind, const BaseAddress& base,
                        ReferenceListener& listener) {
    NormalizeLineBreaks(sPage);
    // Nested srcdoc pages are always read as HTML pages, whatever kind the outer page has.
    const PageReader readHtml = [](std::string_view page, MarkupListener& markup) {
        ReadMarkup(page, MarkupKind::HtmlPage, markup);
    };
    PageReferenceCollector collector(listener, base, readHtml);
    ReadMarkup(sPage, kind, collector);
}

void ReadSheetReferences(std::string& sCss, ReferenceListener& listener) {
    NormalizeLineBreaks(sCss);
    // No srcdoc reader is given, since only StyleText is called on this collector.
    PageReferenceCollector sheet(listener, BaseAddress(), {});
    sheet.StyleText({sCss, {{0, 1}}});
}

}  // namespace glimforge
