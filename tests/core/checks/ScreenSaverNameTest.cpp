/*
 * Checks the name rule of page 1 through CheckNamePage. Names shorter than six characters once
 * blanks are trimmed are refused, and so are names with control characters, a trailing dot, a
 * device name Windows reserves, a character Windows forbids in file names, or a character the
 * package's 8-bit code page lacks. Each refusal quotes the name and starts with a fixed wording.
 */
#include <gtest/gtest.h>

#include "core/checks/PageChecks.h"

namespace glimforge {
namespace {

// What page 1 tells of the name as typed; empty when it may be left.
std::string ScreenSaverNameProblem(const std::string& sTyped) {
    // Only the name is set, so any refusal comes from the name rule.
    PackageAnswers answers;
    answers.name = sTyped;
    const std::vector<Refusal> refusals = CheckNamePage(answers);
    if (!refusals.empty()) {
        EXPECT_EQ(refusals.front().id, MessageId::NameRefused);
    }
    // Only the first refusal's message is checked.
    return refusals.empty() ? "" : refusals.front().message;
}

const std::string kTooShort =
    "You must supply a screen saver name of at least 6 characters in length.";

struct NameCase {
    const char* typed;
    std::string problemStart;  // "" when the name is accepted
};

TEST(ScreenSaverNameTest, RefusesShortNamesAndNamesWindowsOrTheCodePageCannotHold) {
    // Length counts characters, not bytes, after outer blanks are trimmed; a device name is
    // reserved only alone or before a dot, even with blanks before that dot.
    const NameCase cases[] = {
        {"Starry", ""},
        {"  Starry  ", ""},
        {"Caf\xC3\xA9 Nights", ""},  // é is in the code page
        {"\xC3\xA9toile", ""},       // six characters, seven bytes
        {"Stars", kTooShort},
        {"  Stars  ", kTooShort},
        {"      ", kTooShort},
        {"", kTooShort},
        {"Night\tSky", "The screen saver name \"Night<TAB>Sky\" holds a tab, a control character"},
        {"Night Sky.", "The screen saver name \"Night Sky.\" ends in a dot"},
        {"CON.stars", "The screen saver name \"CON.stars\" uses \"CON\", a name Windows reserves"},
        {"COM\xC2\xB2 Stars", ""},  // a device name only before a dot or alone
        {"COM\xC2\xB2 .stars",
         "The screen saver name \"COM\xC2\xB2 .stars\" uses \"COM\xC2\xB2\", a name Windows "
         "reserves"},
        {"lpt9 night", ""},  // reserved only alone or before an extension
        {"Night \xE6\x98\x9F",
         "The screen saver name \"Night \xE6\x98\x9F\" holds the character \"\xE6\x98\x9F\", "
         "which the package's 8-bit"},
    };
    for (const NameCase& row : cases) {
        const std::string sProblem = ScreenSaverNameProblem(row.typed);
        // An empty expected start always matches, so the next check also requires accepted names
        // to give no message at all.
        EXPECT_EQ(sProblem.rfind(row.problemStart, 0), 0u)
            << '"' << row.typed << "\": " << sProblem;
        EXPECT_EQ(sProblem.empty(), row.problemStart.empty())
            << '"' << row.typed << "\": " << sProblem;
    }
}

TEST(ScreenSaverNameTest, RefusesEachCharacterWindowsForbidsInFileNames) {
    // The tab case above shows that a control character is written as <TAB>, while each of these
    // nine is quoted as it stands.
    for (const char character : std::string("\\/:*?\"<>|")) {
        const std::string sProblem =
            ScreenSaverNameProblem(std::string("Night") + character + "Sky");
        EXPECT_EQ(
            sProblem.rfind(
                std::string("The screen saver name \"Night") + character + "Sky\" holds the character \"" +
                    character + "\"",
                0),
            0u)
            << sProblem;
        EXPECT_NE(sProblem.find("Please change it."), std::string::npos) << sProblem;
    }
}

}  // namespace
}  // namespace glimforge
