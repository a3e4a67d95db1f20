#pragma once

#include <map>
#include <string>
#include <vector>

namespace glimforge {

// Positions in the content list are 16-bit numbers, so this many files fill it.
constexpr int kMostContentFiles = 32767;

// The file names on the content list, keyed by their case-folded form: a second
// file of the same name is found without a walk through the whole list, and the
// names come out in alphabetical order without regard to case. The list keeps it
// in step: every path it adds or removes goes through here too.
class ContentNameIndex {
public:
    bool HoldsNameOf(const std::string& sFilePathName) const;
    // The listed file name equal to the path's in any letter case; empty when none is.
    std::string ListedNameOf(const std::string& sFilePathName) const;
    void Add(const std::string& sFilePathName);
    void Remove(const std::string& sFilePathName);

    // The names that hold ".htm" (and so ".html") in any letter case, in
    // alphabetical order: what the screen lists offer.
    std::vector<std::string> HtmlFileNames() const;

private:
    std::map<std::string, std::string> m_namesByFoldedName;
};

// Why the file cannot join the content list, as the warning the author is shown;
// empty when it can. Every content file lands in one folder of a package that is
// installed on Windows, so its name must be new to the list and one Windows can hold.
std::string ContentFileRefusal(const std::string& sFilePathName, const ContentNameIndex& listedNames);

// The warning when the list is full and the last iLeftOut files of a batch were not added.
std::string ContentListFullWarning(int iLeftOut);

}  // namespace glimforge
