#include "core/generator/ScreenSaverSettings.h"

#include "core/generator/NumberText.h"
#include "core/generator/PackageLayout.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/SharedNames.h"
#include "gui/seams/SharedUtilities.h"
#include "core/platform/Text.h"

namespace glimforge {

namespace {

const std::string kRunTimeSection = "RunTime";

std::string TruthText(bool bOn) {
    return bOn ? "True" : "False";
}

}  // namespace

void WriteScreenSaverSettings(const std::string& sPackageDirectory, const std::string& sName,
                              const ScreenEntries& screens,
                              const std::array<bool, 4>& closingOptions,
                              const std::string& sDecimalSeparator) {
    const std::string sSettingsFile =
        PathInPackage(sPackageDirectory, {kSupportFolder, sName + kSettingsExtension});
    WriteProfileEntries(sSettingsFile, [&](ProfileFile& settings) {
        const std::string sAbout = TrimBlanks(screens.about);
        const std::string sProperties = TrimBlanks(screens.properties);
        settings.SetEntry(kRunTimeSection, "StartUpURL", TrimBlanks(screens.startup));
        settings.SetEntry(kRunTimeSection, "PreviewURL", TrimBlanks(screens.preview));
        settings.SetEntry(kRunTimeSection, "AboutURL", sAbout);
        // A window's size means something only with a page to show in it.
        if (!SharedUtilities::IsBlank(sAbout)) {
            settings.SetEntry(kRunTimeSection, SharedNames::AboutWidthKey(),
                              NumberText(screens.aboutWidth, sDecimalSeparator));
            settings.SetEntry(kRunTimeSection, SharedNames::AboutHeightKey(),
                              NumberText(screens.aboutHeight, sDecimalSeparator));
        }
        settings.SetEntry(kRunTimeSection, "PropertiesURL", sProperties);
        if (!SharedUtilities::IsBlank(sProperties)) {
            settings.SetEntry(kRunTimeSection, SharedNames::PropertiesWidthKey(),
                              NumberText(screens.propertiesWidth, sDecimalSeparator));
            settings.SetEntry(kRunTimeSection, SharedNames::PropertiesHeightKey(),
                              NumberText(screens.propertiesHeight, sDecimalSeparator));
        }
        settings.SetEntry(SharedNames::HelpSection(), SharedNames::HelpKey(),
                          TrimBlanks(screens.help));
        // The keys run against the options: closing option 4 goes under key 1, option 1 under
        // key 4.
        using NameOf = std::string (*)();
        const std::array<NameOf, 4> closingKeys = {
            SharedNames::ClosingKey1, SharedNames::ClosingKey2, SharedNames::ClosingKey3,
            SharedNames::ClosingKey4};
        for (size_t iKey = 0; iKey < closingKeys.size(); ++iKey) {
            settings.SetEntry(SharedNames::ClosingSection(), closingKeys[iKey](),
                              TruthText(closingOptions[closingOptions.size() - 1 - iKey]));
        }
    });
}

}  // namespace glimforge
