// Page 3: the dependency catalogue's names in the check-box list.
#include "wizard/frmSetup.h"

namespace glimforge {

// Interim: the catalogue comes with its own change.
void frmSetup::LoadDependencies() {}

}  // namespace glimforge
