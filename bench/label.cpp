// A reference for reading the start-up figures, not a floor: the least a program of ours does
// to show one line of text. Against the empty window it adds what any text costs (fontconfig's
// set-up, the font database, one font face, shaping and drawing glyphs); the probe (Probe.cpp)
// ends it on its first paint.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Quenlow v1.10"));
    window.setObjectName(QStringLiteral("label"));
    window.show();
    return QApplication::exec();
}
