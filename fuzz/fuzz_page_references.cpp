// A page's bytes through the check's reading of them: decoded as the check decodes them,
// then every reference found, in the page and in the drawing the same bytes make, is UTF-8
// text no longer than the check keeps, on a line the page has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/platform/Utf8.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/PageDecoding.h"
#include "core/preflight/PageReferences.h"

namespace {

class ReferenceProperties : public glimforge::ReferenceListener {
public:
    explicit ReferenceProperties(unsigned iLines) : m_iLines(iLines) {}

    void Reference(const glimforge::PageReference& reference,
                   const glimforge::BaseAddress&) override {
        FUZZ_CHECK(glimforge::IsUtf8(reference.text));
        FUZZ_CHECK(reference.text.size() <= glimforge::kLongestReference);
        FUZZ_CHECK(reference.line >= 1 && reference.line <= m_iLines);
    }
    void NotRead(unsigned iLine, const std::string&) override {
        FUZZ_CHECK(iLine >= 1 && iLine <= m_iLines);
    }

private:
    unsigned m_iLines;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sBytes(reinterpret_cast<const char*>(data), size);
    for (const auto kind : {glimforge::MarkupKind::HtmlPage, glimforge::MarkupKind::SvgDrawing}) {
        glimforge::DecodedPage page = glimforge::DecodeText(
            sBytes, kind == glimforge::MarkupKind::HtmlPage ? glimforge::TextFileKind::Page
                                                            : glimforge::TextFileKind::Drawing);
        if (!page.problem.empty()) {
            continue;
        }
        glimforge::NormalizeLineBreaks(page.text);
        const auto iBreaks = std::count(page.text.begin(), page.text.end(), '\n');
        ReferenceProperties properties(static_cast<unsigned>(iBreaks) + 1);
        glimforge::ReadPageReferences(page.text, kind, glimforge::BaseAddress(), properties);
    }
    return 0;
}
