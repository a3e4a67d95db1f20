/*
 * Sorts a listed file by its name into a page, a style sheet or an SVG drawing, and checks the
 * references of one such file. A file over the size limit, or bytes that do not decode as text,
 * yield a single finding and stop the check. Otherwise the decoded text goes to the sheet reader
 * or the markup reader, which report through a ReferenceFindings built around the sink.
 */
#include "core/preflight/ReferringFileCheck.h"

#include <utility>

#include "core/content/FileNameOnly.h"
#include "core/platform/Text.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/ContentFileCheck.h"
#include "core/preflight/PageReferences.h"
#include "core/preflight/ReferenceFindings.h"

namespace glimforge {

std::optional<TextFileKind> ReferringKindOf(const std::string& sFileName) {
    if (IsHtmlPageName(sFileName)) {
        return TextFileKind::Page;
    }
    if (EndsWithIgnoreCase(sFileName, ".css")) {
        return TextFileKind::StyleSheet;
    }
    if (EndsWithIgnoreCase(sFileName, ".svg")) {
        return TextFileKind::Drawing;
    }
    return std::nullopt;
}

void CheckReferringFile(const std::string& sPath, TextFileKind kind, const ReadableFile& opened,
                        const ContentNameIndex& listed, const FindingSink& sink) {
    const std::string sName = FileNameOnly(sPath);
    const std::string sNoun = NounOf(kind);
    // The limit is tested before reading, so a file over it is never loaded; the message shows the
    // limit in whole megabytes.
    if (opened.Size() > kLargestCheckedFile) {
        sink(MakeFinding(FindingKind::NotChecked, sName, sName, 0,
                         "The " + sNoun + " holds " + std::to_string(opened.Size()) +
                             " bytes, more than the check reads (" +
                             std::to_string(kLargestCheckedFile / (1024 * 1024)) +
                             " MB), so its references were not checked. Check them yourself."));
        return;
    }
    // The size is at most the limit here, so the cast to size_t keeps it whole.
    DecodedPage text = DecodeText(opened.Read(0, static_cast<size_t>(opened.Size())), kind);
    if (!text.problem.empty()) {
        sink(MakeFinding(FindingKind::BrokenPage, sName, sName, 0, text.problem));
        return;
    }
    ReferenceFindings findings(sPath, sNoun, listed, sink);
    if (kind == TextFileKind::StyleSheet) {
        ReadSheetReferences(text.text, findings);
    } else {
        const MarkupKind markup =
            kind == TextFileKind::Page ? MarkupKind::HtmlPage : MarkupKind::SvgDrawing;
        // A default BaseAddress means no <base href> applies at the start, so references are read
        // against the file's own place.
        ReadPageReferences(text.text, markup, BaseAddress(), findings);
    }
}

}  // namespace glimforge
