#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/profile/ProfileEncoding.h"
#include "core/profile/ProfileText.h"

namespace glimforge {

// One INI-style file of the package, held in memory for the writes of one step
// and written out once, so that a step of thirty thousand entries does not read
// and rewrite the file thirty thousand times. On disk it ends up as the
// profile-string writes one by one would have left it.
class ProfileFile {
public:
    // Reads the file when it is there; a missing file starts empty. A file that begins
    // with a byte-order mark is read and written back in its UTF-8 or UTF-16.
    explicit ProfileFile(std::string sPath);

    // The profile-string write, with texts in UTF-8. A write that cannot be done changes
    // nothing, is remembered for the report and answers false: a text with a control
    // character, whose line break would start a line of its own, a character outside
    // the code page, or a file that could not be read.
    bool SetEntry(const std::string& sSection, const std::string& sKey, const std::string& sValue);

    // Writes the file out when a write changed it. Answers what went wrong with the file
    // in this step, naming the file, the entries not written and the reason; empty when
    // nothing did.
    std::string WriteOut() const;

private:
    bool RefuseWrite(const std::string& sSection, const std::string& sKey,
                     const std::string& sReason);
    // The text in the file's own bytes; nothing when it cannot be written there.
    bool FileBytes(const std::string& sText, std::string& bytes, std::string& sReason) const;

    std::string m_sPath;
    ProfileForm m_form = ProfileForm::CodePage;
    ProfileText m_text;
    std::string m_sReadProblem;  // the file is there but could not be read: it must stay as it is
    std::string m_sFirstRefusal;
    std::vector<std::string> m_refusedEntries;  // "[Section] Key", in the order refused
    bool m_bChanged = false;
};

// Runs the writes of one step on the file and writes it out once, also when the
// writes end in a failure, which then passes on. A write the file refused, or a
// failed write-out, ends in one Failure for the whole step.
void WriteProfileEntries(const std::string& sPath, const std::function<void(ProfileFile&)>& writes);

}  // namespace glimforge
