#include "core/preflight/StyleReferences.h"

#include "core/preflight/MarkupText.h"

namespace glimforge {

namespace {

bool IsNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '_';
}

// Whether the word (in lower case) starts at i, in any letter case, and not inside a longer name.
bool WordAt(const std::string& sCss, size_t i, const char* sWord) {
    if (i > 0 && IsNameCharacter(sCss[i - 1])) {
        return false;
    }
    for (size_t k = 0; sWord[k] != '\0'; ++k) {
        if (i + k >= sCss.size() || LowerAscii(sCss[i + k]) != sWord[k]) {
            return false;
        }
    }
    return true;
}

size_t SkipSpaces(const std::string& sCss, size_t i) {
    while (i < sCss.size() && IsMarkupSpace(sCss[i])) {
        ++i;
    }
    return i;
}

// The end of the string whose opening quote is at i (just past its closing quote).
size_t StringEnd(const std::string& sCss, size_t i) {
    const char quote = sCss[i];
    for (++i; i < sCss.size() && sCss[i] != quote; ++i) {
        i += sCss[i] == '\\' ? 1 : 0;
    }
    return i < sCss.size() ? i + 1 : i;
}

// The value of the string at i without its quotes.
std::string StringValue(const std::string& sCss, size_t i) {
    const size_t iEnd = StringEnd(sCss, i);
    const bool bClosed = iEnd > i + 1 && sCss[iEnd - 1] == sCss[i];
    return sCss.substr(i + 1, iEnd - i - (bClosed ? 2 : 1));
}

// Reads url( at i, records its file and answers where reading goes on.
size_t ReadUrl(const std::string& sCss, size_t i, std::vector<StyleReference>& references) {
    size_t j = SkipSpaces(sCss, i + 4);
    if (j < sCss.size() && (sCss[j] == '"' || sCss[j] == '\'')) {
        references.push_back({StringValue(sCss, j), j + 1});
        return StringEnd(sCss, j);
    }
    const size_t iClose = sCss.find(')', j);
    const size_t iEnd = iClose == std::string::npos ? sCss.size() : iClose;
    size_t iLast = iEnd;
    while (iLast > j && IsMarkupSpace(sCss[iLast - 1])) {
        --iLast;
    }
    references.push_back({sCss.substr(j, iLast - j), j});
    return iEnd;
}

}  // namespace

std::vector<StyleReference> ReferencesInStyle(const std::string& sCss) {
    std::vector<StyleReference> references;
    for (size_t i = 0; i < sCss.size();) {
        if (sCss.compare(i, 2, "/*") == 0) {
            const size_t iEnd = sCss.find("*/", i + 2);
            i = iEnd == std::string::npos ? sCss.size() : iEnd + 2;
        } else if (sCss[i] == '"' || sCss[i] == '\'') {
            i = StringEnd(sCss, i);
        } else if (WordAt(sCss, i, "url(")) {
            i = ReadUrl(sCss, i, references);
        } else if (sCss[i] == '@' && WordAt(sCss, i + 1, "import")) {
            i = SkipSpaces(sCss, i + 7);
            if (i < sCss.size() && (sCss[i] == '"' || sCss[i] == '\'')) {
                references.push_back({StringValue(sCss, i), i + 1});
                i = StringEnd(sCss, i);
            }
        } else {
            ++i;
        }
    }
    return references;
}

}  // namespace glimforge
