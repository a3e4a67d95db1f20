#pragma once

#include <string>
#include <vector>

#include "core/generator/PackageAnswers.h"

namespace glimforge {

// Reads an answers file and checks it before anything is built from it: its format
// version, every field with its kind and nothing besides, and the content files, which
// must exist, be files Windows can hold and have names of their own. Relative paths
// are taken from the answers file's folder; absolute ones stay as given. A refused file
// is a Failure whose description names the file, the field or content file, what is
// wrong and what to do.
PackageAnswers ReadAnswersFile(const std::string& sPath);

// Reads answers from the text of an answers file at sPath, as ReadAnswersFile reads the
// file's own text.
PackageAnswers ReadAnswersText(const std::string& sText, const std::string& sPath);

// The dependencies that the answers tick, as the page-3 list shows them: in its order
// and spelling. Each answered name ticks the first entry of that name, in any letter
// case, that no name before it ticked. A Failure naming the answers file and the
// dependency when no such entry is left.
std::vector<std::string> TickedDependencies(const std::string& sAnswersFile,
                                            const std::vector<std::string>& answeredNames,
                                            const std::vector<std::string>& listNames);

}  // namespace glimforge
