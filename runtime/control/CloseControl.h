#pragma once

#include <objsafe.h>
#include <ocidl.h>
#include <oleidl.h>

#include "shared/ComObject.h"

namespace glimvane {

// QMKInternet.CloseScreenSaver: an invisible ActiveX control that a page embeds to ask
// the running screen saver to close. Its one method, CloseScreenSaver(), asks the
// runtime window that shows the page; created by a program of its own, it asks every
// full-screen screen saver window. The screen saver decides by its closing option; the
// method answers whether a window was asked. Safe for scripting and for
// initialisation: it reads nothing and can do nothing else.
class CloseControl final
    : public ComObject<IDispatch, IOleObject, IObjectSafety, IPersistPropertyBag> {
public:
    CloseControl() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObject) override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pCount) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* ppNames, UINT uNames, LCID, DISPID* pIds) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* pParameters,
                                     VARIANT* pResult, EXCEPINFO*, UINT*) override;

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* pSite) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** ppSite) override;
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override;
    HRESULT STDMETHODCALLTYPE Close(DWORD) override;
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** ppMoniker) override;
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override;
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject** ppData) override;
    HRESULT STDMETHODCALLTYPE DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** ppVerbs) override;
    HRESULT STDMETHODCALLTYPE Update() override;
    HRESULT STDMETHODCALLTYPE IsUpToDate() override;
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* pClassId) override;
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR* ppType) override;
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL* pSize) override;
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL* pSize) override;
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD* pConnection) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override;
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** ppAdvise) override;
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD* pStatus) override;
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override;

    // IObjectSafety
    HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID, DWORD* pSupported, DWORD* pEnabled) override;
    HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID, DWORD dwMask, DWORD dwEnabled) override;

    // IPersistPropertyBag: the control has no properties to load or save.
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* pClassId) override;
    HRESULT STDMETHODCALLTYPE InitNew() override;
    HRESULT STDMETHODCALLTYPE Load(IPropertyBag*, IErrorLog*) override;
    HRESULT STDMETHODCALLTYPE Save(IPropertyBag*, BOOL, BOOL) override;

private:
    ~CloseControl() override;

    // The window of the page the control is in, when it is in one.
    HWND PageWindow() const;

    IOleClientSite* m_pSite = nullptr;
    SIZEL m_extent = {0, 0};
};

}  // namespace glimvane
