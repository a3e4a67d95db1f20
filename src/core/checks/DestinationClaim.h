#pragma once

#include <string>

#include "core/platform/FolderLock.h"

namespace glimforge {

// Holds the package directory for one generation run: while the answered lock lives, no
// other run, in this program or another, writes into it. The directory is inspected again
// once held, as its page inspected it, since it may have filled or gone in between. A
// Failure with the message the author is shown when another run holds it, or when it is
// no longer an empty folder; nothing is written then.
FolderLock ClaimDestination(const std::string& sPackageDirectory);

}  // namespace glimforge
