#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace glimforge {

// Hands the document to the desktop's own launcher where this system has one whose start
// alone does not show that a browser took it; notShown is called when it fails. The
// launcher is heard out without waiting and owned by owner meanwhile. Answers false where
// there is no such launcher (always on Windows), and the caller opens the document itself.
bool LaunchThroughDesktop(QObject& owner, const QString& sDocument,
                          const std::function<void()>& notShown);

}  // namespace glimforge
