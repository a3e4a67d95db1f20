#pragma once

#include <optional>
#include <string>

#include "logic/ClosingRules.h"

namespace glimvane {

// A window's page area in pixels at 96 dots per inch.
struct WindowSize {
    int iWidth = 0;
    int iHeight = 0;
};

// Sizes the wizard suggests, taken when the file gives none.
inline constexpr WindowSize kDefaultAboutSize{390, 290};
inline constexpr WindowSize kDefaultPropertiesSize{390, 130};
// The smallest and largest page area a written size gives; the screen's work area
// limits it further when the window opens.
inline constexpr int kSmallestPageSide = 100;
inline constexpr int kLargestPageSide = 16384;

// Everything of the settings file that steers the screen saver. The screens' entries
// are as written: a file name in the install folder, or a web address.
struct ScreenSaverSettings {
    std::wstring sStartup;
    std::wstring sPreview;
    std::wstring sAbout;
    std::wstring sProperties;
    std::wstring sHelp;
    WindowSize aboutSize = kDefaultAboutSize;
    WindowSize propertiesSize = kDefaultPropertiesSize;
    ClosingOptions closing;
};

struct SettingsReading {
    std::optional<ScreenSaverSettings> settings;
    std::wstring sFailure;  // what is wrong with the file, when settings is empty
};

// Reads the settings file with the system's profile functions, under the section and
// key names the wizard writes. A missing or unreadable file, no startup page, a
// closing option that is missing or neither True nor False, or a size that is no
// number is a failure.
SettingsReading ReadScreenSaverSettings(const std::wstring& sFile);

// A size as the wizard writes it: a decimal number with the author's decimal
// separator, perhaps with an exponent ("390", "390,5", "1E+20"), in whole pixels
// within the bounds above. Nothing when the text is no such number.
std::optional<int> ReadPageSide(const std::wstring& sText);

}  // namespace glimvane
