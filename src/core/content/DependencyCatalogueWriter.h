#pragma once

#include <string>

#include "core/content/DependencyRecord.h"

namespace glimforge {

// Writes a catalogue that DependencyCatalogueReader reads back unchanged: one line a
// record, four fields each in double quotes, separated by commas without blanks,
// ended by CR LF, in the package's 8-bit code page. Nothing inside a value is
// escaped, so a value that could not read back is refused rather than written.
class DependencyCatalogueWriter {
public:
    explicit DependencyCatalogueWriter(std::string sPath) : m_sPath(std::move(sPath)) {}

    // The record's line. A value holding a double quote, or a character the code page
    // cannot hold, is a Failure that names the record, the field and what to mend.
    std::string Line(const DependencyRecord& record) const;

    // Adds the record's line after those added before; a Failure as Line's, adding nothing.
    void Add(const DependencyRecord& record);

    // Writes the lines added, in one go, into a new file or over the file of that name;
    // writes nothing when none was added. A Failure when the file cannot be written.
    void WriteOut() const;

private:
    const std::string m_sPath;
    std::string m_sText;
};

}  // namespace glimforge
