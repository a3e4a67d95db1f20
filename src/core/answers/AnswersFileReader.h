#pragma once

#include <string>
#include <vector>

#include "core/model/PackageAnswers.h"

namespace glimforge {

// An answers file as read: its name, its answers, and for a refusal to quote, each content
// file's path as the file gives it where that is not its full path (a relative one); empty
// where it is.
struct AnswersFile {
    std::string path;
    PackageAnswers answers;
    std::vector<std::string> givenContentPaths;
};

// Reads an answers file in its format: its format version, every field with its kind and
// nothing besides, and paths that a path can be. Relative paths are taken from the answers
// file's folder; absolute ones stay as given. What the answers are worth is for the pages'
// checks to judge (JudgeAnswers). A refused file is a Failure whose description names the
// file, the field, what is wrong and what to do.
AnswersFile ReadAnswersFile(const std::string& sPath);

// Reads an answers file's text as ReadAnswersFile reads the file at sPath.
AnswersFile ReadAnswersText(const std::string& sText, const std::string& sPath);

}  // namespace glimforge
