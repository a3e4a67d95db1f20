#include "core/platform/WindowsFileName.h"

#include <algorithm>

#include "core/platform/Text.h"

namespace glimforge {

namespace {

// Device names that Windows reserves, alone or before an extension.
bool IsReservedDeviceName(const std::string& sName) {
    const std::string sStem = FoldCase(sName.substr(0, sName.find('.')));
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(std::begin(kDevices), std::end(kDevices), sStem) != std::end(kDevices)) {
        return true;
    }
    return sStem.size() == 4 && (sStem.compare(0, 3, "COM") == 0 || sStem.compare(0, 3, "LPT") == 0) &&
           sStem[3] >= '1' && sStem[3] <= '9';
}

}  // namespace

std::string WindowsFileNameProblem(const std::string& sName) {
    if (sName.empty()) {
        return "is empty";
    }
    for (const char character : sName) {
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) {
            return "holds a control character";
        }
        if (std::string("\\/:*?\"<>|").find(character) != std::string::npos) {
            return std::string("holds the character \"") + character + "\", which Windows does not allow in file names";
        }
    }
    if (sName.back() == '.') {
        return "ends in a dot, which Windows drops from file names";
    }
    if (sName.back() == ' ') {
        return "ends in a blank, which Windows drops from file names";
    }
    if (IsReservedDeviceName(sName)) {
        return "is \"" + sName.substr(0, sName.find('.')) + "\", a name Windows reserves for a device";
    }
    return {};
}

}  // namespace glimforge
