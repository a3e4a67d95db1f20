#include "core/generator/ScreenSaverSettings.h"

#include "core/generator/NumberText.h"
#include "core/platform/Text.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/SharedNames.h"

namespace glimforge {

namespace {

const std::string kRunTimeSection = "RunTime";

std::string TruthText(bool bOn) {
    return bOn ? "True" : "False";
}

// The closing options in the order they are written, each with the key that carries it:
// the keys run against the options, so option 4 goes under key 1 and option 1 under key 4.
struct ClosingEntry {
    size_t iOption;  // 1 to 4
    std::string (*key)();
};
constexpr ClosingEntry kClosingEntries[] = {
    {4, SharedNames::ClosingKey1},
    {3, SharedNames::ClosingKey2},
    {2, SharedNames::ClosingKey3},
    {1, SharedNames::ClosingKey4},
};

}  // namespace

void WriteScreenSaverSettings(const PackageAnswers& answers, const PackageLayout& layout,
                              const std::string& sDecimalSeparator) {
    const ScreenEntries& screens = answers.screens;
    WriteProfileEntries(layout.SettingsFile(), [&](ProfileFile& settings) {
        const std::string sAbout = TrimSpaces(screens.about);
        const std::string sProperties = TrimSpaces(screens.properties);
        settings.SetEntry(kRunTimeSection, "StartUpURL", TrimSpaces(screens.startup));
        settings.SetEntry(kRunTimeSection, "PreviewURL", TrimSpaces(screens.preview));
        settings.SetEntry(kRunTimeSection, "AboutURL", sAbout);
        // A window's size means something only with a page to show in it.
        if (!IsBlank(sAbout)) {
            settings.SetEntry(kRunTimeSection, SharedNames::AboutWidthKey(),
                              NumberText(screens.aboutWidth, sDecimalSeparator));
            settings.SetEntry(kRunTimeSection, SharedNames::AboutHeightKey(),
                              NumberText(screens.aboutHeight, sDecimalSeparator));
        }
        settings.SetEntry(kRunTimeSection, "PropertiesURL", sProperties);
        if (!IsBlank(sProperties)) {
            settings.SetEntry(kRunTimeSection, SharedNames::PropertiesWidthKey(),
                              NumberText(screens.propertiesWidth, sDecimalSeparator));
            settings.SetEntry(kRunTimeSection, SharedNames::PropertiesHeightKey(),
                              NumberText(screens.propertiesHeight, sDecimalSeparator));
        }
        settings.SetEntry(SharedNames::HelpSection(), SharedNames::HelpKey(), TrimSpaces(screens.help));
        for (const ClosingEntry& entry : kClosingEntries) {
            settings.SetEntry(SharedNames::ClosingSection(), entry.key(),
                              TruthText(answers.closingOptions[entry.iOption - 1]));
        }
    });
}

}  // namespace glimforge
