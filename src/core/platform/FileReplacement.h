#pragma once

#include <cstdint>
#include <string>

namespace glimforge {

// The two ways the program writes a single file. Both write a temporary file beside the
// target (see TemporaryFile) and then rename it over the target: a file under its real
// name is always whole, also after a kill mid-way. Neither follows a symbolic link: a
// target that is a link is refused. The folders of a package are made by the run itself
// (MakeDirectory refuses a name that is there already), so none of them is a link.

// Copies the whole file to the target, creating it or replacing a file of that name; the
// kernel's own copy where it has one. Answers the bytes copied. A Failure that names the
// file and gives the system's reason ("No space left on device") when it cannot.
std::uintmax_t CopyFileReplacing(const std::string& sSource, const std::string& sTarget);

// Creates or replaces the file with the bytes. Answers the problem; empty when it worked.
std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes);

}  // namespace glimforge
