/*
 * Serves one COM class T from DllGetClassObject. GetClassObjectOf checks the requested class
 * identity and hands out a new ClassFactory, whose CreateInstance makes T objects. The factory and
 * each object start with a count of one from ComObject, and LockServer moves the module's count
 * that DllCanUnloadNow reads.
 */
#pragma once

#include <new>

#include "shared/ComObject.h"

namespace glimvane {

// Makes objects of the class T (a ComObject made with a count of one) for
// DllGetClassObject. T has no aggregation.
template <typename T>
class ClassFactory final : public ComObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObject) override {
        if (ppObject == nullptr) {
            return E_POINTER;
        }
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            return Give(static_cast<IClassFactory*>(this), ppObject);
        }
        *ppObject = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pOuter, REFIID iid, void** ppObject) override {
        if (ppObject == nullptr) {
            return E_POINTER;
        }
        *ppObject = nullptr;
        if (pOuter != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        T* pObject = new (std::nothrow) T();
        if (pObject == nullptr) {
            return E_OUTOFMEMORY;
        }
        // QueryInterface adds the caller's reference and Release drops the making one, so on
        // E_NOINTERFACE the new object is deleted and on success the caller holds the only
        // reference.
        const HRESULT hr = pObject->QueryInterface(iid, ppObject);
        pObject->Release();
        return hr;
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL bLock) override {
        if (bLock) {
            LockModule();
        } else {
            UnlockModule();
        }
        return S_OK;
    }
};

// DllGetClassObject for one class.
template <typename T>
HRESULT GetClassObjectOf(REFCLSID classId, REFCLSID ownClassId, REFIID iid, void** ppObject) {
    if (ppObject == nullptr) {
        return E_POINTER;
    }
    *ppObject = nullptr;
    if (classId != ownClassId) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    ClassFactory<T>* pFactory = new (std::nothrow) ClassFactory<T>();
    if (pFactory == nullptr) {
        return E_OUTOFMEMORY;
    }
    // Same hand-over as in CreateInstance: a failing QueryInterface leaves the factory deleted.
    const HRESULT hr = pFactory->QueryInterface(iid, ppObject);
    pFactory->Release();
    return hr;
}

}  // namespace glimvane
