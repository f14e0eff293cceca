// An empty DLL: in the stand-in's zip folder, each DLL of the real one (Qt and its plugins);
// and the DLL that the installer's test plants beside a saved reading.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
