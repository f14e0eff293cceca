/*
 * Gives top-level windows the program's colours, caption and fixed size, and centres them on a
 * screen.
 */
#include "ui/WindowSetUp.h"

#include "ui/Caption.h"
#include "ui/Text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quenlow {

void setFixedTextColour(QPalette& palette, QPalette::ColorRole role) {
    palette.setColor(role, Qt::black);
    // The disabled colour is fixed as well, so greyed text stays readable on the program's
    // background under any theme.
    palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setUpWindow(QWidget* window, const char* formName, int width, int height,
                 const QColor& background) {
    window->setObjectName(QLatin1String(formName));
    window->setWindowTitle(fromUtf8(WindowCaption));
    window->setFixedSize(width, height);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    setFixedTextColour(palette, QPalette::WindowText);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // Runs after setFixedSize because centring uses the window's width and height.
    centreOnScreenOf(window, window->parentWidget());
}

void centreOnScreenOf(QWidget* window, const QWidget* from) {
    // from->window() gives a child widget's top-level window. With no screen at all, the position
    // is left as it is.
    const QScreen* screen = from ? from->window()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // For an available area (0,0,1920,1040) the centre is (959,519), so a 600×400 window moves to
    // (659,319).
    window->move(screen->availableGeometry().center() -
                 QPoint(window->width() / 2, window->height() / 2));
}

} // namespace quenlow
