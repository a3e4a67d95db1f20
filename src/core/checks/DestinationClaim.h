#pragma once

#include <string>

#include "core/platform/FolderLock.h"

namespace glimforge {

// The package directory held for one generation run: while the lock lives, no other run,
// in this program or another, writes into it.
struct DestinationClaim {
    FolderLock lock;
    std::string sCleared;  // what the claim removed, as the author is told; empty when nothing
};

// Holds the package directory for one run. The directory is inspected again once held, as
// its page inspected it, since it may have filled or gone in between; what a run that was
// cut off left in it is removed then, as no run holds it any more. A Failure with the
// message the author is shown when another run holds it, when it is no longer an empty
// folder, or when a leftover cannot be removed; nothing else is written or removed then.
DestinationClaim ClaimDestination(const std::string& sPackageDirectory);

}  // namespace glimforge
