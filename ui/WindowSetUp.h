#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace quenlow {

// The background of the input, result, report and about windows.
inline constexpr QRgb PinkBackground = qRgb(252, 207, 219);

// Text drawn straight on a background of the program's own is black (grey when disabled), not the
// desktop's text colour: a dark theme's light text would be unreadable there. Controls that draw
// their own field or face (text boxes, lists, buttons) keep the desktop's matching pair.
void setFixedTextColour(QPalette& palette, QPalette::ColorRole role);

// Draws the widget's text (WindowText) in the given colour.
void setTextColour(QWidget* widget, const QColor& colour);

// Gives a control its object name, the name tests and screen readers know it by.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Names a top-level window, gives it the program's caption, a fixed size and a background
// colour with black text on it, and centres it on the screen of the window it belongs to (its
// parent's, else the primary screen).
void setUpWindow(QWidget* window, const char* formName, int width, int height,
                 const QColor& background);

// Centres a top-level window on the screen of the window it comes from; on the primary screen
// when there is none.
void centreOnScreenOf(QWidget* window, const QWidget* from);

} // namespace quenlow
