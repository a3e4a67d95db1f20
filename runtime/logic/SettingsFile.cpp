/*
 * Reads the screen saver's settings from an INI-style file through GetPrivateProfileStringW.
 * ReadScreenSaverSettings first opens the file once, so that a missing or locked file is not read
 * as an empty one. It then takes each entry through ReadEntry, which lists the section's keys
 * before asking for a value. Sizes pass through ReadPageSide and closing options must read True or
 * False. The first failure stops the reading and leaves its wording in sFailure with settings
 * empty.
 */
#include "logic/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "core/profile/SharedNames.h"
#include "logic/WideText.h"

namespace glimvane {

namespace names = glimforge::SharedNames;

namespace {

// What the profile function gives for the key, or with no key for the section's keys
// (each ended by a null character); the buffer grows until the answer fits.
std::wstring ProfileText(const std::wstring& sFile, const std::wstring& sSection, const wchar_t* pszKey) {
    std::vector<wchar_t> buffer(512);
    for (;;) {
        // With a null key the answer is the section's key names, each followed by a null
        // character; with a key it is that key's value, or the empty default.
        const DWORD dwLength = GetPrivateProfileStringW(sSection.c_str(), pszKey, L"", buffer.data(),
                                                        static_cast<DWORD>(buffer.size()), sFile.c_str());
        // A full buffer answers its size less one (a value) or less two (a list).
        if (dwLength + 2 < buffer.size()) {
            // Example: a 600-character value first answers 511 in 512 places; 511 + 2 is not below
            // 512, so the buffer doubles, and in 1024 places the answer 600 fits.
            return std::wstring(buffer.data(), dwLength);
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The entry's value, or nothing when the section or key is not there.
std::optional<std::wstring> ReadEntry(const std::wstring& sFile, const std::string& sSection,
                                      const std::string& sKey) {
    const std::wstring sWideSection = WidenAscii(sSection);
    const std::wstring sWideKey = WidenAscii(sKey);
    // Listing the keys tells an absent key from one with an empty value, which the profile call
    // answers alike.
    const std::wstring sKeys = ProfileText(sFile, sWideSection, nullptr);
    for (size_t iStart = 0; iStart < sKeys.size();) {
        // The last key is followed by a null character, so the last find lands on it and the next
        // start equals the size; min covers a list without that null.
        const size_t iEnd = std::min(sKeys.find(L'\0', iStart), sKeys.size());
        if (EqualsIgnoringCase(sKeys.substr(iStart, iEnd - iStart), sWideKey)) {
            return ProfileText(sFile, sWideSection, sWideKey.c_str());
        }
        iStart = iEnd + 1;
    }
    return std::nullopt;
}

std::wstring Named(const std::string& sSection, const std::string& sKey) {
    return L"[" + WidenAscii(sSection) + L"] " + WidenAscii(sKey);
}

bool IsBlankText(const std::wstring& sText) {
    for (const wchar_t c : sText) {
        if (!std::iswspace(c)) {
            return false;
        }
    }
    return true;
}

// Reads one closing option; false with the failure set when it is not True or False.
bool ReadClosingOption(const std::wstring& sFile, const std::string& sKey, bool& bOn,
                       std::wstring& sFailure) {
    const std::string sSection = names::ClosingSection();
    const std::optional<std::wstring> sValue = ReadEntry(sFile, sSection, sKey);
    if (!sValue) {
        sFailure = L"it lacks the closing option " + Named(sSection, sKey) + L".";
        return false;
    }
    // Compared without regard to case, so "true" or "FALSE" is taken; any other value, an empty
    // one too, fails.
    if (EqualsIgnoringCase(*sValue, WidenAscii(names::TrueText()))) {
        bOn = true;
        return true;
    }
    if (EqualsIgnoringCase(*sValue, WidenAscii(names::FalseText()))) {
        bOn = false;
        return true;
    }
    sFailure = L"its closing option " + Named(sSection, sKey) + L" is \"" + *sValue +
               L"\", and not True or False.";
    return false;
}

// Reads the pair of sizes under the two keys, when the file has them.
bool ReadWindowSize(const std::wstring& sFile, const std::string& sWidthKey,
                    const std::string& sHeightKey, WindowSize& size, std::wstring& sFailure) {
    const std::string sSection = names::RunTimeSection();
    int* sides[] = {&size.iWidth, &size.iHeight};
    const std::string* keys[] = {&sWidthKey, &sHeightKey};
    for (int i = 0; i < 2; ++i) {
        const std::optional<std::wstring> sValue = ReadEntry(sFile, sSection, *keys[i]);
        if (!sValue) {
            // A missing key keeps the side already in size, so a file with only a width keeps the
            // default height.
            continue;
        }
        const std::optional<int> iSide = ReadPageSide(*sValue);
        if (!iSide) {
            sFailure = L"its window size " + Named(sSection, *keys[i]) + L" is \"" + *sValue +
                       L"\", and not a number.";
            return false;
        }
        *sides[i] = *iSide;
    }
    return true;
}

// The file must be there and readable: the profile functions would take a missing or
// locked file for an empty one.
bool CheckReadable(const std::wstring& sFile, std::wstring& sFailure) {
    // This open does not deny others reading or writing; the handle only tests that the file opens
    // and is closed at once.
    const HANDLE file = CreateFileW(sFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD dwError = GetLastError();
        // Not found and path not found read as missing; any other error, a sharing violation too,
        // is given in the system's words.
        sFailure = dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND
                       ? L"Its settings file " + sFile + L" is missing."
                       : L"Its settings file " + sFile + L" cannot be read: " +
                             SystemMessage(HRESULT_FROM_WIN32(dwError)) + L".";
        return false;
    }
    CloseHandle(file);
    return true;
}

}  // namespace

// Example: "390,5" is checked as digits, a mark and digits, becomes "390.5", and gives 391;
// "1E+20" is held to 16384, "-5" to 100, and "390 " or "abc" gives nothing.
std::optional<int> ReadPageSide(const std::wstring& sText) {
    // Checked by hand, then read in the C locale's form: digits, a full stop, an exponent.
    std::wstring sNumber;
    size_t i = 0;
    const auto digits = [&] {
        const size_t iStart = i;
        while (i < sText.size() && std::iswdigit(sText[i])) {
            sNumber += sText[i++];
        }
        return i > iStart;
    };
    if (i < sText.size() && (sText[i] == L'+' || sText[i] == L'-')) {
        sNumber += sText[i++];
    }
    if (!digits()) {
        return std::nullopt;
    }
    // The author's decimal separator: one mark, neither a letter nor a blank, between digits.
    if (i + 1 < sText.size() && !std::iswalnum(sText[i]) && !std::iswspace(sText[i]) &&
        std::iswdigit(sText[i + 1])) {
        // Whatever the mark, it goes to sNumber as a full stop for wcstod; a mark with no digit
        // after it, as in "390.", stays and fails the end check.
        ++i;
        sNumber += L'.';
        digits();
    }
    if (i < sText.size() && (sText[i] == L'e' || sText[i] == L'E')) {
        sNumber += sText[i++];
        if (i < sText.size() && (sText[i] == L'+' || sText[i] == L'-')) {
            sNumber += sText[i++];
        }
        if (!digits()) {
            return std::nullopt;
        }
    }
    if (i != sText.size()) {
        return std::nullopt;
    }
    const double dValue = std::wcstod(sNumber.c_str(), nullptr);
    // Bounds apply before rounding, so a huge value never reaches the int cast; lround takes
    // halves away from zero.
    if (dValue < kSmallestPageSide) {
        return kSmallestPageSide;
    }
    if (dValue > kLargestPageSide) {
        return kLargestPageSide;
    }
    return static_cast<int>(std::lround(dValue));
}

SettingsReading ReadScreenSaverSettings(const std::wstring& sFile) {
    SettingsReading reading;
    // Without this check a missing file would read as one without a startup page and be reported
    // as damaged, not missing.
    if (!CheckReadable(sFile, reading.sFailure)) {
        return reading;
    }
    const auto damaged = [&](const std::wstring& sWhat) {
        reading.sFailure = L"Its settings file " + sFile + L" is damaged: " + sWhat;
        return reading;
    };
    const std::string sRunTime = names::RunTimeSection();
    const auto page = [&](const std::string& sKey) {
        return ReadEntry(sFile, sRunTime, sKey).value_or(L"");
    };
    ScreenSaverSettings settings;
    // Only the startup page is required; the other page entries and the help entry are empty when
    // absent.
    settings.sStartup = page(names::StartupKey());
    if (IsBlankText(settings.sStartup)) {
        return damaged(L"it names no startup page (" +
                       Named(sRunTime, names::StartupKey()) + L").");
    }
    settings.sPreview = page(names::PreviewKey());
    settings.sAbout = page(names::AboutKey());
    settings.sProperties = page(names::PropertiesKey());
    settings.sHelp = ReadEntry(sFile, names::HelpSection(), names::HelpKey())
                         .value_or(L"");
    // The || chain stops at the first failure, so sWhat holds that one's wording; sizes are
    // checked before the closing options.
    std::wstring sWhat;
    if (!ReadWindowSize(sFile, names::AboutWidthKey(), names::AboutHeightKey(),
                        settings.aboutSize, sWhat) ||
        !ReadWindowSize(sFile, names::PropertiesWidthKey(),
                        names::PropertiesHeightKey(), settings.propertiesSize, sWhat) ||
        !ReadClosingOption(sFile, names::ClosingKey4(), settings.closing.bMouseMove, sWhat) ||
        !ReadClosingOption(sFile, names::ClosingKey3(), settings.closing.bMouseClick, sWhat) ||
        !ReadClosingOption(sFile, names::ClosingKey2(), settings.closing.bKeyPress, sWhat) ||
        !ReadClosingOption(sFile, names::ClosingKey1(), settings.closing.bPageRequest, sWhat)) {
        return damaged(sWhat);
    }
    reading.settings = settings;
    return reading;
}

}  // namespace glimvane
