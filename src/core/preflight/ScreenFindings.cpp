#include "core/preflight/ScreenFindings.h"

#include "core/platform/Text.h"
#include "core/preflight/ContentFileCheck.h"

namespace glimforge {

namespace {

// The screens of page 5 as its labels name them.
struct Screen {
    const char* label;
    std::string ScreenEntries::*entry;
};

const Screen kScreens[] = {
    {"Screen Saver", &ScreenEntries::startup},
    {"Preview", &ScreenEntries::preview},
    {"About", &ScreenEntries::about},
    {"Properties", &ScreenEntries::properties},
    {"Help", &ScreenEntries::help},
};

}  // namespace

std::vector<Finding> ScreenFindings(const ScreenEntries& screens, const ContentNameIndex& listed) {
    std::vector<Finding> findings;
    for (const Screen& screen : kScreens) {
        const std::string sEntry = TrimSpaces(screens.*screen.entry);
        const std::string sListed = listed.ListedNameOf(sEntry);
        if (sListed.empty() || !EqualsIgnoreCase(sListed, sEntry) || IsHtmlPageName(sListed)) {
            continue;
        }
        findings.push_back(MakeFinding(
            FindingKind::ScreenNotHtml, screen.label, sEntry, 0,
            "The " + std::string(screen.label) + " File/URL names " + Quoted(sListed) +
                ", which is not an HTML page: the screen saver shows it as a browser shows such a "
                "file, alone. Make an HTML page that shows it, and choose that page here."));
    }
    return findings;
}

}  // namespace glimforge
