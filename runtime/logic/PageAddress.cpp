/*
 * Resolves a settings entry into what an engine is asked to show: web addresses pass as written,
 * and plain file names become full paths in the install folder once the file is found there.
 */
#include "logic/PageAddress.h"

#include <windows.h>

namespace glimvane {

PageAddress ResolvePageAddress(const std::wstring& sEntry, const std::wstring& sInstallFolder) {
    PageAddress page;
    if (sEntry.find(L"://") != std::wstring::npos) {
        page.bFound = true;
        page.sAddress = sEntry;
        return page;
    }
    // Separators and colons are refused so an entry cannot leave the install folder or name a
    // drive; "." and ".." would name folders.
    if (sEntry.empty() || sEntry == L"." || sEntry == L".." ||
        sEntry.find_first_of(L"\\/:") != std::wstring::npos) {
        page.sFailure = L"The page \"" + sEntry +
                        L"\" is neither a web address nor the name of a file in the install "
                        L"folder " + sInstallFolder + L".";
        return page;
    }
    const std::wstring sFile = sInstallFolder + L"\\" + sEntry;
    const DWORD dwAttributes = GetFileAttributesW(sFile.c_str());
    // A folder with the entry's name is as good as missing: a page must be a file.
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        page.sFailure = L"The page " + sEntry + L" is missing from the install folder " +
                        sInstallFolder + L".";
        return page;
    }
    page.bFound = true;
    page.sAddress = sFile;
    return page;
}

}  // namespace glimvane
