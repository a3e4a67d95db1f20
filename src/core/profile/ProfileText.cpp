#include "core/profile/ProfileText.h"

#include <optional>
#include <string_view>

#include "core/platform/CodePage.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

// The line without its line end.
std::string_view Content(const std::string& line) {
    std::string_view content(line);
    if (!content.empty() && content.back() == '\n') {
        content.remove_suffix(1);
        if (!content.empty() && content.back() == '\r') {
            content.remove_suffix(1);
        }
    }
    return content;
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

// Code-page bytes in the form in which names that differ only in case are equal.
std::string Folded(std::string_view bytes) {
    return FoldCase(FromCodePage(std::string(bytes)));
}

std::string EntryLine(const std::string& sKey, const std::string& sValue) {
    std::string line;
    line.reserve(sKey.size() + 1 + sValue.size() + kLineEnd.size());
    line.append(sKey).append(1, '=').append(sValue).append(kLineEnd);
    return line;
}

void EndWithLineBreak(std::string& line) {
    if (line.empty() || line.back() != '\n') {
        line.append(kLineEnd);
    }
}

// The value runs from the first "=" to the line end, which stays as it was.
void ReplaceValue(std::string& line, const std::string& sValue) {
    const size_t valueStart = line.find('=') + 1;
    line.replace(valueStart, Content(line).size() - valueStart, sValue);
}

}  // namespace

ProfileText::ProfileText(const std::string& sBytes) {
    m_sections.emplace_back();
    for (size_t start = 0; start < sBytes.size();) {
        const size_t end = sBytes.find('\n', start);
        const size_t next = end == std::string::npos ? sBytes.size() : end + 1;
        AddLine(sBytes.substr(start, next - start));
        start = next;
    }
}

void ProfileText::AddLine(std::string line) {
    if (const std::optional<std::string_view> name = SectionName(line)) {
        m_sectionIndexes.emplace(Folded(*name), m_sections.size());
        m_sections.push_back(Section{{std::move(line)}, {}, 0});
        return;
    }
    Section& section = m_sections.back();
    if (const std::optional<std::string_view> key = KeyOf(line)) {
        section.keyLines.emplace(Folded(*key), section.lines.size());
    }
    if (!IsBlankLine(line)) {
        section.iLastContentLine = section.lines.size();
    }
    section.lines.push_back(std::move(line));
}

void ProfileText::SetEntry(const std::string& sSection, const std::string& sKey,
                           const std::string& sValue) {
    const auto sectionFound = m_sectionIndexes.find(Folded(sSection));
    if (sectionFound == m_sectionIndexes.end()) {
        AppendSection(sSection, sKey, sValue);
        return;
    }
    Section& section = m_sections[sectionFound->second];
    std::string foldedKey = Folded(sKey);
    const auto keyFound = section.keyLines.find(foldedKey);
    if (keyFound == section.keyLines.end()) {
        InsertEntry(section, std::move(foldedKey), EntryLine(sKey, sValue));
        return;
    }
    ReplaceValue(section.lines[keyFound->second], sValue);
}

void ProfileText::InsertEntry(Section& section, std::string foldedKey, std::string entryLine) {
    EndWithLineBreak(section.lines[section.iLastContentLine]);
    // Only blank lines follow the last content line, and they hold no key, so no
    // index of the key lines moves.
    const size_t iLine = section.iLastContentLine + 1;
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(iLine),
                         std::move(entryLine));
    section.keyLines.emplace(std::move(foldedKey), iLine);
    section.iLastContentLine = iLine;
}

void ProfileText::AppendSection(const std::string& sSection, const std::string& sKey,
                                const std::string& sValue) {
    if (std::string* last = LastLine()) {
        EndWithLineBreak(*last);
    }
    Section section{{"[" + sSection + "]" + std::string(kLineEnd), EntryLine(sKey, sValue)}, {}, 1};
    section.keyLines.emplace(Folded(sKey), 1);
    m_sectionIndexes.emplace(Folded(sSection), m_sections.size());
    m_sections.push_back(std::move(section));
}

std::string* ProfileText::LastLine() {
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (!section->lines.empty()) {
            return &section->lines.back();
        }
    }
    return nullptr;
}

std::string ProfileText::Bytes() const {
    size_t iSize = 0;
    for (const Section& section : m_sections) {
        for (const std::string& line : section.lines) {
            iSize += line.size();
        }
    }
    std::string bytes;
    bytes.reserve(iSize);
    for (const Section& section : m_sections) {
        for (const std::string& line : section.lines) {
            bytes += line;
        }
    }
    return bytes;
}

}  // namespace glimforge
