#include "generator/ScreenSaverSettings.h"

namespace glimforge {

// Interim: the settings file comes with its own change.
void WriteScreenSaverSettings(const std::string&, const std::string&, const ScreenEntries&,
                              const std::array<bool, 4>&, const std::string&) {}

}  // namespace glimforge
