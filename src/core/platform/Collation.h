#pragma once

#include <string>
#include <vector>

namespace glimforge {

// Sorts UTF-8 texts alphabetically without regard to case, as an author expects a
// list of names ("apple, Éclair, Zebra"): by the system's own comparison on Windows,
// by ICU's collation for the user's locale elsewhere. Texts that compare equal keep
// their order. Page 3, the package catalogue and the page-5 lists all sort by it.
void SortAlphabetically(std::vector<std::string>& texts);

}  // namespace glimforge
