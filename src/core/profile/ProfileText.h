#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace glimforge {

// The bytes of an INI-style file, with the change that the Windows profile-string
// write makes to them. Every byte that a write does not touch stays as it was:
// comments, blank lines, spacing, line ends, a missing final line break.
//
// Sections and keys are found through indexes, so that a write costs about the
// same in a file of thirty thousand entries as in one of ten.
class ProfileText {
public:
    explicit ProfileText(const std::string& sBytes = {});

    // Sets one entry; all three texts are in the files' code page. The first
    // section and the first key of that name count, compared without regard to
    // case, a key after the blanks around it are cut off. A new key goes after
    // the last non-blank line of its section, a new section at the end of the file.
    void SetEntry(const std::string& sSection, const std::string& sKey, const std::string& sValue);

    std::string Bytes() const;

private:
    struct Section {
        std::vector<std::string>
            lines;  // each with its own line end; a named section's header first
        std::unordered_map<std::string, size_t>
            keyLines;                 // folded key -> the first line of that key
        size_t iLastContentLine = 0;  // the last line that is not blank; the header when none is
    };

    void AddLine(std::string line);
    void InsertEntry(Section& section, std::string foldedKey, std::string entryLine);
    void AppendSection(const std::string& sSection, const std::string& sKey,
                       const std::string& sValue);
    std::string* LastLine();

    std::vector<Section> m_sections;  // the first holds the lines above the first header
    std::unordered_map<std::string, size_t>
        m_sectionIndexes;  // folded name -> the first section of that name
};

}  // namespace glimforge
