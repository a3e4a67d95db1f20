#pragma once

#include <string>
#include <vector>

namespace glimforge {

// The folders that the destination check points its plain-file list at to learn
// whether the path is empty, in order; the files of the last one are counted.
// None for a path of a form it does not list, which then counts as not empty:
// on Windows one without a drive colon or a network "\\", elsewhere a relative one.
std::vector<std::string> DestinationListings(const std::string& sPath);

// True when the destination check finds the path empty: it has a form that is listed,
// and the last listing shows no plain files. A failed listing throws its Failure.
bool ListsAsEmpty(const std::string& sPath);

}  // namespace glimforge
