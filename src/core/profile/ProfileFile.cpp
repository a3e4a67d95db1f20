#include "core/profile/ProfileFile.h"

#include <array>
#include <optional>

#include "core/platform/CodePage.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

std::string OutsideCodePageReason(const std::string& sText) {
    return Quoted(sText) + " holds " + Quoted(FirstCharacterOutsideCodePage(sText)) +
           ", a character that the package's 8-bit code page cannot hold. "
           "Leave that character out, then run the wizard again";
}

}  // namespace

ProfileFile::ProfileFile(std::string sPath) : m_sPath(std::move(sPath)) {
    std::string bytes;
    const std::string sProblem = ReadWholeFile(m_sPath, bytes);
    if (!sProblem.empty()) {
        // The file must stay as it is: a write-out would lose what could not be read.
        m_sReadProblem = "the file is there but could not be read (" + sProblem +
                         "), so it was left as it was. "
                         "Make sure it can be read, then run the wizard again";
        return;
    }
    m_text = ProfileText(bytes);
}

void ProfileFile::SetEntry(const std::string& sSection, const std::string& sKey,
                           const std::string& sValue) {
    if (!m_sReadProblem.empty()) {
        RefuseWrite(m_sReadProblem);
        return;
    }
    const std::array<const std::string*, 3> texts = {&sSection, &sKey, &sValue};
    std::array<std::string, 3> bytes;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::optional<std::string> converted = ToCodePage(*texts[i]);
        if (!converted) {
            RefuseWrite(OutsideCodePageReason(*texts[i]));
            return;
        }
        bytes[i] = std::move(*converted);
    }
    m_text.SetEntry(bytes[0], bytes[1], bytes[2]);
    m_bChanged = true;
}

void ProfileFile::RefuseWrite(const std::string& sReason) {
    if (m_iRefusedWrites == 0) {
        m_sFirstRefusal = sReason;
    }
    ++m_iRefusedWrites;
}

std::string ProfileFile::WriteOut() const {
    if (m_bChanged) {
        const std::string sProblem = ReplaceWholeFile(m_sPath, m_text.Bytes());
        if (!sProblem.empty()) {
            return "Could not write " + Quoted(m_sPath) + ": " + sProblem +
                   ". None of its entries were written; make sure its folder exists and can be "
                   "written to, "
                   "then run the wizard again.";
        }
    }
    if (m_iRefusedWrites == 0) {
        return {};
    }
    const std::string sEntries =
        m_iRefusedWrites == 1 ? "1 entry" : std::to_string(m_iRefusedWrites) + " entries";
    return "Could not write " + sEntries + " into " + Quoted(m_sPath) + ": " + m_sFirstRefusal +
           ".";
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
        if (sProblem.empty()) {
            throw;
        }
        throw Failure(std::string(failure.what()) + "\r\n\r\n" + sProblem);
    }
    const std::string sProblem = file.WriteOut();
    if (!sProblem.empty()) {
        throw Failure(sProblem);
    }
}

}  // namespace glimforge
