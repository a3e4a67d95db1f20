#pragma once

#include <vector>

#include "core/content/FileDetails.h"
#include "core/generator/PackageAnswers.h"

namespace glimforge {

// Every answer of a run, as an answers file keeps it: the package answers, and the
// registration mark of each content file, which a run otherwise keeps in the details store.
struct SavedAnswers {
    PackageAnswers package;
    std::vector<bool> registrationMarks;  // one per content file, in the same order
};

// The marks of the content files as the details store holds them, in list order.
std::vector<bool> RegistrationMarksOf(const std::vector<std::string>& contentFiles,
                                      FileDetails& fileDetails);

// Puts each content file's mark into the details store.
void MarkRegistrations(const SavedAnswers& answers, FileDetails& fileDetails);

}  // namespace glimforge
