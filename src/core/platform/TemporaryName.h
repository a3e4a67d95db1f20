#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace glimforge {

// A name for a file or folder on its way to its real name: "~glf" and eight hexadecimal
// digits ".tmp", sixteen characters whatever the real name's length, and a plain file that
// the destination check shows should a kill leave one behind. Each call gives another.
std::string TemporaryName();

// Makes an entry under a temporary name in the folder, passing over names that others
// hold: make(path) tries once and answers false when the name was taken, true when it
// made the entry or failed for another reason. Answers the path of the last try.
std::filesystem::path MakeUnderTemporaryName(
    const std::filesystem::path& folder, const std::function<bool(const std::filesystem::path&)>& make);

}  // namespace glimforge
