#pragma once

#include <QString>

namespace glimforge {

// Starts another program, behind a seam so that tests start nothing.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Starts the program at the path, with no arguments, in a normal window that takes
    // the focus, without waiting for it. False, with a description, when it cannot start.
    virtual bool StartProgram(const QString& sProgramPath, QString& sFailure) = 0;
};

}  // namespace glimforge
