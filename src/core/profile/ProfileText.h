#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace glimforge {

// The bytes of an INI-style file, with the change that the Windows profile-string
// write makes to them. Every byte that a write does not touch stays as it was:
// comments, blank lines, spacing, line ends, a missing final line break.
//
// Lines end where Windows' reading ends them: at a line feed (with the carriage return
// before it), and where no line feed follows any more, at a lone carriage return. A new
// line ends as the line before it does, so that a file of lone carriage returns stays one.
//
// Sections and keys are found through indexes, and a section keeps the blank lines at its
// end apart, so that a write costs about the same in a file of thirty thousand entries,
// or of thirty thousand blank lines, as in one of ten.
class ProfileText {
public:
    // How the bytes hold text: the package's 8-bit code page, or UTF-8 (a file that
    // began with a byte-order mark, which the caller has taken off).
    enum class Encoding { CodePage, Utf8 };

    explicit ProfileText(const std::string& sBytes = {}, Encoding encoding = Encoding::CodePage);

    // Sets one entry; all three texts are in the file's encoding. The first section and
    // the first key of that name count, compared without regard to case, a key after the
    // blanks around it are cut off. A new key goes after the last non-blank line of its
    // section, a new section at the end of the file.
    void SetEntry(const std::string& sSection, const std::string& sKey, const std::string& sValue);

    std::string Bytes() const;

private:
    struct Section {
        std::vector<std::string>
            lines;  // each with its own line end; a named section's header first
        std::vector<std::string> blankTail;  // the blank lines after the last non-blank one
        std::unordered_map<std::string, size_t>
            keyLines;  // folded key -> the first line of that key
    };

    void AddLine(std::string line);
    void AppendLine(Section& section, std::string text);
    std::string Folded(const std::string& sText) const;
    std::string* LastLine();

    Encoding m_encoding;
    bool m_bEndsInLoneCarriageReturns = false;  // the file's last line break is a lone CR
    std::vector<Section> m_sections;            // the first holds the lines above the first header
    std::unordered_map<std::string, size_t> m_sectionIndexes;  // folded name -> its first section
};

}  // namespace glimforge
