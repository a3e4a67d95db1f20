// The size reader on any text: it writes a number or refuses one too large, the two agree,
// and what it writes reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/platform/Failure.h"
#include "core/platform/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sTyped(reinterpret_cast<const char*>(data), size);
    const bool bRefused = !glimforge::NumberTextProblem(sTyped).empty();
    std::string sWritten;
    try {
        sWritten = glimforge::NumberText(sTyped, ".");
    } catch (const glimforge::Failure&) {
        FUZZ_CHECK(bRefused);
        return 0;
    }
    FUZZ_CHECK(!bRefused);
    FUZZ_CHECK(!sWritten.empty());
    FUZZ_CHECK(sWritten.find_first_not_of("0123456789.-+E") == std::string::npos);
    FUZZ_CHECK(glimforge::NumberText(sWritten, ".") == sWritten);
    return 0;
}
