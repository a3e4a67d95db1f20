#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/generator/PackageAnswers.h"
#include "core/generator/PackageLayout.h"

namespace glimforge {

// A file that building the package leaves in it.
struct PackageFile {
    std::string path;          // its place in the package
    std::uintmax_t bytes = 0;  // its size; for a file the build writes into, what it starts from
    bool bWritten = false;     // the build writes entries into it: its size is known only then
    bool bContent = false;     // a content file of page 4
};

// Every file that the generation run makes of the answers, each once, in the order the
// steps make them: the host, the setup kit, the content files, the settings file, the
// ticked dependencies' files and their catalogue. The content files' sizes are those the
// caller read (contentBytes[i] of answers.contentFiles[i], none where it cannot be read), so
// that none is read twice. A file whose source is missing is left out, as its step fails on
// it and says so; the setup list and the settings file are there all the same, since their
// steps write them from nothing then.
std::vector<PackageFile> PackageFiles(
    const PackageAnswers& answers, const PackageLayout& layout,
    const std::vector<std::optional<std::uintmax_t>>& contentBytes);

}  // namespace glimforge
