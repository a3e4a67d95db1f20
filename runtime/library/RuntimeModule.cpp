// glimvane.dll: the runtime object every installed screen saver's host creates, and
// the module's registration. One runtime serves every screen saver.
#include <ole2.h>

#include <new>

#include "library/ScreenSaverRun.h"
#include "shared/ClassFactory.h"
#include "shared/GlimvaneIds.h"
#include "shared/RuntimeInterface.h"
#include "shared/ServerRegistration.h"

namespace glimvane {

namespace {

// The one class this module registers and unregisters; DllGetClassObject serves only its class id.
const ServerClass kRuntimeClass = {kRuntimeClassId, L"Glimvane screen saver runtime", nullptr, false};

// The object a host creates through the class factory; its work is Run, which hands the host's
// path and command line to RunScreenSaver.
class Runtime final : public ComObject<IScreenSaverRuntime> {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObject) override {
        if (ppObject == nullptr) {
            return E_POINTER;
        }
        // Any other interface is refused, and the out pointer is cleared before E_NOINTERFACE.
        if (iid == IID_IUnknown || iid == kRuntimeInterfaceId) {
            return Give(static_cast<IScreenSaverRuntime*>(this), ppObject);
        }
        *ppObject = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT STDMETHODCALLTYPE Run(LPCWSTR pszHostPath, LPCWSTR pszCommandLine, DWORD* pdwExitCode) override {
        if (pszHostPath == nullptr || pszCommandLine == nullptr || pdwExitCode == nullptr) {
            return E_POINTER;
        }
        // The WebBrowser control needs OLE, not only COM, on this thread.
        const HRESULT hr = OleInitialize(nullptr);
        // If OLE cannot start, its HRESULT goes back to the host and no exit code is written.
        if (FAILED(hr)) {
            return hr;
        }
        // Out of memory becomes E_OUTOFMEMORY after OLE is undone, so each successful
        // OleInitialize is matched by one OleUninitialize on both paths; other exceptions are not
        // caught here.
        try {
            *pdwExitCode = RunScreenSaver(pszHostPath, pszCommandLine);
        } catch (const std::bad_alloc&) {
            OleUninitialize();
            return E_OUTOFMEMORY;
        }
        OleUninitialize();
        return S_OK;
    }
};

}  // namespace

}  // namespace glimvane

using glimvane::kRuntimeClass;

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** ppObject) {
    return glimvane::GetClassObjectOf<glimvane::Runtime>(classId, glimvane::kRuntimeClassId, iid, ppObject);
}

STDAPI DllCanUnloadNow() {
    // S_FALSE keeps the DLL loaded for as long as IsModuleInUse reports it in use.
    return glimvane::IsModuleInUse() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return glimvane::RegisterServer(kRuntimeClass, glimvane::ThisModule());
}

STDAPI DllUnregisterServer() {
    return glimvane::UnregisterServer(kRuntimeClass);
}
