#include "core/checks/PageChecks.h"
#include "core/checks/StartupEntry.h"
#include "core/platform/CodePage.h"
#include "core/platform/NumberText.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

// The entries the settings file must be able to hold: a page or address without a control
// character (a line break would start a line of its own there) or a character the code page
// cannot hold, and a size within what a window size can be. The message names the box, as
// the author is shown it.
struct ScreenBox {
    const char* caption;  // as page 5 names the box
    std::string ScreenEntries::*entry;
    bool bSize;  // read as a number, and written as one
};

constexpr ScreenBox kScreenBoxes[] = {
    {"Screen Saver File/URL", &ScreenEntries::startup, false},
    {"Preview File/URL", &ScreenEntries::preview, false},
    {"About File/URL", &ScreenEntries::about, false},
    {"About width", &ScreenEntries::aboutWidth, true},
    {"About height", &ScreenEntries::aboutHeight, true},
    {"Properties File/URL", &ScreenEntries::properties, false},
    {"Properties width", &ScreenEntries::propertiesWidth, true},
    {"Properties height", &ScreenEntries::propertiesHeight, true},
    {"Help File/URL", &ScreenEntries::help, false},
};

std::string PageTextProblem(const std::string& sText) {
    if (const std::string sControl = FirstControlCharacter(sText); !sControl.empty()) {
        return "holds " + sControl +
               ", but a page or web address is one line without control characters.  "
               "Remove it.";
    }
    if (const std::string sCharacter = FirstCharacterOutsideCodePage(sText); !sCharacter.empty()) {
        return "holds the character " + Quoted(sCharacter) +
               ", which the package's 8-bit settings file cannot hold.  Leave it out.";
    }
    return {};
}

}  // namespace

std::vector<Refusal> CheckScreensPage(const PackageAnswers& answers) {
    std::vector<Refusal> refusals;
    for (const ScreenBox& box : kScreenBoxes) {
        const std::string& sText = answers.screens.*box.entry;
        std::string sMessage;
        if (box.bSize) {
            if (std::string sProblem = NumberTextProblem(sText); !sProblem.empty()) {
                sMessage = "The " + std::string(box.caption) + " box: " + sProblem;
            }
        } else if (const std::string sProblem = PageTextProblem(sText); !sProblem.empty()) {
            sMessage = "The " + std::string(box.caption) + " box " + sProblem;
        }
        if (!sMessage.empty()) {
            refusals.emplace_back(MessageId::ScreenEntryRefused, RefusalRule::ScreenEntryUnfit,
                                  std::move(sMessage));
            refusals.back().screen = box.entry;
        }
    }
    std::string sStartupProblem =
        StartupEntryProblem(answers.screens.startup, ContentPaths(answers.contentFiles));
    if (!sStartupProblem.empty()) {
        refusals.emplace_back(MessageId::StartupRefused, RefusalRule::StartupEntryUnlisted,
                              std::move(sStartupProblem));
        refusals.back().screen = &ScreenEntries::startup;
    }
    return refusals;
}

}  // namespace glimforge
