#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/content/ContentFileRule.h"
#include "core/generator/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

// True for a name ending in .htm or .html in any letter case: the pages the check parses.
bool IsHtmlPageName(const std::string& sFileName);

struct ContentFileCheck {
    std::vector<Finding> findings;
    std::optional<std::uintmax_t> bytes;  // the file's size; none when it cannot be read
};

// An HTML page's references and a file's registration, against the listed names. A
// file that cannot be read is a finding too, since building the package would fail on it.
ContentFileCheck CheckContentFile(const ContentFile& file, const ContentNameIndex& listed);

}  // namespace glimforge
