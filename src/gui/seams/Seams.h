#pragma once

#include "gui/seams/Browser.h"
#include "gui/seams/FileDialogs.h"
#include "gui/seams/MessageBoxes.h"
#include "gui/seams/ModalWindows.h"
#include "gui/seams/ProcessStarter.h"

namespace glimforge {

// What the windows need of the world that a test cannot click: the real ones
// come from QtSeams, the scripted ones from the tests.
struct Seams {
    MessageBoxes& messageBoxes;
    FileDialogs& fileDialogs;
    ModalWindows& modalWindows;
    Browser& browser;
    ProcessStarter& processStarter;
};

}  // namespace glimforge
