#pragma once

#include <windows.h>

namespace glimvane {

// One class of an in-process server, as DllRegisterServer records it under
// HKEY_LOCAL_MACHINE\Software\Classes.
struct ServerClass {
    const CLSID& classId;
    const wchar_t* pszDescription;
    const wchar_t* pszProgId;  // nullptr for a class found by its identity only
    bool bControl;             // marked as an ActiveX control for containers
};

// Records the class with this module as its server (apartment threaded); what it
// writes lies under the class's own keys, which UnregisterServer removes whole, so
// that the registry is as it was before.
HRESULT RegisterServer(const ServerClass& serverClass, HMODULE module);
HRESULT UnregisterServer(const ServerClass& serverClass);

// This module (the DLL the code is linked into).
HMODULE ThisModule();

}  // namespace glimvane
