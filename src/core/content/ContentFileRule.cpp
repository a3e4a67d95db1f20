#include "core/content/ContentFileRule.h"

#include "core/content/FileNameOnly.h"
#include "core/platform/CodePage.h"
#include "core/platform/Collation.h"
#include "core/platform/Text.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {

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

void ContentNameIndex::Add(const std::string& sFilePathName) {
    m_namesByFoldedName.emplace(FoldedName(sFilePathName), FileNameOnly(sFilePathName));
}

void ContentNameIndex::Remove(const std::string& sFilePathName) {
    m_namesByFoldedName.erase(FoldedName(sFilePathName));
}

std::vector<std::string> ContentNameIndex::HtmlFileNames() const {
    const std::string sFoldedHtm = FoldCase(".htm");
    std::vector<std::string> names;
    for (const auto& [sFolded, sName] : m_namesByFoldedName) {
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

std::string ContentListFullWarning(int iLeftOut) {
    return "The list is full: it holds at most " + std::to_string(kMostContentFiles) +
           " files, so the last " + std::to_string(iLeftOut) +
           " file(s) you chose were not added.  Remove files you do not need, " +
           "then add the others again.";
}

}  // namespace glimforge
