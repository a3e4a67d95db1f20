/*
 * Turns each text into a byte string whose plain comparison follows the user's locale with case
 * ignored, so texts can be sorted by comparing their keys.
 */
#include "core/platform/SortKeys.h"

#include <windows.h>

#include "core/platform/NativePath.h"

namespace glimforge {

namespace {

std::string KeyOf(const std::string& sText) {
    const std::wstring wide = ToNativePath(sText).wstring();
    const DWORD flags = LCMAP_SORTKEY | LINGUISTIC_IGNORECASE;  // CompareStringEx's order
    // With LCMAP_SORTKEY the length is counted in bytes, which is why the key is a std::string
    // filled through a wide pointer.
    const int iLength = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide.data(),
                                      static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr, 0);
    std::string key(static_cast<size_t>(iLength), '\0');
    LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide.data(), static_cast<int>(wide.size()),
                  reinterpret_cast<LPWSTR>(key.data()), iLength, nullptr, nullptr, 0);
    return key;
}

}  // namespace

std::vector<std::string> SortKeysOf(const std::vector<std::string>& texts) {
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const std::string& sText : texts) {
        keys.push_back(KeyOf(sText));
    }
    return keys;
}

}  // namespace glimforge
