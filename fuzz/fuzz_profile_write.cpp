// The profile write on any file: after one entry is written, a reader finds the value under
// its key, and every line the write did not touch is there byte for byte, in its order.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "core/profile/ProfileText.h"

namespace {

// Lines as Windows reads them: ended by a line feed, and where none follows any more, by
// a lone carriage return. Each keeps its line end.
std::vector<std::string> Lines(const std::string& sBytes) {
    std::vector<std::string> lines;
    const size_t lastLineFeed = sBytes.rfind('\n');
    for (size_t start = 0; start < sBytes.size();) {
        const bool bLineFeedsAhead = lastLineFeed != std::string::npos && start <= lastLineFeed;
        const size_t end = sBytes.find(bLineFeedsAhead ? '\n' : '\r', start);
        const size_t next = end == std::string::npos ? sBytes.size() : end + 1;
        lines.push_back(sBytes.substr(start, next - start));
        start = next;
    }
    return lines;
}

std::string WithoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string Trimmed(const std::string& sText) {
    const size_t first = sText.find_first_not_of(" \t");
    return first == std::string::npos
               ? std::string()
               : sText.substr(first, sText.find_last_not_of(" \t") - first + 1);
}

std::string Upper(std::string sText) {
    for (char& character : sText) {
        character = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                         : character;
    }
    return sText;
}

// The value of the first key of that name in the first section of that name, names
// compared without regard to ASCII case: the reading of a settings file.
std::optional<std::string> ValueOf(const std::vector<std::string>& lines,
                                   const std::string& sSection, const std::string& sKey) {
    bool bInSection = false;
    bool bSeenSection = false;
    for (const std::string& line : lines) {
        const std::string sContent = Trimmed(WithoutLineEnd(line));
        const size_t close = sContent.find(']');
        if (!sContent.empty() && sContent.front() == '[' && close != std::string::npos) {
            if (bSeenSection && bInSection) {
                return std::nullopt;
            }
            bInSection =
                !bSeenSection && Upper(Trimmed(sContent.substr(1, close - 1))) == Upper(sSection);
            bSeenSection = bSeenSection || bInSection;
            continue;
        }
        const std::string sText = WithoutLineEnd(line);
        const size_t equals = sText.find('=');
        if (bInSection && equals != std::string::npos &&
            Upper(Trimmed(sText.substr(0, equals))) == Upper(sKey)) {
            return sText.substr(equals + 1);
        }
    }
    return std::nullopt;
}

// The old line as it stands in the new file: the same bytes, or, for the old last line
// that had no line break, the same bytes with one.
bool Kept(const std::string& sBefore, const std::string& sAfter, bool bLastBefore) {
    const bool bHadNoBreak = sBefore.empty() || (sBefore.back() != '\n' && sBefore.back() != '\r');
    return sAfter == sBefore || (bLastBefore && bHadNoBreak && sAfter.size() > sBefore.size() &&
                                 sAfter.compare(0, sBefore.size(), sBefore) == 0 &&
                                 WithoutLineEnd(sAfter) == WithoutLineEnd(sBefore));
}

// Every old line is in the new file, in its order, except for one whose value changed in
// its place; or the new file has one or two lines more (a key, or a section and its key)
// at one place, and every old line around them is kept.
bool KeepsUntouchedLines(const std::vector<std::string>& before,
                         const std::vector<std::string>& after) {
    const auto isLast = [&](size_t i) { return i + 1 == before.size(); };
    if (after.size() == before.size()) {
        size_t iChanged = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            iChanged += Kept(before[i], after[i], isLast(i)) ? 0 : 1;
        }
        return iChanged <= 1;
    }
    if (after.size() < before.size() || after.size() > before.size() + 2) {
        return false;
    }
    const size_t iAdded = after.size() - before.size();
    size_t iPlace = 0;
    while (iPlace < before.size() && Kept(before[iPlace], after[iPlace], isLast(iPlace))) {
        ++iPlace;
    }
    for (size_t i = iPlace; i < before.size(); ++i) {
        if (!Kept(before[i], after[i + iAdded], isLast(i))) {
            return false;
        }
    }
    return true;
}

// A name of letters and digits: the section and key names the package writes are such.
std::string Name(FuzzedDataProvider& data) {
    std::string sName = data.ConsumeRandomLengthString(12);
    std::string sKept;
    for (const char character : sName) {
        if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
            (character >= '0' && character <= '9')) {
            sKept += character;
        }
    }
    return sKept.empty() ? "Key" : sKept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::string sSection = Name(data);
    const std::string sKey = Name(data);
    std::string sValue = data.ConsumeRandomLengthString(64);
    sValue.erase(
        std::remove_if(sValue.begin(), sValue.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
        sValue.end());  // the write refuses control characters before they come here
    const std::string sBefore = data.ConsumeRemainingBytesAsString();

    glimforge::ProfileText text(sBefore);
    text.SetEntry(sSection, sKey, sValue);
    const std::string sAfter = text.Bytes();

    const std::vector<std::string> after = Lines(sAfter);
    FUZZ_CHECK(ValueOf(after, sSection, sKey) == sValue);
    FUZZ_CHECK(KeepsUntouchedLines(Lines(sBefore), after));
    return 0;
}
