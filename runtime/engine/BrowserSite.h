/*
 * Declares the one object that plays every container role the hosted WebBrowser control asks of
 * it: client site, in-place site, in-place frame and document host. Where two interfaces declare
 * the same method with the same signature, as GetWindow and EnableModeless do, a single override
 * answers both. TranslateAccelerator is declared twice because the frame's and the host's versions
 * take different arguments. WebBrowserEngine::Start creates it with new, passes it to the control
 * as an IOleClientSite, and releases its own pointer in the engine's destructor.
 */
#pragma once

#include <docobj.h>
#include <mshtmhst.h>
#include <oleidl.h>

#include "shared/ComObject.h"

namespace glimvane {

// The container side of the WebBrowser control in one of the runtime's windows: the
// client site, the in-place site and frame, and the document host, which turns off
// the context menu, the scroll bars and the 3-D border and gives pages
// window.external.
class BrowserSite final
    : public ComObject<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IDocHostUIHandler> {
public:
    // window is the runtime window the control is placed in; pExternal is the PageExternal that
    // WebBrowserEngine::Start builds, whose local ComPtr in Start lets go when Start returns.
    BrowserSite(HWND window, IDispatch* pExternal);

    // Overridden because the class derives from several interfaces; callers convert a BrowserSite
    // pointer through one of them explicitly, as Start does with IOleClientSite, since a plain
    // conversion to IUnknown would be ambiguous.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObject) override;

    // IOleWindow, for the in-place site and the frame alike.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* pWindow) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** ppMoniker) override;
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** ppContainer) override;
    HRESULT STDMETHODCALLTYPE ShowObject() override;
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override;
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override;

    // IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override;
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override;
    HRESULT STDMETHODCALLTYPE OnUIActivate() override;
    // The control calls this while DoVerb activates it in place; this same object derives from
    // IOleInPlaceFrame, so it can serve as the frame it hands back.
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDocument,
                                               LPRECT pPosition, LPRECT pClip,
                                               LPOLEINPLACEFRAMEINFO pFrameInfo) override;
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override;
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override;
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override;
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override;
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override;

    // IOleInPlaceFrame (and IOleInPlaceUIWindow)
    HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override;
    HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override;
    HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override;
    HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override;
    HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override;
    HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override;
    HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override;
    HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override;

    // IDocHostUIHandler (EnableModeless serves the frame as well)
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override;
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* pInfo) override;
    HRESULT STDMETHODCALLTYPE ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                     IOleInPlaceFrame*, IOleInPlaceUIWindow*) override;
    HRESULT STDMETHODCALLTYPE HideUI() override;
    HRESULT STDMETHODCALLTYPE UpdateUI() override;
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override;
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override;
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override;
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override;
    // The document host's keyboard hook, distinct from the frame's two-argument
    // TranslateAccelerator above.
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, const GUID*, DWORD) override;
    HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* ppKey, DWORD) override;
    HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget*, IDropTarget** ppTarget) override;
    // The page's window.external comes from here, that is, from m_pExternal.
    HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** ppDispatch) override;
    HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD, LPWSTR, LPWSTR* ppTranslated) override;
    HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject*, IDataObject** ppFiltered) override;

private:
    // Private, so the object cannot live on the stack or be deleted from outside; the engine ends
    // its use with Release.
    ~BrowserSite() override;

    HWND m_window;
    IDispatch* m_pExternal;
};

}  // namespace glimvane
