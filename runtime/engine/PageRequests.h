#pragma once

#include <oaidl.h>

#include "shared/ComObject.h"

namespace glimvane {

// window.external of the runtime's pages: CloseScreenSaver() asks the window that
// shows the page to close, as the closing control does.
class PageExternal final : public ComObject<IDispatch> {
public:
    explicit PageExternal(HWND window);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObject) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pCount) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* ppNames, UINT uNames, LCID,
                                            DISPID* pIds) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters,
                                     VARIANT* pResult, EXCEPINFO*, UINT*) override;

private:
    HWND m_window;
};

// Listens to the WebBrowser control's events: a page's window.close() becomes a close
// request of the window that shows it, and the browser's own question whether to close
// is never asked.
class BrowserEvents final : public ComObject<IDispatch> {
public:
    explicit BrowserEvents(HWND window);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObject) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pCount) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters,
                                     VARIANT* pResult, EXCEPINFO*, UINT*) override;

private:
    HWND m_window;
};

}  // namespace glimvane
