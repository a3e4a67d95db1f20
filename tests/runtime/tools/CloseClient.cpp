// A program of its own that uses the closing control as a page's script does: created
// by its name, CloseScreenSaver() called through automation. Prints whether a running
// screen saver was asked; exit code 0, or 1 with the failure.
// Usage: close_client
#include <objbase.h>
#include <oleauto.h>

#include <cstdio>

#include "shared/GlimvaneIds.h"

namespace {

int Fail(const char* pszWhat, HRESULT hr) {
    std::fprintf(stderr, "close_client: %s failed (0x%08lX)\n", pszWhat, static_cast<unsigned long>(hr));
    return 1;
}

}  // namespace

int wmain() {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(hr)) {
        return Fail("CoInitializeEx", hr);
    }
    CLSID classId;
    if (FAILED(hr = CLSIDFromProgID(glimvane::kCloseControlProgId, &classId))) {
        return Fail("finding QMKInternet.CloseScreenSaver", hr);
    }
    IDispatch* pControl = nullptr;
    if (FAILED(hr = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                     reinterpret_cast<void**>(&pControl)))) {
        return Fail("creating the control", hr);
    }
    LPOLESTR pszMethod = const_cast<LPOLESTR>(glimvane::kCloseControlMethod);
    DISPID id = DISPID_UNKNOWN;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    if (FAILED(hr = pControl->GetIDsOfNames(IID_NULL, &pszMethod, 1, LOCALE_USER_DEFAULT, &id)) ||
        FAILED(hr = pControl->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &result,
                                     nullptr, nullptr))) {
        pControl->Release();
        return Fail("calling CloseScreenSaver", hr);
    }
    std::printf("%s\n", result.vt == VT_BOOL && result.boolVal == VARIANT_TRUE ? "asked" : "nobody asked");
    pControl->Release();
    CoUninitialize();
    return 0;
}
