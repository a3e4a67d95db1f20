/*
 * Works out the whole package before anything is written. PlanPackage pairs each source (the host
 * template, the setup kit, page 4's content files and the ticked dependencies' files) with its
 * place in the layout and records the source's size as looked at then. Files then merges the plan
 * into one list keyed by the case-folded place. A later file at a place already listed either
 * replaces that entry or marks it as written, and the entry keeps its first position. A dependency
 * whose catalogue line cannot be formed, or whose source has no size, is left out of the plan.
 */
#include "core/generator/PackagePlan.h"

#include <unordered_map>

#include "core/checks/PageChecks.h"
#include "core/content/FileNameOnly.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

// Uses a size that was looked at already, as the content files' sizes are when passed to
// PlanPackage; the other overload looks at the source's size now.
PlannedCopy PlanCopy(std::string sSource, std::string sTarget, FileSizeLook look) {
    return {std::move(sSource), std::move(sTarget), look.bytes, std::move(look.sProblem)};
}

PlannedCopy PlanCopy(std::string sSource, std::string sTarget) {
    FileSizeLook look = LookAtFileSize(sSource);
    return PlanCopy(std::move(sSource), std::move(sTarget), std::move(look));
}

// The files by their place, each once.
class FileList {
public:
    explicit FileList(std::size_t iExpected) {
        m_files.reserve(iExpected);
        m_indexByPlace.reserve(iExpected);
    }

    // A copy whose source had no size is not listed at all, so the manifest never reads back a
    // file that its step failed to make.
    void Copied(const PlannedCopy& copy, bool bContent = false) {
        if (copy.bytes) {
            Put({copy.target, *copy.bytes, false, bContent});
        }
    }

    // A file the build writes entries into: the one at its place, else a new empty one.
    void Written(const std::string& sPath) {
        // The lookup folds letter case. The setup list or settings file landing on a copied file's
        // place in other letters marks that copy as written and keeps its copied size as the
        // starting size.
        const auto found = m_indexByPlace.find(FoldCase(sPath));
        if (found == m_indexByPlace.end()) {
            Put({sPath, 0, true, false});
        } else {
            m_files[found->second].bWritten = true;
        }
    }

    void Put(PackageFile file) {
        // emplace keeps the first index for a place, so a later file there overwrites the entry in
        // its first position. A dependency named like a content copy thus replaces it and clears
        // bContent.
        const auto [place, bNew] = m_indexByPlace.emplace(FoldCase(file.path), m_files.size());
        if (bNew) {
            m_files.push_back(std::move(file));
        } else {
            m_files[place->second] = std::move(file);
        }
    }

    // Callable only on an rvalue because it moves the vector out; Files uses it as
    // std::move(files).Files() after the last Put.
    std::vector<PackageFile> Files() && { return std::move(m_files); }

private:
    std::vector<PackageFile> m_files;
    std::unordered_map<std::string, std::size_t> m_indexByPlace;
};

// Each ticked dependency's file that its step copies, and the bytes of the catalogue lines
// that list them.
void PlanDependencies(PackagePlan& plan) {
    // catalogueBytes counts only the lines of records whose file is actually planned, so it
    // matches the catalogue the dependency step writes.
    for (const DependencyRecord& record : plan.dependencies->records) {
        std::string sLine;
        try {
            sLine = PackageCatalogueLine(record, plan.layout);
        } catch (const Failure&) {
            continue;  // its step fails on it and says why
        }
        PlannedCopy copy = PlanCopy(plan.layout.DependencySource(record.fileName),
                                    plan.layout.DependencyCopy(record.fileName));
        if (copy.bytes) {
            plan.dependencyFiles.push_back(std::move(copy));
            plan.catalogueBytes += sLine.size();
        }
    }
}

}  // namespace

std::uintmax_t PackagePlan::ContentBytes() const {
    std::uintmax_t bytes = 0;
    for (const PlannedCopy& file : contentFiles) {
        bytes += file.bytes.value_or(0);
    }
    return bytes;
}

std::vector<PackageFile> PackagePlan::Files() const {
    // Besides the listed files: the host, the setup list, the settings file and the
    // dependency catalogue.
    FileList files(contentFiles.size() + setupKit.size() + dependencyFiles.size() + 4);
    files.Copied(host);
    for (const PlannedCopy& file : setupKit) {
        files.Copied(file);
    }
    // Comes after the setup kit so that a kit file at the setup list's place is marked written
    // rather than listed twice.
    files.Written(layout.SetupList());
    for (const PlannedCopy& file : contentFiles) {
        files.Copied(file, true);
    }
    // After the content files: a content file at the settings file's place stays bContent but
    // becomes bWritten, so the manifest reads it back instead of using its copy's digest.
    files.Written(layout.SettingsFile());
    for (const PlannedCopy& file : dependencyFiles) {
        files.Copied(file);
    }
    if (!dependencyFiles.empty()) {
        // The catalogue exists only when some dependency file is planned; its size is the sum of
        // its lines.
        files.Put({layout.PackageCatalogue(), catalogueBytes, false, false});
    }
    return std::move(files).Files();
}

PackagePlan PlanPackage(const PackageAnswers& answers, const std::string& sApplicationFolder) {
    return PlanPackage(answers, sApplicationFolder, LookAtContentFiles(answers.contentFiles));
}

PackagePlan PlanPackage(const PackageAnswers& answers, const std::string& sApplicationFolder,
                        const std::vector<FileSizeLook>& contentLooks) {
    PackagePlan plan{PackageLayout(sApplicationFolder, answers.packageDirectory,
                                   answers.ScreenSaverName()),
                     {}, {}, {}, ActiveXControls(answers.contentFiles), std::nullopt, {}, 0};
    const PackageLayout& layout = plan.layout;
    plan.host = PlanCopy(layout.HostTemplate(), layout.HostCopy());
    for (const PackageLayout::KitFile& file : layout.SetupKit()) {
        plan.setupKit.push_back(PlanCopy(file.source, file.target));
    }
    plan.contentFiles.reserve(answers.contentFiles.size());
    for (std::size_t i = 0; i < answers.contentFiles.size(); ++i) {
        const std::string& sPath = answers.contentFiles[i].path;
        // at() throws std::out_of_range when fewer looks than content files are given.
        plan.contentFiles.push_back(PlanCopy(sPath, layout.ContentCopy(sPath), contentLooks.at(i)));
    }
    plan.dependencies = FindTickedRecords(answers.dependencies, layout.DependencyCatalogue());
    if (plan.dependencies) {
        PlanDependencies(plan);
    }
    return plan;
}

std::vector<std::string> ActiveXControls(const std::vector<ContentFile>& contentFiles) {
    std::vector<std::string> names;
    for (const ContentFile& file : contentFiles) {
        if (file.registerAsActiveX) {
            // Only the file's name, with no folder, since the copy lies directly in the support
            // folder.
            names.push_back(FileNameOnly(file.path));
        }
    }
    return names;
}

}  // namespace glimforge
