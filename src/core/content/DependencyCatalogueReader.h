#pragma once

#include <cstddef>
#include <string>

#include "core/content/DependencyRecord.h"

namespace glimforge {

// Reads a dependency catalogue record by record: 8-bit text in the package's code
// page, one record of four comma-separated fields a line. A field whose first
// non-blank character is a double quote runs to the next double quote, commas and
// line ends included; an unquoted field loses its surrounding blanks. Blank lines
// are passed over. Anything else is a Failure that names the line and what to mend.
class DependencyCatalogueReader {
public:
    // Reads the whole file at once, so that nothing stays open; a Failure when it cannot.
    explicit DependencyCatalogueReader(std::string sPath);

    // Reads the bytes of a catalogue, as the file at sPath would hold them.
    DependencyCatalogueReader(std::string sPath, const std::string& sBytes);

    bool AtEnd() const { return m_position == m_sText.size(); }

    // The next record; a Failure when it is not four fields, which ends the reading.
    DependencyRecord ReadRecord();

private:
    std::string ReadField(int iRecordLine, size_t iField);
    void SkipBlanks();
    void SkipBlankLines();
    void SkipLineEnd();
    bool AtFieldEnd() const;
    bool AtLineEnd() const;
    [[noreturn]] void Fail(int iLine, const std::string& sProblem) const;

    const std::string m_sPath;
    std::string m_sText;  // UTF-8
    size_t m_position = 0;
    int m_iLine = 1;
};

}  // namespace glimforge
