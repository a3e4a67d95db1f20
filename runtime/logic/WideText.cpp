/*
 * Small text helpers for reading settings and wording failures: widening ASCII names, comparing
 * without case, wording system errors and taking a path's file name.
 */
#include "logic/WideText.h"

#include <cwchar>

namespace glimvane {

std::wstring WidenAscii(const std::string& sText) {
    return std::wstring(sText.begin(), sText.end());
}

bool EqualsIgnoringCase(const std::wstring& sLeft, const std::wstring& sRight) {
    return CompareStringOrdinal(sLeft.c_str(), static_cast<int>(sLeft.size()), sRight.c_str(),
                                static_cast<int>(sRight.size()), TRUE) == CSTR_EQUAL;
}

std::wstring SystemMessage(HRESULT hrError) {
    wchar_t* pszText = nullptr;
    const DWORD dwLength = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(hrError), 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
    // Trailing line breaks, blanks and full stops are cut so callers can add their own; the number
    // follows as eight hex digits in parentheses.
    std::wstring sText = dwLength > 0 ? std::wstring(pszText, dwLength) : L"Unknown error";
    LocalFree(pszText);
    while (!sText.empty() && (sText.back() == L'\n' || sText.back() == L'\r' ||
                              sText.back() == L' ' || sText.back() == L'.')) {
        sText.pop_back();
    }
    wchar_t szNumber[16];
    std::swprintf(szNumber, 16, L"0x%08lX", static_cast<unsigned long>(hrError));
    return sText + L" (" + szNumber + L")";
}

// With no separator the whole path is the file name.
std::wstring FileNameOfPath(const std::wstring& sPath) {
    const size_t iSeparator = sPath.find_last_of(L"\\/");
    return iSeparator == std::wstring::npos ? sPath : sPath.substr(iSeparator + 1);
}

}  // namespace glimvane
