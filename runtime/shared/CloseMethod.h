#pragma once

#include <oaidl.h>

namespace glimvane {

// The automation side of CloseScreenSaver(), the one method of the closing control and
// of window.external: late bound by name, without type information. The request goes
// to the runtime window that holds pageWindow (shared/CloseRequest.h); the method
// answers whether a screen saver window was asked.
HRESULT CloseMethodIds(LPOLESTR* ppNames, UINT uNames, DISPID* pIds);
HRESULT InvokeCloseMethod(DISPID id, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult, HWND pageWindow);

// GetTypeInfoCount of a dispatch object that has no type information.
HRESULT NoTypeInformation(UINT* pCount);

}  // namespace glimvane
