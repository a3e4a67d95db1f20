#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/generator/DependencyCopy.h"
#include "core/generator/PackageLayout.h"
#include "core/model/PackageAnswers.h"
#include "core/platform/FileSystem.h"

namespace glimforge {

// A file the build copies into the package.
struct PlannedCopy {
    std::string source;  // what it is copied from
    std::string target;  // its place in the package
    // The source's size when planned; none where the system cannot tell it (a missing file,
    // a folder), and why. Its step then fails on it and says so.
    std::optional<std::uintmax_t> bytes;
    std::string unreadable;
};

// A file that building the package leaves in it.
struct PackageFile {
    std::string path;          // its place in the package
    std::uintmax_t bytes = 0;  // its size; for a file the build writes into, what it starts from
    bool bWritten = false;     // the build writes entries into it: its size is known only then
    bool bContent = false;     // a content file of page 4
};

// What the package of the answers will be, worked out once before anything is written: the
// pre-flight check counts it, the generation run's steps copy and write it, and the content
// copy's progress takes its byte total from it.
struct PackagePlan {
    PackageLayout layout;
    PlannedCopy host;
    std::vector<PlannedCopy> setupKit;      // the nine files in their fixed order
    std::vector<PlannedCopy> contentFiles;  // page 4's, in list order, into the support folder
    // The names in the package of the content files that setup registers, in list order: the
    // setup list's numbered ActiveX keys name them.
    std::vector<std::string> activeXControls;
    // The ticked dependencies' records, read once; none when no dependency is ticked.
    std::optional<TickedRecords> dependencies;
    // Of them, the files the dependency step copies, and the bytes of the package catalogue's
    // lines that list them.
    std::vector<PlannedCopy> dependencyFiles;
    std::uintmax_t catalogueBytes;

    // The bytes of the content files whose size is known.
    std::uintmax_t ContentBytes() const;

    // Every file the package will hold, each once by its place, in the order the steps make
    // them: the host, the setup kit, the content files, the settings file, the dependencies'
    // files and their catalogue. Names on Windows ignore letter case, so a file put where
    // one of the same name in other letters is takes its place. A file whose source cannot
    // be read is left out, as its step fails on it and says so; the setup list and the
    // settings file are there all the same, since their steps write them from nothing then.
    std::vector<PackageFile> Files() const;
};

// The plan of the package that the answers make with the application folder's setup kit
// and dependency catalogue. Reads sizes and the catalogue, and writes nothing. A Failure
// where an answer cannot name a file in the package (a screen saver name with a folder in
// it): the checks of pages 1 and 4 refuse such names before.
PackagePlan PlanPackage(const PackageAnswers& answers, const std::string& sApplicationFolder);
// The same with the content files' sizes looked at already, in list order (LookAtContentFiles).
PackagePlan PlanPackage(const PackageAnswers& answers, const std::string& sApplicationFolder,
                        const std::vector<FileSizeLook>& contentLooks);

// The names of the listed files marked for registration, in list order.
std::vector<std::string> ActiveXControls(const std::vector<ContentFile>& contentFiles);

}  // namespace glimforge
