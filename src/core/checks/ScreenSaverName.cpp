#include "core/checks/ScreenSaverName.h"

#include "core/checks/PageChecks.h"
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
std::string UnfitNameMessage(const std::string& sName, const std::string& sProblem) {
    return "The screen saver name " + Quoted(WithControlsShown(sName)) + " " + sProblem +
           ".\r\n\r\nThe name becomes the file names of the screen saver. Please change it.";
}

// Why the screen saver name cannot name the screen saver, as the message the author is
// shown; empty when it can.
std::string ScreenSaverNameProblem(const std::string& sName) {
    if (CharacterCount(sName) < kShortestScreenSaverName) {
        return TooShortMessage();
    }
    const std::string sFileNameProblem = WindowsFileNameProblem(sName);
    if (!sFileNameProblem.empty()) {
        return UnfitNameMessage(sName, sFileNameProblem);
    }
    const std::string sCharacter = FirstCharacterOutsideCodePage(sName);
    if (!sCharacter.empty()) {
        return UnfitNameMessage(sName, "holds the character \"" + sCharacter +
                       "\", which the package's 8-bit setup and settings files cannot hold");
    }
    return {};
}

}  // namespace

std::vector<Refusal> CheckNamePage(const PackageAnswers& answers) {
    std::vector<Refusal> refusals;
    if (CharacterCount(answers.name) > kLongestScreenSaverName) {
        refusals.emplace_back(MessageId::NameRefused, RefusalRule::NameTooLong);
    }
    std::string sProblem = ScreenSaverNameProblem(answers.ScreenSaverName());
    if (!sProblem.empty()) {
        refusals.emplace_back(MessageId::NameRefused, RefusalRule::NameUnfit, std::move(sProblem));
    }
    return refusals;
}

}  // namespace glimforge
