#include "core/platform/WindowsFileName.h"

#include <algorithm>

#include "core/platform/Text.h"

namespace glimforge {

namespace {

// The part of the name that Windows takes for a device name: what stands before the
// first dot, without the blanks before that dot ("CON .htm" is CON too).
std::string DevicePart(const std::string& sName) {
    std::string sStem = sName.substr(0, sName.find('.'));
    sStem.erase(sStem.find_last_not_of(' ') + 1);
    return sStem;
}

// Device names that Windows reserves: alone, before an extension, or followed by blanks.
bool IsReservedDeviceName(const std::string& sDevicePart) {
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    const std::string sFolded = FoldCase(sDevicePart);
    if (std::find(std::begin(kDevices), std::end(kDevices), sFolded) != std::end(kDevices)) {
        return true;
    }
    if (sFolded.compare(0, 3, "COM") != 0 && sFolded.compare(0, 3, "LPT") != 0) {
        return false;
    }
    // A digit 1 to 9, or the superscripts one to three, which Windows counts as digits here.
    static const char* const kPortNumbers[] = {"1", "2", "3", "4",        "5",        "6",
                                               "7", "8", "9", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
    const std::string sNumber = sFolded.substr(3);
    return std::find(std::begin(kPortNumbers), std::end(kPortNumbers), sNumber) !=
           std::end(kPortNumbers);
}

}  // namespace

std::string WindowsFileNameProblem(const std::string& sName) {
    if (sName.empty()) {
        return "is empty";
    }
    const std::string sControl = FirstControlCharacter(sName);
    if (!sControl.empty()) {
        return "holds " + sControl + ", a control character";
    }
    for (const char character : sName) {
        if (std::string("\\/:*?\"<>|").find(character) != std::string::npos) {
            return std::string("holds the character \"") + character +
                   "\", which Windows does not allow in file names";
        }
    }
    if (sName.back() == '.') {
        return "ends in a dot, which Windows drops from file names";
    }
    if (sName.back() == ' ') {
        return "ends in a blank, which Windows drops from file names";
    }
    const std::string sDevicePart = DevicePart(sName);
    if (IsReservedDeviceName(sDevicePart)) {
        return "uses \"" + sDevicePart + "\", a name Windows reserves for a device";
    }
    return {};
}

}  // namespace glimforge
