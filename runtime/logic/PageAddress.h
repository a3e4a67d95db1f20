#pragma once

#include <string>

namespace glimvane {

struct PageAddress {
    bool bFound = false;
    std::wstring sAddress;  // what the engine is asked to show
    std::wstring sFailure;  // why there is nothing to show, when not found
};

// Where a screen's entry of the settings file leads: an entry that holds "://" is a
// web address and is used as it is written; any other entry is the name of a file in
// the install folder, which must be there. A path through folders, a drive or a
// scheme without "//" ("javascript:") is neither, and is refused.
PageAddress ResolvePageAddress(const std::wstring& sEntry, const std::wstring& sInstallFolder);

}  // namespace glimvane
