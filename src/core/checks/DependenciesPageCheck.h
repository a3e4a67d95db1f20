#pragma once

#include <string>
#include <vector>

namespace glimforge {

// Page 3's check is CheckDependenciesPage (PageChecks.h).

// The ticked names as the page-3 list (listNames, in its order) shows them: in its order and
// spelling. Each name ticks the first entry of its name, in any letter case, that no name
// before it ticked, so that a name the catalogue holds twice can be ticked twice; a name with
// no such entry left ticks nothing.
std::vector<std::string> TickedInListOrder(const std::vector<std::string>& tickedNames,
                                           const std::vector<std::string>& listNames);

}  // namespace glimforge
