// qmkinetx.ocx: the closing control and the module's registration.
#include "control/CloseControl.h"
#include "shared/ClassFactory.h"
#include "shared/GlimvaneIds.h"
#include "shared/ServerRegistration.h"

namespace {

// One description of the class, shared by registering and unregistering.
const glimvane::ServerClass kControlClass = {glimvane::kCloseControlClassId, L"Glimvane closing control",
                                             glimvane::kCloseControlProgId, true};

}  // namespace

// Class objects are handed out only for the closing control's class id.
STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** ppObject) {
    return glimvane::GetClassObjectOf<glimvane::CloseControl>(classId, glimvane::kCloseControlClassId, iid,
                                                              ppObject);
}

// S_FALSE keeps the DLL loaded while its objects are in use.
STDAPI DllCanUnloadNow() {
    return glimvane::IsModuleInUse() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return glimvane::RegisterServer(kControlClass, glimvane::ThisModule());
}

STDAPI DllUnregisterServer() {
    return glimvane::UnregisterServer(kControlClass);
}
