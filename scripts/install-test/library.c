/* A shared library for the setup program's test: a version resource (version.rc) and a
 * registration that leaves a mark the test reads, the library's version under HKLM. */
#include <windows.h>

static const wchar_t kKey[] = L"Software\\Glimforge Test Library";

__declspec(dllexport) HRESULT __stdcall DllRegisterServer(void) {
    HKEY key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL) != 0) {
        return E_FAIL;
    }
    RegSetValueExW(key, L"Version", 0, REG_SZ, (const BYTE *)VERSION, sizeof(VERSION));
    RegCloseKey(key);
    return S_OK;
}

__declspec(dllexport) HRESULT __stdcall DllUnregisterServer(void) {
    return RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey) == 0 ? S_OK : E_FAIL;
}
