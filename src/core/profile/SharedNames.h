#pragma once

#include <string>

// Section and key names shared with the programs that read the package's files
// (the screen saver runtime and the setup kit). Packages already in the field
// depend on these texts: never change one.
namespace glimforge::SharedNames {

std::string RunTimeSection();
std::string StartupKey();
std::string PreviewKey();
std::string AboutKey();
std::string PropertiesKey();
std::string AboutWidthKey();
std::string AboutHeightKey();
std::string PropertiesWidthKey();
std::string PropertiesHeightKey();
std::string HelpSection();
std::string HelpKey();
std::string ClosingSection();
std::string ClosingKey1();
std::string ClosingKey2();
std::string ClosingKey3();
std::string ClosingKey4();
// The texts of a closing option's value.
std::string TrueText();
std::string FalseText();
std::string ActiveXSection();
std::string ActiveXKeyPrefix();

}  // namespace glimforge::SharedNames
