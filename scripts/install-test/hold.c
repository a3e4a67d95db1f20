/* Holds a file open, as a program that uses it does, until it is ended: no other program
 * may write, rename or delete it meanwhile. */
#include <windows.h>

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) {
        return 2;
    }
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    Sleep(INFINITE);
    return 0;
}
