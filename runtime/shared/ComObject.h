#pragma once

#include <windows.h>

namespace glimvane {

// The module's count of living objects and server locks: DllCanUnloadNow answers by it.
void LockModule();
void UnlockModule();
bool IsModuleInUse();

// Reference counting for a COM object made of the given interfaces; the object
// answers QueryInterface itself. Made with a count of one, deleted at zero.
template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() { LockModule(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&m_lReferences));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG lLeft = InterlockedDecrement(&m_lReferences);
        if (lLeft == 0) {
            delete this;
        }
        return static_cast<ULONG>(lLeft);
    }

protected:
    virtual ~ComObject() { UnlockModule(); }

    // Hands out this object as the interface I.
    template <typename I>
    HRESULT Give(I* pInterface, void** ppObject) {
        *ppObject = pInterface;
        AddRef();
        return S_OK;
    }

private:
    LONG m_lReferences = 1;
};

}  // namespace glimvane
