// The answers reader and the pages' checks of what it read, on any text: they answer answers
// or refuse with a Failure, and nothing else escapes them (no parser exception, no crash).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/answers/AnswersFileReader.h"
#include "core/answers/AnswersJudgement.h"
#include "core/platform/Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string sText(reinterpret_cast<const char*>(data), size);
    try {
        glimforge::AnswersJudgement judgement;
        judgement.dependencyList = [] { return std::vector<std::string>{"Sample - Sound Pack"}; };
        glimforge::JudgeAnswers(
            glimforge::ReadAnswersText(sText, "/nonexistent/glimforge-fuzz/answers.json"),
            judgement);
    } catch (const glimforge::Failure&) {
        // a refusal, as the author would be told
    }
    return 0;
}
