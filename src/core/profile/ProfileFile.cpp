/*
 * Buffers one INI-style file's entry writes in memory and writes them out once. The constructor
 * reads and decodes the file into a ProfileText. SetEntry converts each text to the file's bytes
 * and hands it on, recording a refused write instead of failing. WriteOut saves the file only if
 * something changed and builds the report of refusals. WriteProfileEntries ties these together for
 * one step and turns any problem into a Failure.
 */
#include "core/profile/ProfileFile.h"

#include <array>
#include <optional>

#include "core/platform/CodePage.h"
#include "core/platform/Failure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

std::string OutsideCodePageReason(const std::string& sText) {
    return Quoted(WithControlsShown(sText)) + " holds " +
           Quoted(FirstCharacterOutsideCodePage(sText)) +
           ", a character that the package's 8-bit code page cannot hold. "
           "Leave that character out, then run the wizard again";
}

std::string ControlCharacterReason(const std::string& sText, const std::string& sControl) {
    return Quoted(WithControlsShown(sText)) + " holds " + sControl +
           ", which has no place in a line of the file. Leave it out, then run the wizard again";
}

}  // namespace

ProfileFile::ProfileFile(std::string sPath) : m_sPath(std::move(sPath)) {
    std::string bytes;
    std::string sProblem = ReadWholeFile(m_sPath, bytes);
    std::string sText;
    // Decoding runs only on bytes that were read without a problem.
    if (sProblem.empty() && !DecodeProfileBytes(bytes, m_form, sText)) {
        sProblem = "it begins with a UTF-16 byte-order mark but does not hold UTF-16 text";
    }
    // With a read problem m_text stays empty and every later SetEntry is refused, so m_bChanged
    // stays false and WriteOut never replaces the file.
    if (!sProblem.empty()) {
        // The file must stay as it is: a write-out would lose what could not be read.
        m_sReadProblem = "the file is there but could not be read (" + sProblem +
                         "), so it was left as it was. "
                         "Make sure it can be read, then run the wizard again";
        return;
    }
    // A UTF-16 file was already turned into UTF-8 by decoding, so it is edited as UTF-8 too.
    m_text = ProfileText(sText, m_form == ProfileForm::CodePage ? ProfileText::Encoding::CodePage
                                                                : ProfileText::Encoding::Utf8);
}

bool ProfileFile::SetEntry(const std::string& sSection, const std::string& sKey,
                           const std::string& sValue) {
    if (!m_sReadProblem.empty()) {
        return RefuseWrite(sSection, sKey, m_sReadProblem);
    }
    // All three texts are converted before the text is touched, so one refused text leaves the
    // entry wholly unwritten.
    const std::array<const std::string*, 3> texts = {&sSection, &sKey, &sValue};
    std::array<std::string, 3> bytes;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string sReason;
        if (!FileBytes(*texts[i], bytes[i], sReason)) {
            return RefuseWrite(sSection, sKey, sReason);
        }
    }
    m_text.SetEntry(bytes[0], bytes[1], bytes[2]);
    m_bChanged = true;
    return true;
}

bool ProfileFile::FileBytes(const std::string& sText, std::string& bytes,
                            std::string& sReason) const {
    // The last guard: the entry's own checks refuse these where they come in.
    if (const std::string sControl = FirstControlCharacter(sText); !sControl.empty()) {
        sReason = ControlCharacterReason(sText, sControl);
        return false;
    }
    // A Unicode file takes the UTF-8 texts as they are. Only a code-page file needs converting,
    // and that fails on a character outside the page.
    if (m_form != ProfileForm::CodePage) {
        bytes = sText;  // the file holds Unicode, as the texts do
        return true;
    }
    std::optional<std::string> converted = ToCodePage(sText);
    if (!converted) {
        sReason = OutsideCodePageReason(sText);
        return false;
    }
    bytes = std::move(*converted);
    return true;
}

bool ProfileFile::RefuseWrite(const std::string& sSection, const std::string& sKey,
                              const std::string& sReason) {
    // Only the first refusal's reason is kept for the report, while every refused entry is named.
    if (m_refusedEntries.empty()) {
        m_sFirstRefusal = sReason;
    }
    m_refusedEntries.push_back(WithControlsShown("[" + sSection + "] " + sKey));
    return false;
}

std::string ProfileFile::WriteOut() const {
    // Nothing is written when no entry changed, which also leaves an unreadable file alone.
    if (m_bChanged) {
        const std::string sProblem =
            ReplaceWholeFile(m_sPath, EncodeProfileText(m_text.Bytes(), m_form));
        // A failed write-out returns on its own message, without the list of refused entries.
        if (!sProblem.empty()) {
            return "Could not write " + Quoted(m_sPath) + ": " + sProblem +
                   ". None of its entries were written; make sure its folder exists and can be "
                   "written to, then run the wizard again.";
        }
    }
    if (m_refusedEntries.empty()) {
        return {};
    }
    const std::string sEntries = ListedNames(m_refusedEntries, 10);  // a long list by its first ten
    // For example, three refusals give "Could not write 3 entries (...) into ...: <first reason>."
    const std::string sCount = m_refusedEntries.size() == 1
                                   ? "1 entry"
                                   : std::to_string(m_refusedEntries.size()) + " entries";
    return "Could not write " + sCount + " (" + sEntries + ") into " + Quoted(m_sPath) + ": " +
           m_sFirstRefusal + ".";
}

void WriteProfileEntries(const std::string& sPath,
                         const std::function<void(ProfileFile&)>& writes) {
    ProfileFile file(sPath);
    try {
        writes(file);
    } catch (const std::exception& failure) {
        // The entries written before the failure stay, as the writes one by one would have left
        // them.
        const std::string sProblem = file.WriteOut();
        // Writing out after a failure keeps the entries set before it. With no write-out problem
        // the caught exception passes on unchanged; otherwise a Failure joins both messages.
        if (sProblem.empty()) {
            throw;
        }
        throw Failure(std::string(failure.what()) + "\r\n\r\n" + sProblem);
    }
    const std::string sProblem = file.WriteOut();
    // Refused writes and write-out problems both end in one Failure.
    if (!sProblem.empty()) {
        throw Failure(sProblem);
    }
}

}  // namespace glimforge
