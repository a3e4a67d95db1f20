#pragma once

#include <optional>

#include "core/generator/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

// Whether setup can register the content file as its File Details mark asks: a marked
// file that is no DLL exporting DllRegisterServer fails at setup (a warning), and an
// unmarked .dll or .ocx that exports it may have been meant to be marked (a note).
// Other files are not read. Throws a Failure when the file cannot be read.
std::optional<Finding> RegistrationFinding(const ContentFile& file);

}  // namespace glimforge
