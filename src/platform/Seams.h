#pragma once

#include "outside/SharedUtilities.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalWindows.h"
#include "platform/ProcessStarter.h"

namespace glimforge {

// What the windows need of the world that a test cannot click: the real ones
// come from QtSeams, the scripted ones from the tests.
struct Seams {
    MessageBoxes& messageBoxes;
    FileDialogs& fileDialogs;
    ModalWindows& modalWindows;
    SharedUtilities& sharedUtilities;
    ProcessStarter& processStarter;
};

}  // namespace glimforge
