/* A screen saver host for the setup program's test: a Windows program with a version
 * resource (version.rc), which ends at once. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
    (void)instance;
    (void)previous;
    (void)arguments;
    (void)show;
    return 0;
}
