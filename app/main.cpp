#include "Reading.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(quenlow::WindowCaption.data()));
    window.show();
    return app.exec();
}
