#include "core/preflight/ReferenceFindings.h"

#include <optional>
#include <unordered_set>

#include "core/content/FileNameOnly.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/preflight/ReferenceTarget.h"

namespace glimforge {

namespace {

const std::string kOneFolder =
    "The package puts every content file into one folder, without the folders it came from, so "
    "this path leads nowhere.";
const std::string kNotThere =
    "This place is on your computer or network, not on the users' machines.";

// "Add "sky.jpg" on page 4 and refer to it as "sky.jpg"." or, when it is listed, the second half.
std::string ReferToName(const ReferenceTarget& target) {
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

class PageFindings {
public:
    PageFindings(const std::string& sPagePath, const ContentNameIndex& listed)
        : m_sPagePath(sPagePath), m_sPageName(FileNameOnly(sPagePath)), m_listed(listed) {}

    void Add(const PageReference& reference) {
        const ReferenceTarget target = ClassifyReference(reference.text, m_listed);
        if (!m_seen.insert(target.address).second) {
            return;
        }
        const std::optional<std::pair<FindingKind, std::string>> found = Advice(target);
        if (found) {
            findings.push_back(MakeFinding(found->first, m_sPageName, target.address,
                                           reference.line, found->second));
        }
    }

    std::vector<Finding> findings;

private:
    std::optional<std::pair<FindingKind, std::string>> Advice(const ReferenceTarget& target) const {
        switch (target.kind) {
            case ReferenceKind::NotAFile:
            case ReferenceKind::Listed:
                return std::nullopt;
            case ReferenceKind::LetterCase:
                return {{FindingKind::LetterCase,
                         "The content list has " + Quoted(target.listedName) +
                             ": this works on Windows, which ignores letter case, but not on a web "
                             "server, which does not. Write " +
                             Quoted(target.listedName) + "."}};
            case ReferenceKind::Missing:
                return {{FindingKind::MissingFile, MissingAdvice(target)}};
            case ReferenceKind::InFolder:
                return {{FindingKind::FileInSubfolder, kOneFolder + " " + ReferToName(target)}};
            case ReferenceKind::Absolute:
                return {{FindingKind::AbsolutePath, kNotThere + " " + ReferToName(target)}};
            case ReferenceKind::Web:
                return {{FindingKind::WebAddress,
                         "Fetched from the Internet while the screen saver runs: without a "
                         "connection, this part of the page stays empty."}};
        }
        return std::nullopt;
    }

    std::string MissingAdvice(const ReferenceTarget& target) const {
        const std::string sFolder = FromNativePath(ToNativePath(m_sPagePath).parent_path());
        if (IsExistingFile(JoinPath(sFolder, target.path))) {
            return Quoted(target.fileName) +
                   " lies beside the page but is not on the content list, "
                   "so the package leaves it out. Add it on page 4.";
        }
        return Quoted(target.fileName) +
               " is neither on the content list nor beside the page. Add "
               "the file on page 4, or correct the reference.";
    }

    const std::string& m_sPagePath;
    const std::string m_sPageName;
    const ContentNameIndex& m_listed;
    std::unordered_set<std::string> m_seen;  // addresses already told of
};

}  // namespace

std::vector<Finding> ReferenceFindings(const std::string& sPagePath,
                                       const std::vector<PageReference>& references,
                                       const ContentNameIndex& listed) {
    PageFindings page(sPagePath, listed);
    for (const PageReference& reference : references) {
        page.Add(reference);
    }
    return std::move(page.findings);
}

}  // namespace glimforge
