// The floor of the process-level measurements: the least a Qt Widgets program of ours does to
// put a window on the screen. One empty window; the probe (Probe.cpp) ends the program on its
// first paint, exactly as it ends Quenlow's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("floor"));
    window.show();
    return QApplication::exec();
}
