#include "core/checks/ScreenSaverName.h"

#include "core/platform/CodePage.h"
#include "core/platform/Utf8.h"
#include "core/platform/Text.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {

namespace {

std::string TooShortMessage() {
    return "You must supply a screen saver name of at least " + std::to_string(kShortestScreenSaverName) +
           " characters in length.";
}

// The name is given whole, so that a refusal of one part ("CON" in "CON.txt") reads plainly.
std::string Refusal(const std::string& sName, const std::string& sProblem) {
    return "The screen saver name " + Quoted(WithControlsShown(sName)) + " " + sProblem +
           ".\r\n\r\nThe name becomes the file names of the screen saver. Please change it.";
}

}  // namespace

std::string ScreenSaverNameProblem(const std::string& sTypedName) {
    const std::string sName = TrimSpaces(sTypedName);
    if (CharacterCount(sName) < kShortestScreenSaverName) {
        return TooShortMessage();
    }
    const std::string sFileNameProblem = WindowsFileNameProblem(sName);
    if (!sFileNameProblem.empty()) {
        return Refusal(sName, sFileNameProblem);
    }
    const std::string sCharacter = FirstCharacterOutsideCodePage(sName);
    if (!sCharacter.empty()) {
        return Refusal(sName, "holds the character \"" + sCharacter +
                       "\", which the package's 8-bit setup and settings files cannot hold");
    }
    return {};
}

}  // namespace glimforge
