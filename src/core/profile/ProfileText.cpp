#include "core/profile/ProfileText.h"

#include <optional>
#include <string_view>

#include "core/platform/CodePage.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

// The line without its line end: LF, CR LF or a lone CR.
std::string_view Content(const std::string& line) {
    std::string_view content(line);
    if (!content.empty() && content.back() == '\n') {
        content.remove_suffix(1);
    }
    if (!content.empty() && content.back() == '\r') {
        content.remove_suffix(1);
    }
    return content;
}

bool EndsInLoneCarriageReturn(const std::string& line) {
    return !line.empty() && line.back() == '\r';
}

std::string_view TrimSpacesAndTabs(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsBlankLine(const std::string& line) {
    return Content(line).find_first_not_of(kBlanks) == std::string_view::npos;
}

// The name between the brackets of a section header; nothing for any other line.
std::optional<std::string_view> SectionName(const std::string& line) {
    const std::string_view text = TrimSpacesAndTabs(Content(line));
    const size_t close = text.find(']');
    if (text.empty() || text.front() != '[' || close == std::string_view::npos) {
        return std::nullopt;
    }
    return TrimSpacesAndTabs(text.substr(1, close - 1));
}

// The key of an entry line: what stands before its first "=".
std::optional<std::string_view> KeyOf(const std::string& line) {
    const std::string_view text = Content(line);
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return TrimSpacesAndTabs(text.substr(0, equals));
}

// The value runs from the first "=" to the line end, which stays as it was.
void ReplaceValue(std::string& line, const std::string& sValue) {
    const size_t valueStart = line.find('=') + 1;
    line.replace(valueStart, Content(line).size() - valueStart, sValue);
}

}  // namespace

ProfileText::ProfileText(const std::string& sBytes, Encoding encoding) : m_encoding(encoding) {
    m_sections.emplace_back();
    const size_t lastLineFeed = sBytes.rfind('\n');
    for (size_t start = 0; start < sBytes.size();) {
        const bool bLineFeedsAhead = lastLineFeed != std::string::npos && start <= lastLineFeed;
        const size_t end = sBytes.find(bLineFeedsAhead ? '\n' : '\r', start);
        const size_t next = end == std::string::npos ? sBytes.size() : end + 1;
        AddLine(sBytes.substr(start, next - start));
        start = next;
    }
    const size_t lastBreak = sBytes.find_last_of(kLineEnd);
    m_bEndsInLoneCarriageReturns = lastBreak != std::string::npos && sBytes[lastBreak] == '\r';
}

std::string ProfileText::Folded(const std::string& sText) const {
    return FoldCase(m_encoding == Encoding::Utf8 ? sText : FromCodePage(sText));
}

void ProfileText::AddLine(std::string line) {
    if (const std::optional<std::string_view> name = SectionName(line)) {
        m_sectionIndexes.emplace(Folded(std::string(*name)), m_sections.size());
        m_sections.push_back(Section{{std::move(line)}, {}, {}});
        return;
    }
    Section& section = m_sections.back();
    if (IsBlankLine(line)) {
        section.blankTail.push_back(std::move(line));
        return;
    }
    section.lines.insert(section.lines.end(), std::make_move_iterator(section.blankTail.begin()),
                         std::make_move_iterator(section.blankTail.end()));
    section.blankTail.clear();
    if (const std::optional<std::string_view> key = KeyOf(line)) {
        section.keyLines.emplace(Folded(std::string(*key)), section.lines.size());
    }
    section.lines.push_back(std::move(line));
}

void ProfileText::SetEntry(const std::string& sSection, const std::string& sKey,
                           const std::string& sValue) {
    std::string foldedSection = Folded(sSection);
    const auto sectionFound = m_sectionIndexes.find(foldedSection);
    size_t iSection = 0;
    if (sectionFound != m_sectionIndexes.end()) {
        iSection = sectionFound->second;
    } else {
        iSection = m_sections.size();
        m_sectionIndexes.emplace(std::move(foldedSection), iSection);
        m_sections.emplace_back();
        AppendLine(m_sections.back(), "[" + sSection + "]");
    }
    Section& section = m_sections[iSection];
    std::string foldedKey = Folded(sKey);
    const auto keyFound = section.keyLines.find(foldedKey);
    if (keyFound != section.keyLines.end()) {
        ReplaceValue(section.lines[keyFound->second], sValue);
        return;
    }
    // Only blank lines follow the last content line, and they are kept apart, so the
    // new line goes at the end of the section's lines and no index moves.
    section.keyLines.emplace(std::move(foldedKey), section.lines.size());
    AppendLine(section, sKey + "=" + sValue);
}

// Adds the text as the section's last non-blank line, ending it as the line before it
// ends: a lone CR where the file ends its lines so, else CR LF.
void ProfileText::AppendLine(Section& section, std::string text) {
    std::string* previous = section.lines.empty() ? LastLine() : &section.lines.back();
    const bool bLoneCarriageReturn =
        previous && (EndsInLoneCarriageReturn(*previous) ||
                     (previous->back() != '\n' && m_bEndsInLoneCarriageReturns));
    const std::string_view lineEnd = bLoneCarriageReturn ? std::string_view("\r") : kLineEnd;
    if (previous && previous->back() != '\n' && previous->back() != '\r') {
        previous->append(lineEnd);  // the file's last line had no line break
    }
    section.lines.push_back(std::move(text.append(lineEnd)));
}

std::string* ProfileText::LastLine() {
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (!section->blankTail.empty()) {
            return &section->blankTail.back();
        }
        if (!section->lines.empty()) {
            return &section->lines.back();
        }
    }
    return nullptr;
}

std::string ProfileText::Bytes() const {
    size_t iSize = 0;
    for (const Section& section : m_sections) {
        for (const auto* lines : {&section.lines, &section.blankTail}) {
            for (const std::string& line : *lines) {
                iSize += line.size();
            }
        }
    }
    std::string bytes;
    bytes.reserve(iSize);
    for (const Section& section : m_sections) {
        for (const auto* lines : {&section.lines, &section.blankTail}) {
            for (const std::string& line : *lines) {
                bytes += line;
            }
        }
    }
    return bytes;
}

}  // namespace glimforge
