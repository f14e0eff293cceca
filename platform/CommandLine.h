#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

namespace quenlow {

// The parts of the command line that differ between desktops. They are asked before the
// application object exists, so that --help and --version need no display.

// The program's arguments as typed: on Windows the wide command line split as the shell splits
// it (CommandLineToArgvW), so that a path outside the ANSI code page survives; elsewhere argv in
// the locale's encoding.
QStringList commandLineArguments(int argc, char* argv[]);
// The help text's closing part on the toolkit's own options, worded for this desktop.
QString toolkitOptionsHelp();
// Writes text to a standard stream. A Windows GUI program started from a console has none:
// it writes to that console then.
void writeToConsole(std::FILE* stream, const QString& text);

} // namespace quenlow
