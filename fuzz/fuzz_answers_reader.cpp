// The answers reader on any text: it answers answers or refuses with a Failure, and
// nothing else escapes it (no parser exception, no crash).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/answers/AnswersFileReader.h"
#include "core/platform/Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sText(reinterpret_cast<const char*>(data), size);
    try {
        glimforge::ReadAnswersText(sText, "/nonexistent/glimforge-fuzz/answers.json");
    } catch (const glimforge::Failure&) {
        // a refusal, as the author would be told
    }
    return 0;
}
