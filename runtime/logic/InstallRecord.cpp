/*
 * Turns a host file name into where its screen saver lives: FindInstallFolder reads the folder
 * from the registry and checks that it exists, ScreenSaverNameOf drops the extension, and
 * SettingsFileOf joins folder and name into the settings file's path.
 */
#include "logic/InstallRecord.h"

#include <vector>

#include "logic/WideText.h"

namespace glimvane {

InstallFolder FindInstallFolder(HKEY root, const std::wstring& sKey,
                                const std::wstring& sHostFileName) {
    InstallFolder folder;
    const std::wstring sWhere = L"HKEY_LOCAL_MACHINE\\" + sKey + L", value \"" + sHostFileName + L"\"";
    std::vector<wchar_t> buffer(MAX_PATH);
    LSTATUS status = ERROR_SUCCESS;
    do {
        // RegGetValueW counts bytes, not characters; on ERROR_MORE_DATA it reports the size
        // needed, and the buffer grows to that plus one character before the next try.
        DWORD dwBytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        status = RegGetValueW(root, sKey.c_str(), sHostFileName.c_str(), RRF_RT_REG_SZ, nullptr,
                              buffer.data(), &dwBytes);
        if (status == ERROR_MORE_DATA) {
            buffer.resize(dwBytes / sizeof(wchar_t) + 1);
        }
    } while (status == ERROR_MORE_DATA);
    // A missing key and a missing value both come back as ERROR_FILE_NOT_FOUND, and both mean
    // there is no record.
    if (status == ERROR_FILE_NOT_FOUND) {
        folder.sFailure = L"There is no record of where it is installed (" + sWhere + L").";
        return folder;
    }
    if (status != ERROR_SUCCESS) {
        folder.sFailure = L"The record of where it is installed (" + sWhere +
                          L") cannot be read: " + SystemMessage(HRESULT_FROM_WIN32(status)) + L".";
        return folder;
    }
    // Read up to the first null, so any trailing nulls in the stored value fall away.
    std::wstring sFolder(buffer.data());
    // Example: "C:\Savers\" becomes "C:\Savers", so joins that add "\" make no doubled separator.
    while (!sFolder.empty() && sFolder.back() == L'\\') {
        sFolder.pop_back();
    }
    const DWORD dwAttributes = GetFileAttributesW(sFolder.c_str());
    // A value of nothing but backslashes ends up empty and counts as missing, as does a file in
    // the folder's place.
    if (sFolder.empty() || dwAttributes == INVALID_FILE_ATTRIBUTES ||
        (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        folder.sFailure = L"Its install folder " + sFolder + L" is missing.";
        return folder;
    }
    folder.bFound = true;
    folder.sFolder = sFolder;
    return folder;
}

std::wstring ScreenSaverNameOf(const std::wstring& sHostFileName) {
    const size_t iDot = sHostFileName.find_last_of(L'.');
    // Example: "Night Sky.scr" gives "Night Sky"; a name with no dot, or with its only dot first
    // as in ".scr", is kept whole.
    return iDot == std::wstring::npos || iDot == 0 ? sHostFileName : sHostFileName.substr(0, iDot);
}

std::wstring SettingsFileOf(const std::wstring& sInstallFolder, const std::wstring& sName) {
    return sInstallFolder + L"\\" + sName + L".ini";
}

}  // namespace glimvane
