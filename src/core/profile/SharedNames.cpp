#include "core/profile/SharedNames.h"

namespace glimforge::SharedNames {

// Settings file, the pages of the screens and the sizes of their windows.
std::string RunTimeSection() { return "RunTime"; }
std::string StartupKey() { return "StartUpURL"; }
std::string PreviewKey() { return "PreviewURL"; }
std::string AboutKey() { return "AboutURL"; }
std::string PropertiesKey() { return "PropertiesURL"; }
std::string AboutWidthKey() { return "AboutWidth"; }
std::string AboutHeightKey() { return "AboutHeight"; }
std::string PropertiesWidthKey() { return "PropertiesWidth"; }
std::string PropertiesHeightKey() { return "PropertiesHeight"; }

// Settings file, the help entry.
std::string HelpSection() { return "Help"; }
std::string HelpKey() { return "HelpURL"; }

// Settings file, the closing options. The wizard writes closing option 4 under
// key 1 and option 1 under key 4, so each key is named after the option it carries.
std::string ClosingSection() { return "Closing"; }
std::string ClosingKey1() { return "CloseOnPageRequest"; }
std::string ClosingKey2() { return "CloseOnKeyPress"; }
std::string ClosingKey3() { return "CloseOnMouseClick"; }
std::string ClosingKey4() { return "CloseOnMouseMove"; }
std::string TrueText() { return "True"; }
std::string FalseText() { return "False"; }

// Setup list: the content files that setup registers as ActiveX controls.
std::string ActiveXSection() { return "ActiveX"; }
std::string ActiveXKeyPrefix() { return "Control"; }

}  // namespace glimforge::SharedNames
