#include "Program.h"
#include "WindowStyle.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(quenlow::ProgramIcon());
    // The program ends through its exit screen, never by its last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!quenlow::Program::instance().StartProgram())
        return 0;
    quenlow::Program::instance().OpenFromCommandLine(QApplication::arguments());
    return QApplication::exec();
}
