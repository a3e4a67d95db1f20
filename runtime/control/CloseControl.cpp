/*
 * An invisible COM control whose only working part is dispatch: GetIDsOfNames and Invoke hand the
 * name lookup and the call to CloseMethodIds and InvokeCloseMethod, passing the window of the page
 * it sits in. That window is found through the client site, the one piece of shared state.
 * SetClientSite takes a reference to the site, Close and the destructor give it up, and PageWindow
 * borrows it on each call. The extent is kept only so it can be read back. The other IOleObject
 * and persistence calls either succeed with no effect or refuse with E_NOTIMPL or
 * OLE_E_ADVISENOTSUPPORTED, clearing any out-pointer first.
 */
#include "control/CloseControl.h"

#include "shared/CloseMethod.h"
#include "shared/GlimvaneIds.h"

namespace glimvane {

namespace {

// The whole set of options this control reports, both as supported and as enabled, and the limit
// on what SetInterfaceSafetyOptions accepts.
constexpr DWORD kSafety = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;

}  // namespace

// Gives up the reference SetClientSite took, for the case where the host never called Close.
CloseControl::~CloseControl() {
    if (m_pSite != nullptr) {
        m_pSite->Release();
    }
}

// IUnknown always comes back as the IDispatch pointer, so every query for it gives the same
// pointer, as COM identity needs. IPersist is answered with the IPersistPropertyBag pointer, which
// derives from it.
HRESULT CloseControl::QueryInterface(REFIID iid, void** ppObject) {
    if (ppObject == nullptr) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        return Give(static_cast<IDispatch*>(this), ppObject);
    }
    if (iid == IID_IOleObject) {
        return Give(static_cast<IOleObject*>(this), ppObject);
    }
    if (iid == IID_IObjectSafety) {
        return Give(static_cast<IObjectSafety*>(this), ppObject);
    }
    if (iid == IID_IPersist || iid == IID_IPersistPropertyBag) {
        return Give(static_cast<IPersistPropertyBag*>(this), ppObject);
    }
    *ppObject = nullptr;
    return E_NOINTERFACE;
}

HRESULT CloseControl::GetTypeInfoCount(UINT* pCount) {
    return NoTypeInformation(pCount);
}

HRESULT CloseControl::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT CloseControl::GetIDsOfNames(REFIID, LPOLESTR* ppNames, UINT uNames, LCID, DISPID* pIds) {
    return CloseMethodIds(ppNames, uNames, pIds);
}

HRESULT CloseControl::Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters, VARIANT* pResult,
                             EXCEPINFO*, UINT*) {
    // The window is looked up again on each call, so a call made with no site passes nullptr.
    return InvokeCloseMethod(id, wFlags, pParameters, pResult, PageWindow());
}

// Yields nullptr when there is no site or the site has no IOleWindow. The temporary IOleWindow
// reference is released before returning.
HWND CloseControl::PageWindow() const {
    HWND window = nullptr;
    IOleWindow* pWindow = nullptr;
    if (m_pSite != nullptr && SUCCEEDED(m_pSite->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&pWindow)))) {
        pWindow->GetWindow(&window);
        pWindow->Release();
    }
    return window;
}

// AddRef on the new site comes before Release on the old one, so passing the site that is already
// held never lets its count reach zero in between.
HRESULT CloseControl::SetClientSite(IOleClientSite* pSite) {
    if (pSite != nullptr) {
        pSite->AddRef();
    }
    if (m_pSite != nullptr) {
        m_pSite->Release();
    }
    m_pSite = pSite;
    return S_OK;
}

// The caller gets a reference of its own to release. With no site it gets nullptr and S_OK.
HRESULT CloseControl::GetClientSite(IOleClientSite** ppSite) {
    if (ppSite == nullptr) {
        return E_POINTER;
    }
    *ppSite = m_pSite;
    if (m_pSite != nullptr) {
        m_pSite->AddRef();
    }
    return S_OK;
}

HRESULT CloseControl::SetHostNames(LPCOLESTR, LPCOLESTR) {
    return S_OK;
}

// Clearing the site this way means PageWindow returns nullptr after Close.
HRESULT CloseControl::Close(DWORD) {
    return SetClientSite(nullptr);
}

HRESULT CloseControl::SetMoniker(DWORD, IMoniker*) {
    return E_NOTIMPL;
}

HRESULT CloseControl::GetMoniker(DWORD, DWORD, IMoniker** ppMoniker) {
    if (ppMoniker != nullptr) {
        *ppMoniker = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT CloseControl::InitFromData(IDataObject*, BOOL, DWORD) {
    return E_NOTIMPL;
}

HRESULT CloseControl::GetClipboardData(DWORD, IDataObject** ppData) {
    if (ppData != nullptr) {
        *ppData = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT CloseControl::DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) {
    return S_OK;  // invisible: every verb leaves it as it is
}

HRESULT CloseControl::EnumVerbs(IEnumOLEVERB** ppVerbs) {
    if (ppVerbs != nullptr) {
        *ppVerbs = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT CloseControl::Update() {
    return S_OK;
}

HRESULT CloseControl::IsUpToDate() {
    return S_OK;
}

HRESULT CloseControl::GetUserClassID(CLSID* pClassId) {
    return GetClassID(pClassId);
}

HRESULT CloseControl::GetUserType(DWORD, LPOLESTR* ppType) {
    if (ppType != nullptr) {
        *ppType = nullptr;
    }
    // OLE_S_USEREG tells the caller to take the user type name from the registry.
    return OLE_S_USEREG;
}

HRESULT CloseControl::SetExtent(DWORD, SIZEL* pSize) {
    if (pSize == nullptr) {
        return E_POINTER;
    }
    // Only stored for GetExtent: the control draws nothing.
    m_extent = *pSize;
    return S_OK;
}

HRESULT CloseControl::GetExtent(DWORD, SIZEL* pSize) {
    if (pSize == nullptr) {
        return E_POINTER;
    }
    *pSize = m_extent;
    return S_OK;
}

HRESULT CloseControl::Advise(IAdviseSink*, DWORD* pConnection) {
    if (pConnection != nullptr) {
        *pConnection = 0;
    }
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CloseControl::Unadvise(DWORD) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CloseControl::EnumAdvise(IEnumSTATDATA** ppAdvise) {
    if (ppAdvise != nullptr) {
        *ppAdvise = nullptr;
    }
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CloseControl::GetMiscStatus(DWORD, DWORD* pStatus) {
    if (pStatus == nullptr) {
        return E_POINTER;
    }
    *pStatus = OLEMISC_INVISIBLEATRUNTIME | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_NOUIACTIVATE;
    return S_OK;
}

HRESULT CloseControl::SetColorScheme(LOGPALETTE*) {
    return E_NOTIMPL;
}

HRESULT CloseControl::GetInterfaceSafetyOptions(REFIID, DWORD* pSupported, DWORD* pEnabled) {
    if (pSupported == nullptr || pEnabled == nullptr) {
        return E_POINTER;
    }
    *pSupported = kSafety;
    *pEnabled = kSafety;
    return S_OK;
}

HRESULT CloseControl::SetInterfaceSafetyOptions(REFIID, DWORD dwMask, DWORD dwEnabled) {
    // Only bits that are both masked and asked to be on are checked. Example: mask = enabled = the
    // untrusted-caller bit gives 0 and S_OK. Asking to turn on any other bit fails. Turning bits
    // off (mask set, enabled clear) always succeeds.
    return (dwMask & dwEnabled & ~kSafety) == 0 ? S_OK : E_FAIL;
}

// GetUserClassID answers through this too.
HRESULT CloseControl::GetClassID(CLSID* pClassId) {
    if (pClassId == nullptr) {
        return E_POINTER;
    }
    *pClassId = kCloseControlClassId;
    return S_OK;
}

// There are no properties, so new, load and save all just report success.
HRESULT CloseControl::InitNew() {
    return S_OK;
}

HRESULT CloseControl::Load(IPropertyBag*, IErrorLog*) {
    return S_OK;
}

HRESULT CloseControl::Save(IPropertyBag*, BOOL, BOOL) {
    return S_OK;
}

}  // namespace glimvane
