/*
 * Implements the two late-bound objects the WebBrowser control calls into. Both answer
 * QueryInterface through GiveDispatch, which hands out the object itself as IUnknown or IDispatch.
 * PageExternal passes name lookups and calls to CloseMethodIds and InvokeCloseMethod along with
 * its window. BrowserEvents reacts to a single event, WindowClosing.
 */
#include "engine/PageRequests.h"

#include <exdisp.h>
#include <exdispid.h>

#include "shared/CloseMethod.h"
#include "shared/CloseRequest.h"

namespace glimvane {

namespace {

// Each object implements only IDispatch, so the same pointer serves as IUnknown too; the AddRef is
// the reference the caller now owns.
HRESULT GiveDispatch(IDispatch* pDispatch, REFIID iid, void** ppObject) {
    if (ppObject == nullptr) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *ppObject = pDispatch;
        pDispatch->AddRef();
        return S_OK;
    }
    *ppObject = nullptr;
    return E_NOINTERFACE;
}

}  // namespace

PageExternal::PageExternal(HWND window) : m_window(window) {}

HRESULT PageExternal::QueryInterface(REFIID iid, void** ppObject) {
    return GiveDispatch(this, iid, ppObject);
}

HRESULT PageExternal::GetTypeInfoCount(UINT* pCount) {
    return NoTypeInformation(pCount);
}

HRESULT PageExternal::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT PageExternal::GetIDsOfNames(REFIID, LPOLESTR* ppNames, UINT uNames, LCID, DISPID* pIds) {
    return CloseMethodIds(ppNames, uNames, pIds);
}

HRESULT PageExternal::Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult,
                             EXCEPINFO*, UINT*) {
    return InvokeCloseMethod(id, wFlags, pParameters, pResult, m_window);
}

BrowserEvents::BrowserEvents(HWND window) : m_window(window) {}

HRESULT BrowserEvents::QueryInterface(REFIID iid, void** ppObject) {
    // The control's connection point queries the sink for the events interface; answering with the
    // IDispatch pointer is what lets Advise accept this object.
    if (ppObject != nullptr && iid == DIID_DWebBrowserEvents2) {
        return GiveDispatch(this, IID_IDispatch, ppObject);
    }
    return GiveDispatch(this, iid, ppObject);
}

HRESULT BrowserEvents::GetTypeInfoCount(UINT* pCount) {
    return NoTypeInformation(pCount);
}

HRESULT BrowserEvents::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT BrowserEvents::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT BrowserEvents::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* pParameters, VARIANT*,
                              EXCEPINFO*, UINT*) {
    // WindowClosing(IsChildWindow, Cancel): the arguments arrive last first.
    if (id == DISPID_WINDOWCLOSING && pParameters != nullptr && pParameters->cArgs == 2 &&
        pParameters->rgvarg[0].vt == (VT_BYREF | VT_BOOL)) {
        *pParameters->rgvarg[0].pboolVal = VARIANT_TRUE;
        RequestClose(m_window);
    }
    // Every other event is ignored with S_OK.
    return S_OK;
}

}  // namespace glimvane
