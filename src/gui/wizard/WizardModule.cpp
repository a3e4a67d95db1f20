// The one symbol of the wizard module: the program looks it up once it has loaded the
// module, so that a build without a window never loads Qt's window libraries.
#include "gui/wizard/RunWizard.h"

extern "C" __attribute__((visibility("default"))) glimforge::WizardEntry GlimforgeWizardEntry() {
    return &glimforge::RunWizard;
}
