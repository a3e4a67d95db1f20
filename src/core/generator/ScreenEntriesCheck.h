#pragma once

#include <string>

#include "core/generator/PackageAnswers.h"

namespace glimforge {

// The first page-5 entry that cannot go into the settings file, and why: a page or address
// with a control character (a line break would start a line of its own there) or a
// character the code page cannot hold, or a size beyond what a window size can be. The
// message names the box, as the author is shown it.
struct ScreenEntryRefusal {
    std::string ScreenEntries::*entry = nullptr;  // nullptr: every entry can go in
    std::string sMessage;
};

ScreenEntryRefusal FirstScreenEntryRefusal(const ScreenEntries& screens);

}  // namespace glimforge
