#pragma once

#include "gui/seams/ProcessStarter.h"

namespace glimforge {

// Starts a program by its quoted path on Windows. Elsewhere a Windows program (".exe")
// is handed to Wine when it is installed, and the failure says so when it is not.
class QtProcessStarter : public ProcessStarter {
public:
    bool StartProgram(const QString& sProgramPath, QString& sFailure) override;
};

}  // namespace glimforge
