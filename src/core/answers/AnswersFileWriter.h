#pragma once

#include <string>

#include "core/model/PackageAnswers.h"

namespace glimforge {

// The answers as the text of an answers file: every field, content paths as given.
std::string AnswersFileText(const PackageAnswers& answers);

// Creates or replaces the answers file. A Failure that names the file and the reason
// when it cannot be written.
void WriteAnswersFile(const std::string& sPath, const PackageAnswers& answers);

}  // namespace glimforge
