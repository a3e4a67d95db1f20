#include "gui/seams/DesktopLauncher.h"

namespace glimforge {

// Windows' own start of a document answers whether a program took it.
bool LaunchThroughDesktop(QObject&, const QString&, const std::function<void()>&) {
    return false;
}

}  // namespace glimforge
