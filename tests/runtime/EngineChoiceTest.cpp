/*
 * Tests `ChooseEngine`, which maps a switch string to an engine kind. An empty switch and both
 * names are accepted in any letter case. An unknown name sets `bKnown` to false and gives a
 * failure text that quotes the value.
 */
#include "logic/EngineChoice.h"

#include <gtest/gtest.h>

namespace glimvane {
namespace {

TEST(EngineChoiceTest, TheSwitchNamesAnEngineInAnyLetterCase) {
    const struct {
        const wchar_t* pszSwitch;
        EngineKind kind;
    } cases[] = {
        {L"", EngineKind::WebBrowser},
        {L"webbrowser", EngineKind::WebBrowser},
        {L"WebBrowser", EngineKind::WebBrowser},
        {L"diagnostic", EngineKind::Diagnostic},
        {L"DIAGNOSTIC", EngineKind::Diagnostic},
    };
    for (const auto& test : cases) {
        const EngineChoice choice = ChooseEngine(test.pszSwitch);
        EXPECT_TRUE(choice.bKnown);
        EXPECT_EQ(choice.kind, test.kind);
    }
}

TEST(EngineChoiceTest, AnUnknownEngineIsNamed) {
    const EngineChoice choice = ChooseEngine(L"gecko");
    EXPECT_FALSE(choice.bKnown);
    // The failure text names the `GLIMVANE_ENGINE` variable together with the rejected value.
    EXPECT_NE(choice.sFailure.find(L"GLIMVANE_ENGINE is \"gecko\""), std::wstring::npos);
}

}  // namespace
}  // namespace glimvane
