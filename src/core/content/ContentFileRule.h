#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace glimforge {

// Positions in the content list are 16-bit numbers, so this many files fill it.
constexpr int kMostContentFiles = 32767;

// A path's file name as the content list tells names apart: without regard to case.
std::string FoldedName(const std::string& sFilePathName);

// The file names on the content list, keyed by their case-folded form: a second
// file of the same name is found without a walk through the whole list. The list
// keeps it in step: every path it adds or removes goes through here too.
class ContentNameIndex {
public:
    bool HoldsNameOf(const std::string& sFilePathName) const;
    // The listed file name equal to the path's in any letter case; empty when none is.
    std::string ListedNameOf(const std::string& sFilePathName) const;
    void Add(const std::string& sFilePathName);
    void Remove(const std::string& sFilePathName);

    // The names that hold ".htm" (and so ".html") in any letter case, in
    // alphabetical order without regard to case: what the screen lists offer.
    std::vector<std::string> HtmlFileNames() const;

private:
    std::unordered_map<std::string, std::string> m_namesByFoldedName;
};

// Why a content file's name cannot be in a package, as a phrase that follows "its name"
// (e.g. "holds the character \"?\""); empty when it can. Every content file is named in the
// 8-bit setup list and installed on Windows, so its name must suit both.
std::string ContentFileNameProblem(const std::string& sName);

// What keeps a file off the content list.
enum class ContentFileObstacle { None, NameUnfit, NameListed };

// The content file rule. Every content file lands in one folder of a package that is
// installed on Windows, so its name must be one Windows can hold and new to the list.
ContentFileObstacle ContentFileObstacleOf(const std::string& sFilePathName,
                                          const ContentNameIndex& listedNames);

// A file of a batch that the rule kept off the list.
struct LeftOutFile {
    std::string sFilePathName;
    ContentFileObstacle obstacle;
};

// The one warning after a batch that left files out: for one file its own warning; for
// more, how many, then their names by reason, a long list shortened.
std::string LeftOutFilesWarning(const std::vector<LeftOutFile>& leftOut);

// The warning when the list is full and the last iLeftOut files of a batch were not added.
std::string ContentListFullWarning(int iLeftOut);

}  // namespace glimforge
