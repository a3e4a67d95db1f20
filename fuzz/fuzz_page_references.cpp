// A page's bytes through the check's reading of them: decoded as the check decodes them,
// then every reference found is UTF-8 text on a line the page has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/platform/Utf8.h"
#include "core/preflight/PageDecoding.h"
#include "core/preflight/PageReferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const glimforge::DecodedPage page =
        glimforge::DecodePage(std::string(reinterpret_cast<const char*>(data), size));
    if (!page.problem.empty()) {
        return 0;
    }
    const auto iBreaks = std::count_if(page.text.begin(), page.text.end(), [](char character) {
        return character == '\n' || character == '\r';
    });
    for (const glimforge::PageReference& reference : glimforge::ReferencesInPage(page.text)) {
        FUZZ_CHECK(glimforge::IsUtf8(reference.text));
        FUZZ_CHECK(reference.line >= 1 && reference.line <= static_cast<unsigned>(iBreaks) + 1);
    }
    return 0;
}
