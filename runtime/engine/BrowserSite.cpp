/*
 * The host side of an embedded web browser inside one window, acting as its client site, in-place
 * site, frame and UI handler from a single object. The window handle is only used, never owned.
 * The dispatch object given to the constructor is held for the site's whole life and handed to
 * page script through GetExternal. Almost every notification is accepted with S_OK and nothing
 * done. Border space, menus, monikers and a container are refused. GetHostInfo and
 * GetWindowContext fix how the page looks: borderless, without scroll bars, filling the window's
 * client area.
 */
#include "engine/BrowserSite.h"

namespace glimvane {

// pExternal must not be null: it is AddRef'd here with no check, and released in the destructor.
BrowserSite::BrowserSite(HWND window, IDispatch* pExternal) : m_window(window), m_pExternal(pExternal) {
    m_pExternal->AddRef();
}

BrowserSite::~BrowserSite() {
    m_pExternal->Release();
}

// Each interface is answered through the base it derives from. IUnknown and IOleClientSite share
// one pointer, so identity holds.
HRESULT BrowserSite::QueryInterface(REFIID iid, void** ppObject) {
    if (ppObject == nullptr) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
        return Give(static_cast<IOleClientSite*>(this), ppObject);
    }
    if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) {
        return Give(static_cast<IOleInPlaceSite*>(this), ppObject);
    }
    if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) {
        return Give(static_cast<IOleInPlaceFrame*>(this), ppObject);
    }
    if (iid == IID_IDocHostUIHandler) {
        return Give(static_cast<IDocHostUIHandler*>(this), ppObject);
    }
    *ppObject = nullptr;
    return E_NOINTERFACE;
}

HRESULT BrowserSite::GetWindow(HWND* pWindow) {
    if (pWindow == nullptr) {
        return E_POINTER;
    }
    *pWindow = m_window;
    return S_OK;
}

HRESULT BrowserSite::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

HRESULT BrowserSite::SaveObject() {
    return E_NOTIMPL;
}

HRESULT BrowserSite::GetMoniker(DWORD, DWORD, IMoniker** ppMoniker) {
    if (ppMoniker != nullptr) {
        *ppMoniker = nullptr;
    }
    return E_NOTIMPL;
}

// Tells the object that it has no container to reach other objects through.
HRESULT BrowserSite::GetContainer(IOleContainer** ppContainer) {
    if (ppContainer != nullptr) {
        *ppContainer = nullptr;
    }
    return E_NOINTERFACE;
}

HRESULT BrowserSite::ShowObject() {
    return S_OK;
}

HRESULT BrowserSite::OnShowWindow(BOOL) {
    return S_OK;
}

HRESULT BrowserSite::RequestNewObjectLayout() {
    return E_NOTIMPL;
}

HRESULT BrowserSite::CanInPlaceActivate() {
    return S_OK;
}

HRESULT BrowserSite::OnInPlaceActivate() {
    return S_OK;
}

HRESULT BrowserSite::OnUIActivate() {
    return S_OK;
}

// The frame is this same object, with one added reference that the caller releases. There is no
// separate document window. Position and clip are both the whole client area of m_window, and no
// accelerators are given.
HRESULT BrowserSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDocument,
                                      LPRECT pPosition, LPRECT pClip, LPOLEINPLACEFRAMEINFO pFrameInfo) {
    if (ppFrame == nullptr || ppDocument == nullptr || pPosition == nullptr || pClip == nullptr ||
        pFrameInfo == nullptr) {
        return E_POINTER;
    }
    *ppFrame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *ppDocument = nullptr;
    GetClientRect(m_window, pPosition);
    *pClip = *pPosition;
    pFrameInfo->fMDIApp = FALSE;
    pFrameInfo->hwndFrame = m_window;
    pFrameInfo->haccel = nullptr;
    pFrameInfo->cAccelEntries = 0;
    return S_OK;
}

HRESULT BrowserSite::Scroll(SIZE) {
    return E_NOTIMPL;
}

HRESULT BrowserSite::OnUIDeactivate(BOOL) {
    return S_OK;
}

HRESULT BrowserSite::OnInPlaceDeactivate() {
    return S_OK;
}

HRESULT BrowserSite::DiscardUndoState() {
    return E_NOTIMPL;
}

HRESULT BrowserSite::DeactivateAndUndo() {
    return E_NOTIMPL;
}

HRESULT BrowserSite::OnPosRectChange(LPCRECT) {
    return S_OK;
}

// With no toolbar space, the browser gets no room for tools of its own.
HRESULT BrowserSite::GetBorder(LPRECT) {
    return INPLACE_E_NOTOOLSPACE;
}

HRESULT BrowserSite::RequestBorderSpace(LPCBORDERWIDTHS) {
    return INPLACE_E_NOTOOLSPACE;
}

HRESULT BrowserSite::SetBorderSpace(LPCBORDERWIDTHS) {
    return OLE_E_INVALIDRECT;
}

HRESULT BrowserSite::SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) {
    return S_OK;
}

HRESULT BrowserSite::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) {
    return E_NOTIMPL;
}

HRESULT BrowserSite::SetMenu(HMENU, HOLEMENU, HWND) {
    return S_OK;
}

HRESULT BrowserSite::RemoveMenus(HMENU) {
    return E_NOTIMPL;
}

HRESULT BrowserSite::SetStatusText(LPCOLESTR) {
    return S_OK;
}

// S_FALSE means the host did not handle the key, so the browser processes it itself.
HRESULT BrowserSite::TranslateAccelerator(LPMSG, WORD) {
    return S_FALSE;
}

// S_OK tells the browser the host has shown a menu. Since the host shows nothing, right-click
// brings up no menu at all.
HRESULT BrowserSite::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) {
    return S_OK;  // shown by the host: that is, none
}

HRESULT BrowserSite::GetHostInfo(DOCHOSTUIINFO* pInfo) {
    // cbSize must cover the whole structure before any field is written.
    if (pInfo == nullptr || pInfo->cbSize < sizeof(DOCHOSTUIINFO)) {
        return E_INVALIDARG;
    }
    pInfo->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_NO3DOUTERBORDER | DOCHOSTUIFLAG_SCROLL_NO |
                     DOCHOSTUIFLAG_DISABLE_HELP_MENU | DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_DPI_AWARE;
    pInfo->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    return S_OK;
}

HRESULT BrowserSite::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                            IOleInPlaceUIWindow*) {
    return S_OK;  // no toolbars or menus of the browser's
}

HRESULT BrowserSite::HideUI() {
    return S_OK;
}

HRESULT BrowserSite::UpdateUI() {
    return S_OK;
}

HRESULT BrowserSite::EnableModeless(BOOL) {
    return S_OK;
}

HRESULT BrowserSite::OnDocWindowActivate(BOOL) {
    return S_OK;
}

HRESULT BrowserSite::OnFrameWindowActivate(BOOL) {
    return S_OK;
}

HRESULT BrowserSite::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) {
    return S_OK;
}

HRESULT BrowserSite::TranslateAccelerator(LPMSG, const GUID*, DWORD) {
    return S_FALSE;
}

// Null with S_FALSE leaves the browser on its default settings.
HRESULT BrowserSite::GetOptionKeyPath(LPOLESTR* ppKey, DWORD) {
    if (ppKey != nullptr) {
        *ppKey = nullptr;
    }
    return S_FALSE;
}

HRESULT BrowserSite::GetDropTarget(IDropTarget*, IDropTarget** ppTarget) {
    if (ppTarget != nullptr) {
        *ppTarget = nullptr;
    }
    return E_NOTIMPL;
}

// Each call adds a reference, which the caller owns and must release.
HRESULT BrowserSite::GetExternal(IDispatch** ppDispatch) {
    if (ppDispatch == nullptr) {
        return E_POINTER;
    }
    *ppDispatch = m_pExternal;
    m_pExternal->AddRef();
    return S_OK;
}

// S_FALSE with a null result leaves every URL as it is.
HRESULT BrowserSite::TranslateUrl(DWORD, LPWSTR, LPWSTR* ppTranslated) {
    if (ppTranslated != nullptr) {
        *ppTranslated = nullptr;
    }
    return S_FALSE;
}

// S_FALSE keeps the original data object unchanged.
HRESULT BrowserSite::FilterDataObject(IDataObject*, IDataObject** ppFiltered) {
    if (ppFiltered != nullptr) {
        *ppFiltered = nullptr;
    }
    return S_FALSE;
}

}  // namespace glimvane
