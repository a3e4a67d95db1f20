#pragma once

#include <array>
#include <string>

#include "core/model/PackageAnswers.h"

namespace glimforge {

// The answers file is JSON in UTF-8. Its field names, shared by the reader and the
// writer; the README shows a complete file.

// Raised whenever a field is added, removed or changes its meaning.
constexpr int kAnswersFormatVersion = 1;

namespace AnswersField {
inline constexpr char kFormatVersion[] = "formatVersion";
inline constexpr char kName[] = "name";
inline constexpr char kDestination[] = "destination";
inline constexpr char kDependencies[] = "dependencies";
inline constexpr char kContentFiles[] = "contentFiles";
inline constexpr char kPath[] = "path";                            // of a content file
inline constexpr char kRegisterAsActiveX[] = "registerAsActiveX";  // of a content file
inline constexpr char kScreens[] = "screens";
inline constexpr char kClosingOptions[] = "closingOptions";
}  // namespace AnswersField

// The page-5 entries under their names, in page order.
struct ScreenField {
    const char* name;
    std::string ScreenEntries::*entry;
};
inline constexpr std::array<ScreenField, 9> kScreenFields = {{
    {"startup", &ScreenEntries::startup},
    {"preview", &ScreenEntries::preview},
    {"about", &ScreenEntries::about},
    {"aboutWidth", &ScreenEntries::aboutWidth},
    {"aboutHeight", &ScreenEntries::aboutHeight},
    {"properties", &ScreenEntries::properties},
    {"propertiesWidth", &ScreenEntries::propertiesWidth},
    {"propertiesHeight", &ScreenEntries::propertiesHeight},
    {"help", &ScreenEntries::help},
}};

// Closing options 1 to 4 under their names.
inline constexpr std::array<const char*, 4> kClosingOptionFields = {
    "closeOnMouseMove", "closeOnMouseClick", "closeOnKeyPress", "closeOnPageRequest"};

}  // namespace glimforge
