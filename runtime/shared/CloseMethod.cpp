/*
 * Answers late-bound calls of CloseScreenSaver() for the dispatch objects that share it. The name
 * maps to dispatch id 1, which InvokeCloseMethod turns into RequestClose for the page's window.
 */
#include "shared/CloseMethod.h"

#include "shared/CloseRequest.h"
#include "shared/GlimvaneIds.h"

namespace glimvane {

namespace {
constexpr DISPID kCloseScreenSaverId = 1;
}

HRESULT NoTypeInformation(UINT* pCount) {
    if (pCount == nullptr) {
        return E_POINTER;
    }
    *pCount = 0;
    return S_OK;
}

HRESULT CloseMethodIds(LPOLESTR* ppNames, UINT uNames, DISPID* pIds) {
    HRESULT hr = S_OK;
    for (UINT i = 0; i < uNames; ++i) {
        // Only the first name, the method, can match, in any letter case; further names, asked as
        // parameter names, get DISPID_UNKNOWN and make the answer DISP_E_UNKNOWNNAME.
        if (i == 0 && CompareStringOrdinal(ppNames[0], -1, kCloseControlMethod, -1, TRUE) == CSTR_EQUAL) {
            pIds[0] = kCloseScreenSaverId;
        } else {
            pIds[i] = DISPID_UNKNOWN;
            hr = DISP_E_UNKNOWNNAME;
        }
    }
    return hr;
}

HRESULT InvokeCloseMethod(DISPID id, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult, HWND pageWindow) {
    if (id != kCloseScreenSaverId || (wFlags & DISPATCH_METHOD) == 0) {
        return DISP_E_MEMBERNOTFOUND;
    }
    if (pParameters != nullptr && pParameters->cArgs != 0) {
        return DISP_E_BADPARAMCOUNT;
    }
    const bool bAsked = RequestClose(pageWindow);
    if (pResult != nullptr) {
        VariantInit(pResult);
        pResult->vt = VT_BOOL;
        pResult->boolVal = bAsked ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
}

}  // namespace glimvane
