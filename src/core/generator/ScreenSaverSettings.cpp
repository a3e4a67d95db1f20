#include "core/generator/ScreenSaverSettings.h"

#include <vector>

#include "core/content/FileNameOnly.h"
#include "core/platform/CodePage.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NumberText.h"
#include "core/platform/Text.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/SharedNames.h"

namespace glimforge {

namespace {

std::string TruthText(bool bOn) {
    return bOn ? SharedNames::TrueText() : SharedNames::FalseText();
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

struct SettingsEntry {
    std::string section;
    std::string key;
    std::string value;
};

// The locale's decimal separator where the file can hold it. One it cannot (the Arabic
// decimal separator in Windows-1252) gives way to the full stop, so that a size with a
// fraction is still written, and with it its pair.
std::string SizeSeparator(const std::string& sDecimalSeparator) {
    const bool bWritable = !sDecimalSeparator.empty() &&
                           FirstControlCharacter(sDecimalSeparator).empty() &&
                           ToCodePage(sDecimalSeparator).has_value();
    return bWritable ? sDecimalSeparator : ".";
}

// Every entry in order, worked out before any is written: a size that cannot be written
// fails here, so the file is never left with only the entries before it.
std::vector<SettingsEntry> SettingsEntries(const PackageAnswers& answers,
                                           const std::string& sSeparator) {
    const ScreenEntries& screens = answers.screens;
    const std::string sRunTimeSection = SharedNames::RunTimeSection();
    const std::string sAbout = TrimSpaces(screens.about);
    const std::string sProperties = TrimSpaces(screens.properties);
    std::vector<SettingsEntry> entries = {
        {sRunTimeSection, SharedNames::StartupKey(), TrimSpaces(screens.startup)},
        {sRunTimeSection, SharedNames::PreviewKey(), TrimSpaces(screens.preview)},
        {sRunTimeSection, SharedNames::AboutKey(), sAbout},
    };
    // A window's size means something only with a page to show in it.
    if (!IsBlank(sAbout)) {
        entries.push_back({sRunTimeSection, SharedNames::AboutWidthKey(),
                           NumberText(screens.aboutWidth, sSeparator)});
        entries.push_back({sRunTimeSection, SharedNames::AboutHeightKey(),
                           NumberText(screens.aboutHeight, sSeparator)});
    }
    entries.push_back({sRunTimeSection, SharedNames::PropertiesKey(), sProperties});
    if (!IsBlank(sProperties)) {
        entries.push_back({sRunTimeSection, SharedNames::PropertiesWidthKey(),
                           NumberText(screens.propertiesWidth, sSeparator)});
        entries.push_back({sRunTimeSection, SharedNames::PropertiesHeightKey(),
                           NumberText(screens.propertiesHeight, sSeparator)});
    }
    entries.push_back(
        {SharedNames::HelpSection(), SharedNames::HelpKey(), TrimSpaces(screens.help)});
    for (const ClosingEntry& entry : kClosingEntries) {
        entries.push_back({SharedNames::ClosingSection(), entry.key(),
                           TruthText(answers.closingOptions[entry.iOption - 1])});
    }
    return entries;
}

// The settings file as Windows finds it: a content file of its name in other letters
// is the same file there, and takes the entries rather than standing beside them.
std::string SettingsFileAsFound(const PackageLayout& layout) {
    const std::string sName = FileNameOnly(layout.SettingsFile());
    return layout.SupportFile(NameInFolderIgnoringCase(layout.SupportFolder(), sName));
}

}  // namespace

void WriteScreenSaverSettings(const PackageAnswers& answers, const PackageLayout& layout,
                              const std::string& sDecimalSeparator) {
    const std::vector<SettingsEntry> entries =
        SettingsEntries(answers, SizeSeparator(sDecimalSeparator));
    WriteProfileEntries(SettingsFileAsFound(layout), [&](ProfileFile& settings) {
        for (const SettingsEntry& entry : entries) {
            settings.SetEntry(entry.section, entry.key, entry.value);
        }
    });
}

}  // namespace glimforge
