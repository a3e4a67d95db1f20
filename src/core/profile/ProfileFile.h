#pragma once

#include <functional>
#include <string>

#include "core/profile/ProfileText.h"

namespace glimforge {

// One INI-style file of the package, held in memory for the writes of one step
// and written out once, so that a step of thirty thousand entries does not read
// and rewrite the file thirty thousand times. On disk it ends up as the
// profile-string writes one by one would have left it.
class ProfileFile {
public:
    // Reads the file when it is there; a missing file starts empty.
    explicit ProfileFile(std::string sPath);

    // The profile-string write, with texts in UTF-8. A write that cannot be done
    // (a character outside the code page, a file that could not be read) changes
    // nothing and is remembered for the report.
    void SetEntry(const std::string& sSection, const std::string& sKey, const std::string& sValue);

    // Writes the file out when a write changed it. Answers what went wrong with
    // the file in this step, naming the file and the reason; empty when nothing did.
    std::string WriteOut() const;

private:
    void RefuseWrite(const std::string& sReason);

    std::string m_sPath;
    ProfileText m_text;
    std::string m_sReadProblem;  // the file is there but could not be read: it must stay as it is
    std::string m_sFirstRefusal;
    size_t m_iRefusedWrites = 0;
    bool m_bChanged = false;
};

// Runs the writes of one step on the file and writes it out once, also when the
// writes end in a failure, which then passes on. A write the file refused, or a
// failed write-out, ends in one Failure for the whole step.
void WriteProfileEntries(const std::string& sPath, const std::function<void(ProfileFile&)>& writes);

}  // namespace glimforge
