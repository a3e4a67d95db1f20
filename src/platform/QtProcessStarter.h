/*
 * The ProcessStarter that launches programs through Qt's detached process start.
 */
#pragma once

#include "platform/ProcessStarter.h"

namespace glimforge {

class QtProcessStarter : public ProcessStarter {
public:
    bool StartProgram(const QString& sProgramPath, QString& sFailure) override;
};

}  // namespace glimforge
