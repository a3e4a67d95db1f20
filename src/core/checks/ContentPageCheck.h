#pragma once

#include <optional>
#include <string>

#include "core/checks/Refusal.h"
#include "core/content/ContentFileRule.h"

namespace glimforge {

// Page 4's check of the whole list is CheckContentPage (PageChecks.h).

// Why the file cannot join the content list beside the listed names, as Add tells the
// author; none when it can. Every content file lands in one folder of a package that is
// installed on Windows, so its name must be one Windows and the package's code page can
// hold, and new to the list.
std::optional<Refusal> ContentFileRefusal(const std::string& sFilePathName,
                                          const ContentNameIndex& listedNames);

}  // namespace glimforge
