// A stand-in for quenlow.exe in the installer's test, for when Qt for Windows is not built: a
// Windows GUI program with the real program's resource file, build flags and start-up call
// (limitLibrarySearch), that notes how it was started instead of showing a reading. It writes,
// in UTF-8, to quenlow-stand-in.txt in the user's temporary folder:
//   argument: <its one argument, as Windows passed it>
//   planted: <"loaded" or "not loaded">   (quenlow-planted.dll looked for by name only)
// QUENLOW_STAND_IN_NO_LIMIT=1 leaves out limitLibrarySearch, to show that the planted DLL is
// found in the current folder without it.
#include "platform/LibrarySearch.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t noLimit[2] = L"";
    GetEnvironmentVariableW(L"QUENLOW_STAND_IN_NO_LIMIT", noLimit, 2);
    if (noLimit[0] != L'1')
        quenlow::limitLibrarySearch();

    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr)
        return 1;
    const HMODULE planted = LoadLibraryW(L"quenlow-planted.dll");

    std::string report = "argument: ";
    report += argc > 1 ? utf8(argv[1]) : std::string();
    report += "\nplanted: ";
    report += planted != nullptr ? "loaded" : "not loaded";
    report += "\n";
    LocalFree(argv);

    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH)
        return 1;
    const std::wstring path = std::wstring(temp) + L"quenlow-stand-in.txt";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, report.data(), report.size(), &written, nullptr) &&
                    written == report.size();
    CloseHandle(file);
    return ok ? 0 : 1;
}
