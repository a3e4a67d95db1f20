/*
 * Checks page 5's boxes in a fixed order and reports the first entry that cannot go into the
 * settings file. Size boxes go through NumberTextProblem and page boxes through PageTextProblem.
 * The refusal holds a member pointer to the failing entry, so the caller can find its box, and a
 * message beginning with the box's caption.
 */
#include "core/generator/ScreenEntriesCheck.h"

#include "core/platform/CodePage.h"
#include "core/platform/NumberText.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

struct ScreenBox {
    const char* caption;  // as page 5 names the box
    // Member pointer into ScreenEntries; FirstScreenEntryRefusal reads each box's text through it
    // and hands it back in the refusal.
    std::string ScreenEntries::*entry;
    bool bSize;  // read as a number, and written as one
};

// This order decides which box is reported when several fail.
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
    // Control characters are looked for first, so text holding both kinds of problem gets the
    // control-character message.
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

ScreenEntryRefusal FirstScreenEntryRefusal(const ScreenEntries& screens) {
    for (const ScreenBox& box : kScreenBoxes) {
        const std::string& sText = screens.*box.entry;
        if (box.bSize) {
            if (std::string sProblem = NumberTextProblem(sText); !sProblem.empty()) {
                return {box.entry, "The " + std::string(box.caption) + " box: " + sProblem};
            }
        } else if (const std::string sProblem = PageTextProblem(sText); !sProblem.empty()) {
            // A page problem continues the sentence ("The Help File/URL box holds ..."), while a
            // size problem follows a colon.
            return {box.entry, "The " + std::string(box.caption) + " box " + sProblem};
        }
    }
    // Empty refusal: entry stays nullptr and the message empty.
    return {};
}

}  // namespace glimforge
