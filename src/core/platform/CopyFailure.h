#pragma once

#include <string>

#include "core/platform/Failure.h"

namespace glimforge {

// A copy that failed: the system's reason, then what was to be copied where
// ("No space left on device: cannot copy "a.htm" to "support/a.htm"").
Failure CopyFailure(const std::string& sReason, int iNumber, const std::string& sSource,
                    const std::string& sTarget);

// A copy whose source is no file that can be read: "The file "a.htm" cannot be copied: it
// is a folder, not a file."; sReason is NotAFileReason's.
Failure SourceRefusal(const std::string& sSource, const std::string& sReason, int iNumber);

}  // namespace glimforge
