/*
 * Tests the platform layer's text helpers: conversion between UTF-8 and the ANSI code page, UTF-8
 * validation, case-blind alphabetical sorting, and the check of a name as a Windows file name.
 * Each test feeds fixed inputs and compares them with fixed results. Most tests walk a table of
 * rows so that a failing row names itself.
 */
#include <gtest/gtest.h>

#include "core/platform/CodePage.h"
#include "core/platform/Collation.h"
#include "core/platform/Utf8.h"
#include "core/platform/WindowsFileName.h"

namespace glimforge {
namespace {

TEST(CodePageTest, HoldsWindows1252AndRefusesTheRest) {
#ifndef _WIN32  // the ANSI code page of a Windows machine is that machine's
    // Each multi-byte UTF-8 sequence becomes one code-page byte, so the nine input bytes become
    // six.
    EXPECT_EQ(ToCodePage("Caf\xC3\xA9 \xE2\x82\xAC"), std::optional<std::string>("Caf\xE9 \x80"));
    EXPECT_EQ(FromCodePage("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    // These bytes go through FromCodePage and back rather than being compared with fixed UTF-8, so
    // the test holds whatever UTF-8 they become, as long as ToCodePage returns the same five
    // bytes.
    EXPECT_EQ(ToCodePage(FromCodePage("\x81\x8D\x8F\x90\x9D")),
              std::optional<std::string>("\x81\x8D\x8F\x90\x9D"));
#endif
    // This sits outside the #ifndef, so it also runs in the Windows build: ASCII is expected to
    // pass unchanged whatever the machine's code page is.
    EXPECT_EQ(ToCodePage("plain ASCII"), std::optional<std::string>("plain ASCII"));
    // A character the code page lacks is reported as nullopt, not as a string with a replacement
    // byte.
    EXPECT_EQ(ToCodePage("\xE6\x98\x9F"), std::nullopt);  // a CJK character
}

// Malformed UTF-8 is refused, as the Windows build refuses it, never folded into another
// character: "C0 80" once became NUL and "C1 81" the letter A.
TEST(CodePageTest, RefusesMalformedUtf8) {
    const std::pair<const char*, std::string> rows[] = {
        {"OverlongNul", std::string("a\xC0\x80", 3)},
        {"OverlongLetter", "\xC1\x81"},
        {"OverlongThreeBytes", "\xE0\x81\x81"},
        {"OverlongFourBytes", "\xF0\x80\x81\x81"},
        {"Surrogate", "\xED\xA0\x80"},
        {"BeyondUnicode", "\xF4\x90\x80\x80"},
        {"LeadByteF5", "\xF5\x80\x80\x80"},
        {"CutShort", "caf\xC3"},
        {"LoneContinuation", "\x80"},
    };
    for (const auto& [name, text] : rows) {
        // The two functions must agree: every row that ToCodePage refuses is also one that IsUtf8
        // rejects.
        EXPECT_EQ(ToCodePage(text), std::nullopt) << name;
        EXPECT_FALSE(IsUtf8(text)) << name;
    }
    // The accepted sequences sit right beside the refused edges, so a validator that refused every
    // four-byte or three-byte form could not pass both checks.
    EXPECT_TRUE(IsUtf8(
        "\xF4\x8F\xBF\xBF \xED\x9F\xBF \xC2\x80"));  // the last of Unicode, before the surrogates
}

// The sort is case-blind but keeps order: "b" and "B" keep their input order. The sequence
// starting with two bytes sorts after the plain "eclair" and before "Zebra", despite Zebra's
// capital.
TEST(CollationTest, SortsAlphabeticallyWithoutRegardToCaseKeepingEqualsInOrder) {
    std::vector<std::string> names = {"Zebra",
                                      "\xC3\x89"
                                      "clair",
                                      "apple",
                                      "b",
                                      "B",
                                      "a",
                                      "eclair"};
    // Sorts the vector in place.
    SortAlphabetically(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "apple", "b", "B", "eclair",
                                               "\xC3\x89"
                                               "clair",
                                               "Zebra"}));
}

// A row with an empty problem is a name the check must accept. Otherwise the problem is the start
// of the message, and the message may go on past it. COM10, CONINS and the doubled COM suffix are
// near misses that must pass. "CON .htm" and "Aux   .page.htm" show that blanks before the first
// dot still leave the reserved name.
TEST(WindowsFileNameTest, RefusesWhatWindowsCannotHold) {
    const std::pair<const char*, const char*> rows[] = {
        {"Night Sky", ""},
        {"index.htm", ""},
        {"Console.htm", ""},
        {"COM10.txt", ""},
        {"a*b", "holds the character \"*\""},
        {"a/b", "holds the character \"/\""},
        {"a\\b", "holds the character \"\\\""},
        {"what?", "holds the character \"?\""},
        {"tab\there", "holds a tab, a control character"},
        {"nul\x01", "holds the control character U+0001, a control character"},
        {"name.", "ends in a dot"},
        {"name ", "ends in a blank"},
        {"con", "uses \"con\", a name Windows reserves"},
        {"LPT1.htm", "uses \"LPT1\", a name Windows reserves"},
        {"Nul.txt", "uses \"Nul\", a name Windows reserves"},
        {"COM\xC2\xB9", "uses \"COM\xC2\xB9\", a name Windows reserves"},
        {"lpt\xC2\xB3.htm", "uses \"lpt\xC2\xB3\", a name Windows reserves"},
        {"CONIN$", "uses \"CONIN$\", a name Windows reserves"},
        {"conout$.txt", "uses \"conout$\", a name Windows reserves"},
        {"CON .htm", "uses \"CON\", a name Windows reserves"},
        {"Aux   .page.htm", "uses \"Aux\", a name Windows reserves"},
        {"COM\xC2\xB9\xC2\xB9.htm", ""},
        {"CONINS.htm", ""},
    };
    for (const auto& [name, problem] : rows) {
        // rfind(problem, 0) searches only at position 0, so a result of 0 means the message starts
        // with problem. An empty problem matches any message there, which is why the next check
        // requires an empty message for those rows.
        EXPECT_EQ(WindowsFileNameProblem(name).rfind(problem, 0), 0u)
            << name << ": " << WindowsFileNameProblem(name);
        EXPECT_EQ(WindowsFileNameProblem(name).empty(), *problem == '\0') << name;
    }
}

}  // namespace
}  // namespace glimforge
