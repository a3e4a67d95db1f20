#pragma once

#include <functional>
#include <string>

namespace glimforge {

// How much a finding matters: a warning breaks the screen saver on the users' machines,
// a note may, and an info only tells.
enum class Severity { Warning, Note, Info };

// What the pre-flight check found. Each kind has one severity and a name that stays
// the same in every release, for the JSON lines and for tests.
enum class FindingKind {
    MissingFile,          // a page refers to a file the content list lacks
    FileInSubfolder,      // a page refers into a folder, while the package holds one flat folder
    AbsolutePath,         // a page refers to a place on the author's own computer
    LetterCase,           // a reference matches a listed file only in other letter case
    WebAddress,           // a page needs the Internet at run time
    BrokenPage,           // a page that is not text in UTF-8 or the code page
    UnreadableFile,       // a content file that cannot be read
    ScreenNotHtml,        // a page-5 entry names a listed file that is not an HTML page
    ScreenUnlisted,       // a page-5 entry is neither a listed file nor a web address
    WindowSize,           // an About or Properties size that is no positive whole number
    NoClosingOption,      // page 6 leaves the screen saver's users no way to close it
    RegistrationFails,    // a file marked for registration is no self-registering DLL
    RegistrationMissing,  // a self-registering DLL or OCX that is not marked
    NotChecked,           // a file or part of a page too large or too deep for the check
};

// The wizard pages a finding sends the author back to.
constexpr int kContentPage = 4;
constexpr int kScreensPage = 5;
constexpr int kClosingPage = 6;

struct Finding {
    FindingKind kind;
    Severity severity;
    int page;               // kContentPage, kScreensPage or kClosingPage
    std::string source;     // the content file's name, the screen of page 5 ("About"), or
                            // "Closing options"
    std::string reference;  // as the page writes it, the marked file's name, or the screen's entry
    unsigned line;          // the reference's line in the page; 0 where no line applies
    std::string message;    // what is wrong and what to do, in one line
};

// A finding of that kind, with the kind's severity and page.
Finding MakeFinding(FindingKind kind, const std::string& sSource, const std::string& sReference,
                    unsigned iLine, const std::string& sMessage);

// Receives the check's findings one by one, as they are found.
using FindingSink = std::function<void(const Finding&)>;

// The kind's lasting name ("missing-file") and the severity's ("warning").
const char* KindName(FindingKind kind);
const char* SeverityName(Severity severity);

}  // namespace glimforge
