/*
 * Turns each reference of one listed file into at most one finding with advice. Each reference is
 * classified against its base and the content list, and references that name no file or name a
 * listed file exactly are dropped. A repeat of the same shown address read against the same base
 * href is dropped too, through m_told. The advice is chosen by kind and is prefixed with what the
 * page's <base href> led to whenever one was applied. For a missing file, the advice depends on
 * whether the file exists beside the checked file on disk.
 */
#include "core/preflight/ReferenceFindings.h"

#include "core/content/FileNameOnly.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/preflight/CheckLimits.h"
#include "core/preflight/LongReferences.h"

namespace glimforge {

namespace {

const std::string kOneFolder =
    "The package puts every content file into one folder, without the folders it came from, so "
    "this path leads nowhere.";
const std::string kNotThere =
    "This place is on your computer or network, not on the users' machines.";
const std::string kFetched =
    "Fetched from the Internet while the screen saver runs: without a connection, this part of "
    "the page stays empty.";

// Missing, LeadsNowhere and any other kind not named here all become MissingFile. Reference
// filters out NotAFile and Listed before this is reached.
FindingKind KindOf(ReferenceKind kind) {
    switch (kind) {
        case ReferenceKind::LetterCase:
            return FindingKind::LetterCase;
        case ReferenceKind::InFolder:
            return FindingKind::FileInSubfolder;
        case ReferenceKind::Absolute:
            return FindingKind::AbsolutePath;
        case ReferenceKind::Web:
            return FindingKind::WebAddress;
        default:
            return FindingKind::MissingFile;
    }
}

// "Add "sky.jpg" on page 4 and refer to it as "sky.jpg"." or, when it is listed, the second half.
std::string ReferToName(const ReferenceTarget& target) {
    // With no file name to suggest, for instance when the path ends in '/', the advice stays
    // general.
    if (target.fileName.empty()) {
        return "Refer to a file of the content list by its name alone.";
    }
    if (!target.listedName.empty()) {
        return Quoted(target.listedName) + " is on the content list: refer to it as " +
               Quoted(target.listedName) + ".";
    }
    return "Add " + Quoted(target.fileName) + " on page 4 and refer to it as " +
           Quoted(target.fileName) + ".";
}

// What to do when the page's <base href> leads the reference astray.
std::string LeaveOutBase(const ReferenceTarget& target) {
    if (!target.listedName.empty()) {
        return "Remove the <base> element, so that the reference leads to " +
               Quoted(target.listedName) + " of the content list.";
    }
    return "Add " + Quoted(target.fileName) +
           " on page 4 and remove the <base> element, so that the reference leads to it.";
}

std::string ThroughBase(const ReferenceTarget& target) {
    return "Through the page's <base href=" + Quoted(target.baseHref) + ">, this leads to " +
           Quoted(target.through) + ".";
}

}  // namespace

// m_sFolder is the parent folder of the file's path. MissingAdvice joins it with a reference's
// path to look beside the file.
ReferenceFindings::ReferenceFindings(const std::string& sFilePath, const std::string& sFileKind,
                                     const ContentNameIndex& listed, const FindingSink& sink)
    : m_sFileName(FileNameOnly(sFilePath)),
      m_sFolder(FromNativePath(ToNativePath(sFilePath).parent_path())),
      m_sFileKind(sFileKind),
      m_listed(listed),
      m_sink(sink) {}

void ReferenceFindings::Reference(const PageReference& reference, const BaseAddress& base) {
    const ReferenceTarget target = ClassifyReference(reference.text, base, m_listed);
    if (target.kind == ReferenceKind::NotAFile || target.kind == ReferenceKind::Listed) {
        return;
    }
    // A cut reference is told by the start it is shown by.
    const std::string sShown = reference.cut ? ShownStartOf(target.address) : target.address;
    // The key joins the shown address and the base href with '\n'. The same address read through a
    // different <base href> is therefore told again, while cut references sharing a shown start
    // are told once.
    if (!m_told.insert(sShown + '\n' + target.baseHref).second) {
        return;
    }
    m_sink(MakeFinding(KindOf(target.kind), m_sFileName, sShown, reference.line,
                       Advice(target, reference.cut)));
}

void ReferenceFindings::NotRead(unsigned iLine, const std::string& sWhy) {
    // No address is involved here, so the file's own name stands where the reference would.
    m_sink(MakeFinding(FindingKind::NotChecked, m_sFileName, m_sFileName, iLine, sWhy));
}

std::string ReferenceFindings::Advice(const ReferenceTarget& target, bool bCut) const {
    // baseHref is set only when a <base href> other than the page's own folder shaped the target.
    const bool bThroughBase = !target.baseHref.empty();
    if (target.kind == ReferenceKind::Web) {
        return bThroughBase ? "Through the page's <base href=" + Quoted(target.baseHref) +
                                  ">, this leads to " + Quoted(target.through) + ": " + kFetched
                            : kFetched;
    }
    // Web is handled before this check, so a cut web address still gets the fetch advice rather
    // than this one.
    if (bCut) {
        return "This reference is longer than any path can be (more than " +
               std::to_string(kLongestReference) +
               " characters), so it names no file of the package; only its start is shown. "
               "Correct the reference.";
    }
    switch (target.kind) {
        case ReferenceKind::LetterCase:
            return (bThroughBase ? ThroughBase(target) + " " : "") + "The content list has " +
                   Quoted(target.listedName) +
                   ": this works on Windows, which ignores letter case, but not on a web "
                   "server, which does not. Write " +
                   Quoted(target.listedName) + ".";
        case ReferenceKind::Missing:
            return (bThroughBase ? ThroughBase(target) + " " : "") + MissingAdvice(target);
        case ReferenceKind::InFolder:
            return bThroughBase
                       ? ThroughBase(target) + " " + kOneFolder + " " + LeaveOutBase(target)
                       : kOneFolder + " " + ReferToName(target);
        case ReferenceKind::Absolute:
            return bThroughBase ? ThroughBase(target) + " " + kNotThere + " " + LeaveOutBase(target)
                                : kNotThere + " " + ReferToName(target);
        case ReferenceKind::LeadsNowhere:
            return "The page's <base href=" + Quoted(target.baseHref) +
                   "> names no folder, so this reference leads nowhere. Remove the <base> "
                   "element, or let it name a folder.";
        default:
            return {};
    }
}

std::string ReferenceFindings::MissingAdvice(const ReferenceTarget& target) const {
    // Looks on the author's disk at the reference's path, joined to the checked file's folder, to
    // tell a file left off the list from one that is absent.
    if (IsExistingFile(JoinPath(m_sFolder, target.path))) {
        return Quoted(target.fileName) + " lies beside the " + m_sFileKind +
               " but is not on the content list, so the package leaves it out. Add it on page 4.";
    }
    return Quoted(target.fileName) + " is neither on the content list nor beside the " +
           m_sFileKind + ". Add the file on page 4, or correct the reference.";
}

}  // namespace glimforge
