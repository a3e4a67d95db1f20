// The checks that Next runs before it leaves a page.
#include "wizard/frmSetup.h"

namespace glimforge {

bool frmSetup::ValidatePage() {
    switch (PageCheckOf(m_iPage)) {
        case PageCheck::None: return true;
        case PageCheck::Name: return ValidateName();
        case PageCheck::Destination: return ValidateDestination();
        case PageCheck::StartupPage: return ValidateStartupPage();
        case PageCheck::Refuse: break;
    }
    return false;
}

// Interim: the checks themselves come with their own change.
bool frmSetup::ValidateName() { return true; }
bool frmSetup::ValidateDestination() { return true; }
bool frmSetup::ValidateStartupPage() { return true; }
bool frmSetup::DirectoryExists(const QString&) { return true; }
bool frmSetup::DirectoryIsEmpty(const QString&) { return true; }
void frmSetup::dirSetup_Change() {}
void frmSetup::drvDrive_Change() {}

}  // namespace glimforge
