#pragma once

#include <optional>

#include "core/model/PackageAnswers.h"
#include "core/preflight/Finding.h"

namespace glimforge {

class ReadableFile;

// Whether the check reads the file's registration: a file marked for it, and an unmarked
// .dll or .ocx.
bool IsRegistrationChecked(const ContentFile& file);

// Whether setup can register a file of those, opened for reading, as its File Details mark
// asks: a marked file that is no DLL exporting DllRegisterServer fails at setup (a
// warning), and an unmarked .dll or .ocx that exports it may have been meant to be marked
// (a note). Throws a Failure when the file cannot be read.
std::optional<Finding> RegistrationFinding(const ContentFile& file, const ReadableFile& opened);

}  // namespace glimforge
