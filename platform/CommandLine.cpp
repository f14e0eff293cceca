/*
 * Gives the program's arguments as QStrings, the desktop's part of the help text, and console
 * output for a GUI program. The functions share no state; on Windows commandLineArguments uses
 * argv only when the wide command line cannot be split.
 */
#include "platform/CommandLine.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace quenlow {

QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // argv holds the ANSI code page's rendering, with "?" for what it cannot hold; the wide
    // command line, split by the shell's own rules, keeps every character.
    int count = 0;
    // CommandLineToArgvW returns null on failure, and the code then falls through to argv below
    // with arguments still empty.
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        // The array is one block that the caller must free; its strings have already been copied
        // into QStrings.
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString toolkitOptionsHelp() {
#ifdef Q_OS_WIN
    return QStringLiteral("\nToolkit options, as every Qt program takes them:\n"
                          "  -style <name>     The widget style: windowsvista, Windows, "
                          "Fusion.\n"
                          "  -reverse          Lays the windows out right to left.\n");
#else
    return QStringLiteral("\nToolkit options, as every Qt program takes them:\n"
                          "  -platform <name>  The windowing system plugin: xcb, "
                          "wayland, offscreen.\n"
                          "  -style <name>     The widget style: Fusion, Windows.\n"
                          "  -display <name>   The X display to use.\n"
                          "  -reverse          Lays the windows out right to "
                          "left.\n");
#endif
}

void writeToConsole(std::FILE* stream, const QString& text) {
#ifdef Q_OS_WIN
    // Any stream other than stderr is written through the standard output handle.
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    const HANDLE handle = GetStdHandle(which);
    // The process is attached to the parent's console only when it has no standard handle; without
    // a parent console, the text goes to the stream as it is.
    if ((handle == nullptr || handle == INVALID_HANDLE_VALUE) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* reopened = nullptr;
        // Reopening the C stream on the console's output device is what makes the fputs below
        // reach that console.
        freopen_s(&reopened, "CONOUT$", "w", stream);
    }
#endif
    // qPrintable converts through the local 8-bit encoding.
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace quenlow
