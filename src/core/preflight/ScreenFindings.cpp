#include "core/preflight/ScreenFindings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/platform/NumberText.h"
#include "core/platform/Text.h"
#include "core/preflight/ContentFileCheck.h"

namespace glimforge {

namespace {

// The screens of page 5 as its labels name them, with the sizes of the window each is
// shown in, when it has one.
struct Screen {
    const char* label;
    std::string ScreenEntries::*entry;
    std::string ScreenEntries::*width = nullptr;
    std::string ScreenEntries::*height = nullptr;
};

const Screen kScreens[] = {
    {"Screen Saver", &ScreenEntries::startup},
    {"Preview", &ScreenEntries::preview},
    {"About", &ScreenEntries::about, &ScreenEntries::aboutWidth, &ScreenEntries::aboutHeight},
    {"Properties", &ScreenEntries::properties, &ScreenEntries::propertiesWidth,
     &ScreenEntries::propertiesHeight},
    {"Help", &ScreenEntries::help},
};

// The screen saver reads an entry with "://" as a web address and any other as the name of
// a file beside it: a listed name in any letter case, since Windows ignores it.
std::optional<Finding> EntryFinding(const Screen& screen, const std::string& sEntry,
                                    const ContentNameIndex& listed) {
    if (sEntry.empty() || sEntry.find("://") != std::string::npos) {
        return std::nullopt;
    }
    const std::string sListed = listed.ListedNameOf(sEntry);
    const std::string sLabel = screen.label;
    if (sListed.empty() || !EqualsIgnoreCase(sListed, sEntry)) {
        return MakeFinding(
            FindingKind::ScreenUnlisted, sLabel, sEntry, 0,
            "The " + sLabel + " File/URL " + Quoted(sEntry) +
                " is neither the name of a file on the content list nor a web address (one "
                "holds \"://\"): the screen saver finds no page to show there. Choose a listed "
                "page, or write the whole address, such as \"http://example.com/page.htm\".");
    }
    if (IsHtmlPageName(sListed)) {
        return std::nullopt;
    }
    return MakeFinding(
        FindingKind::ScreenNotHtml, sLabel, sEntry, 0,
        "The " + sLabel + " File/URL names " + Quoted(sListed) +
            ", which is not an HTML page: the screen saver shows it as a browser shows such a "
            "file, alone. Make an HTML page that shows it, and choose that page here.");
}

// A size is written as the number its box begins with (NumberText): the screen saver takes
// one below its smallest window as the smallest, and rounds a fraction.
std::optional<Finding> SizeFinding(const Screen& screen, const char* sSide,
                                   const std::string& sTyped) {
    const std::optional<double> number = NumberOfText(sTyped);
    if (!number || (*number > 0 && std::floor(*number) == *number)) {
        return std::nullopt;  // too large a number is refused on page 5 itself
    }
    const std::string sBox = std::string(screen.label) + " " + sSide;
    const std::string sRead = "The " + sBox + " " + Quoted(sTyped) + " is read as " +
                              NumberText(sTyped, ".") + ", which is not ";
    const std::string sEnter = "Enter the " + std::string(sSide) + " of the " + screen.label +
                               " window in pixels.";
    if (*number <= 0) {
        return MakeFinding(FindingKind::WindowSize, screen.label, sTyped, 0,
                           sRead + "a positive number of pixels: the screen saver opens the " +
                               screen.label + " window at its smallest size instead. " + sEnter);
    }
    return MakeFinding(FindingKind::WindowSize, screen.label, sTyped, 0,
                       sRead + "a whole number of pixels: the screen saver rounds it. " + sEnter);
}

Finding NoClosingOptionFinding() {
    return MakeFinding(
        FindingKind::NoClosingOption, "Closing options", "", 0,
        "All four closing options are off, which would leave the users no way to close the "
        "screen saver: it closes on a key press all the same, and so its pages never see one. "
        "Tick each way its users may close it.");
}

}  // namespace

std::vector<Finding> ScreenFindings(const PackageAnswers& answers, const ContentNameIndex& listed) {
    std::vector<Finding> findings;
    const ScreenEntries& screens = answers.screens;
    const auto add = [&](std::optional<Finding> finding) {
        if (finding) {
            findings.push_back(std::move(*finding));
        }
    };
    for (const Screen& screen : kScreens) {
        const std::string sEntry = TrimSpaces(screens.*screen.entry);
        add(EntryFinding(screen, sEntry, listed));
        // A window's size is written only with a page to show in it.
        if (screen.width && !sEntry.empty()) {
            add(SizeFinding(screen, "width", screens.*screen.width));
            add(SizeFinding(screen, "height", screens.*screen.height));
        }
    }
    const std::array<bool, 4>& closing = answers.closingOptions;
    if (std::none_of(closing.begin(), closing.end(), [](bool bOn) { return bOn; })) {
        findings.push_back(NoClosingOptionFinding());
    }
    return findings;
}

}  // namespace glimforge
