/* A tiny self-registering DLL for the faulty-sky example: it exports
   DllRegisterServer but is not marked for registration in the answers.
   Built with:
   x86_64-w64-mingw32-gcc -shared -nostdlib -s -Os -o twinkle.dll twinkle.c -Wl,--entry=DllMain */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)instance;
    (void)reason;
    (void)reserved;
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI DllRegisterServer(void) { return S_OK; }
__declspec(dllexport) HRESULT WINAPI DllUnregisterServer(void) { return S_OK; }
