#include "core/generator/PackageFiles.h"

#include <optional>
#include <unordered_map>

#include "core/generator/DependencyCopy.h"
#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

// The files by their place, each once: names on Windows ignore letter case, so a file
// put where one of the same name in other letters is takes its place.
class FileList {
public:
    explicit FileList(std::size_t iExpected) {
        m_files.reserve(iExpected);
        m_indexByPlace.reserve(iExpected);
    }

    // The copy of the source, where there is a source; answers whether there is.
    bool Copied(const std::string& sSource, const std::string& sPath) {
        return CopiedOfSize(SizeOfFile(sSource), sPath, false);
    }

    bool CopiedOfSize(std::optional<std::uintmax_t> size, const std::string& sPath, bool bContent) {
        if (size) {
            Put({sPath, *size, false, bContent});
        }
        return size.has_value();
    }

    // A file the build writes entries into: the one at its place, else a new empty one.
    void Written(const std::string& sPath) {
        const auto found = m_indexByPlace.find(FoldCase(sPath));
        if (found == m_indexByPlace.end()) {
            Put({sPath, 0, true, false});
        } else {
            m_files[found->second].bWritten = true;
        }
    }

    void Put(const PackageFile& file) {
        const auto [place, bNew] = m_indexByPlace.emplace(FoldCase(file.path), m_files.size());
        if (bNew) {
            m_files.push_back(file);
        } else {
            m_files[place->second] = file;
        }
    }

    std::vector<PackageFile> Files() && { return std::move(m_files); }

private:
    std::vector<PackageFile> m_files;
    std::unordered_map<std::string, std::size_t> m_indexByPlace;
};

// Each ticked dependency's file that its step copies, and the catalogue that lists them.
void AddDependencies(const std::vector<std::string>& tickedNames, const PackageLayout& layout,
                     FileList& files) {
    std::uintmax_t catalogueBytes = 0;
    bool bListed = false;
    for (const DependencyRecord& record :
         FindTickedRecords(tickedNames, layout.DependencyCatalogue()).records) {
        std::string sLine;
        try {
            sLine = PackageCatalogueLine(record, layout);
        } catch (const Failure&) {
            continue;  // its step fails on it and says why
        }
        if (files.Copied(layout.DependencySource(record.fileName),
                         layout.DependencyCopy(record.fileName))) {
            catalogueBytes += sLine.size();
            bListed = true;
        }
    }
    if (bListed) {
        files.Put({layout.PackageCatalogue(), catalogueBytes, false, false});
    }
}

}  // namespace

std::vector<PackageFile> PackageFiles(
    const PackageAnswers& answers, const PackageLayout& layout,
    const std::vector<std::optional<std::uintmax_t>>& contentBytes) {
    // Besides the listed files: the host, the setup list, the settings file and the
    // dependency catalogue.
    FileList files(answers.contentFiles.size() + layout.SetupKit().size() +
                   answers.dependencies.size() + 4);
    files.Copied(layout.HostTemplate(), layout.HostCopy());
    for (const PackageLayout::KitFile& file : layout.SetupKit()) {
        files.Copied(file.source, file.target);
    }
    files.Written(layout.SetupList());
    for (size_t i = 0; i < answers.contentFiles.size(); ++i) {
        files.CopiedOfSize(contentBytes.at(i), layout.ContentCopy(answers.contentFiles[i].path),
                           true);
    }
    files.Written(layout.SettingsFile());
    AddDependencies(answers.dependencies, layout, files);
    return std::move(files).Files();
}

}  // namespace glimforge
