/*
 * Decides which files the content list can take and words the warnings for those it leaves out.
 * ContentNameIndex keys each listed file's bare name by its case-folded form, so files whose names
 * differ only in case or in folder collide. ContentFileObstacleOf judges a new file's name by its
 * fitness first, then against that index. LeftOutFilesWarning turns a batch's refused files into
 * one message: a detailed one for a single file, and one grouped by reason for more.
 */
#include "core/content/ContentFileRule.h"

#include "core/content/FileNameOnly.h"
#include "core/platform/CodePage.h"
#include "core/platform/Collation.h"
#include "core/platform/Text.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {

// Folding makes every lookup blind to letter case: "Intro.HTM" and "intro.htm", in any folders,
// share one key.
std::string FoldedName(const std::string& sFilePathName) {
    return FoldCase(FileNameOnly(sFilePathName));
}

bool ContentNameIndex::HoldsNameOf(const std::string& sFilePathName) const {
    return m_namesByFoldedName.count(FoldedName(sFilePathName)) != 0;
}

std::string ContentNameIndex::ListedNameOf(const std::string& sFilePathName) const {
    const auto found = m_namesByFoldedName.find(FoldedName(sFilePathName));
    return found == m_namesByFoldedName.end() ? std::string() : found->second;
}

// emplace keeps an existing key's entry, so a second file of the same folded name leaves the first
// one's spelling listed.
void ContentNameIndex::Add(const std::string& sFilePathName) {
    m_namesByFoldedName.emplace(FoldedName(sFilePathName), FileNameOnly(sFilePathName));
}

// Removal goes by folded name, so any path with that file name removes the entry, whatever its
// folder or letter case.
void ContentNameIndex::Remove(const std::string& sFilePathName) {
    m_namesByFoldedName.erase(FoldedName(sFilePathName));
}

std::vector<std::string> ContentNameIndex::HtmlFileNames() const {
    const std::string sFoldedHtm = FoldCase(".htm");
    std::vector<std::string> names;
    for (const auto& [sFolded, sName] : m_namesByFoldedName) {
        // This is a substring test, so "page.html" and "a.htm.bak" both count: ".htm" may sit
        // anywhere in the folded name.
        if (sFolded.find(sFoldedHtm) != std::string::npos) {
            names.push_back(sName);
        }
    }
    SortAlphabetically(names);
    return names;
}

std::string ContentFileNameProblem(const std::string& sName) {
    const std::string sProblem = WindowsFileNameProblem(sName);
    if (!sProblem.empty()) {
        return sProblem;
    }
    const std::string sCharacter = FirstCharacterOutsideCodePage(sName);
    if (!sCharacter.empty()) {
        return "holds the character " + Quoted(sCharacter) +
               ", which the package's 8-bit setup list cannot hold";
    }
    return {};
}

ContentFileObstacle ContentFileObstacleOf(const std::string& sFilePathName,
                                          const ContentNameIndex& listedNames) {
    // An unfit name is told before a duplicate, so a file whose name is both unfit and listed
    // counts as NameUnfit.
    if (!ContentFileNameProblem(FileNameOnly(sFilePathName)).empty()) {
        return ContentFileObstacle::NameUnfit;
    }
    return listedNames.HoldsNameOf(sFilePathName) ? ContentFileObstacle::NameListed
                                                  : ContentFileObstacle::None;
}

namespace {

// The warning for one file, the batch's only one.
std::string OneFileWarning(const std::string& sFilePathName, ContentFileObstacle obstacle) {
    const std::string sName = FileNameOnly(sFilePathName);
    switch (obstacle) {
        case ContentFileObstacle::NameUnfit:
            return "The file \"" + sFilePathName + "\" cannot be added, because its name " +
                   ContentFileNameProblem(sName) +
                   ".  Screen savers are installed on Windows: rename the file and add it again.";
        case ContentFileObstacle::NameListed:
            return "A file with the name " + sName + " already exists.  This file cannot be added.";
        case ContentFileObstacle::None:
            break;
    }
    return {};
}

// A batch can leave thousands out: the warning names this many of each reason.
constexpr std::size_t kNamesShown = 10;

// The group's heading, then a line for each of its first files and one for the rest.
std::string NameGroup(const std::string& sHeading, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return {};
    }
    std::string sGroup = "\r\n\r\n" + sHeading;
    // With 13 lines, the first 10 are shown, then "and 3 more".
    for (std::size_t i = 0; i < lines.size() && i < kNamesShown; ++i) {
        sGroup += "\r\n    " + lines[i];
    }
    if (lines.size() > kNamesShown) {
        sGroup += "\r\n    and " + std::to_string(lines.size() - kNamesShown) + " more";
    }
    return sGroup;
}

}  // namespace

std::string LeftOutFilesWarning(const std::vector<LeftOutFile>& leftOut) {
    // No files give an empty warning, and one file gives the wording with its full path.
    if (leftOut.size() <= 1) {
        return leftOut.empty() ? std::string()
                               : OneFileWarning(leftOut[0].sFilePathName, leftOut[0].obstacle);
    }
    std::vector<std::string> unfit;
    std::vector<std::string> listed;
    for (const LeftOutFile& file : leftOut) {
        const std::string sName = FileNameOnly(file.sFilePathName);
        // Every obstacle other than NameUnfit joins the already-listed group.
        if (file.obstacle == ContentFileObstacle::NameUnfit) {
            unfit.push_back(sName + ": its name " + ContentFileNameProblem(sName));
        } else {
            listed.push_back(sName);
        }
    }
    // The listed group comes before the unfit one. A group with no files adds no heading, so 3
    // duplicates give only the count line and that one group.
    return std::to_string(leftOut.size()) + " files were not added." +
           NameGroup("A file with the same name is already in the list:", listed) +
           NameGroup(
               "Screen savers are installed on Windows, and these names cannot be in a "
               "package: rename the files and add them again.",
               unfit);
}

std::string ContentListFullWarning(int iLeftOut) {
    return "The list is full: it holds at most " + std::to_string(kMostContentFiles) +
           " files, so the last " + std::to_string(iLeftOut) +
           " file(s) you chose were not added.  Remove files you do not need, " +
           "then add the others again.";
}

}  // namespace glimforge
