/*
 * Gives each wizard page its title, tips text and button states. The text comes from kPages, one
 * row per page in page order, which PageTextOf indexes by page number; the button states follow
 * from whether the page is the first or the last, so they need no table.
 */
#include "core/checks/PageTable.h"

namespace glimforge {

namespace {

struct PageRow {
    const char* title;
    const char* lead;
    const char* question;  // nullptr: the lead is the whole tips text
};

// Rows must stay in page order: a row's position is its page's number less one, so a row moved or
// left out gives pages each other's text.
constexpr PageRow kPages[] = {
    {"Naming the Screen Saver",
     "The wizard will convert your Internet and multimedia content into a screen saver and will create an "
     "installation program.",
     "What would you like to call your Screen Saver?"},
    {"Selecting the Setup Destination",
     "The wizard will place all of the necessary setup files into one directory, from which you can run setup.",
     "Where would you like the wizard to put the files?"},
    {"Adding Screen Saver Dependencies",
     "Selecting a dependency below will add additional files to your setup program.  Please view Help for "
     "additional information.",
     "What technologies does your screen saver require?"},
    {"Gathering the Content",
     "Using the Add button below, you can include all the files necessary for your screen saver.",
     "What content would you like to distribute with your screen saver?"},
    {"Putting It All Together",
     "For each screen saver screen listed below, you may include an HTML file from the files being distributed "
     "with your screen saver, from the Internet, from a company Intranet, or from a file server.",
     "What HTML files will be used for which screens?"},
    {"Closing the Screen Saver",
     "Using the check boxes below, select under what conditions the screen saver will close.",
     "How can the user close the screen saver?"},
    {"That's all the information the Wizard needs.",
     "Select the Back button to change or review your settings.", nullptr},
};

}  // namespace

PageText PageTextOf(Page page) {
    // Counting from Page::Name, which is 1, Name maps to row 0 and Finish (7) to row 6.
    const PageRow& row = kPages[PageNumberOf(page) - PageNumberOf(kFirstPage)];
    std::string sTips = row.lead;
    if (row.question) {
        sTips += std::string("\r\n\r\n") + row.question;
    }
    return {row.title, sTips};
}

ButtonStates ButtonStatesOf(Page page) {
    // Back is off only on page 1, and Finish is on only on page 7, where Next is off. Content
    // gives back on, next on, finish off.
    return {page != kFirstPage, page != kLastPage, page == kLastPage};
}

}  // namespace glimforge
