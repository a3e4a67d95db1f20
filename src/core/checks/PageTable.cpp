#include "core/checks/PageTable.h"

namespace glimforge {

namespace {

struct PageRow {
    const char* title;
    const char* lead;
    const char* question;  // nullptr: the lead is the whole tips text
    PageCheck check;
};

constexpr PageRow kPages[] = {
    {"Naming the Screen Saver",
     "The wizard will convert your Internet and multimedia content into a screen saver and will create an "
     "installation program.",
     "What would you like to call your Screen Saver?", PageCheck::Name},
    {"Selecting the Setup Destination",
     "The wizard will place all of the necessary setup files into one directory, from which you can run setup.",
     "Where would you like the wizard to put the files?", PageCheck::Destination},
    {"Adding Screen Saver Dependencies",
     "Selecting a dependency below will add additional files to your setup program.  Please view Help for "
     "additional information.",
     "What technologies does your screen saver require?", PageCheck::None},
    {"Gathering the Content",
     "Using the Add button below, you can include all the files necessary for your screen saver.",
     "What content would you like to distribute with your screen saver?", PageCheck::None},
    {"Putting It All Together",
     "For each screen saver screen listed below, you may include an HTML file from the files being distributed "
     "with your screen saver, from the Internet, from a company Intranet, or from a file server.",
     "What HTML files will be used for which screens?", PageCheck::StartupPage},
    {"Closing the Screen Saver",
     "Using the check boxes below, select under what conditions the screen saver will close.",
     "How can the user close the screen saver?", PageCheck::None},
    {"That's all the information the Wizard needs.",
     "Select the Back button to change or review your settings.", nullptr, PageCheck::Refuse},
};

bool IsPage(PageNumber iPage) {
    return iPage >= kFirstPage && iPage <= kLastPage;
}

}  // namespace

PageText PageTextOf(PageNumber iPage) {
    if (!IsPage(iPage)) {
        return {};
    }
    const PageRow& row = kPages[iPage - kFirstPage];
    std::string sTips = row.lead;
    if (row.question) {
        sTips += std::string("\r\n\r\n") + row.question;
    }
    return {row.title, sTips};
}

PageCheck PageCheckOf(PageNumber iPage) {
    return IsPage(iPage) ? kPages[iPage - kFirstPage].check : PageCheck::Refuse;
}

ButtonStates ButtonStatesOf(PageNumber iPage) {
    return {iPage > kFirstPage, iPage != kLastPage, iPage == kLastPage};
}

}  // namespace glimforge
