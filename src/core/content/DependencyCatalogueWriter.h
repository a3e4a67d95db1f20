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

    // The first record written replaces any file of that name; each further one
    // follows the records before it. A value holding a double quote, or a character
    // the code page cannot hold, is a Failure and nothing is written.
    void Write(const DependencyRecord& record);

private:
    std::string Line(const DependencyRecord& record) const;

    const std::string m_sPath;
    bool m_bStarted = false;
};

}  // namespace glimforge
