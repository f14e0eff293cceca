#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <string_view>

class QWidget;
class QIcon;
class QPixmap;

namespace quenlow {

inline const QColor PinkBackground{252, 207, 219};

// Text drawn straight on a background of the program's own is black (grey when disabled), not the
// desktop's text colour: a dark theme's light text would be unreadable there. Controls that draw
// their own field or face (text boxes, lists, buttons) keep the desktop's matching pair.
void setFixedTextColour(QPalette& palette, QPalette::ColorRole role);

// Names a top-level window, gives it the program's caption and icon, a fixed size and a
// background colour with black text on it, and centres it on the screen.
void setUpWindow(QWidget* window, const char* formName, int width, int height,
                 const QColor& background);

// Sets up the application's style (the desktop's or the one asked for with -style) so that menu
// bars and group boxes load no image-format plugin at the first paint; everything is drawn by
// the style itself. Called once, before any window is made.
void useProgramStyle();

// A bold Verdana face of the given point size (fontconfig offers a substitute where Verdana is
// not installed).
QFont boldVerdana(double pointSize = 9);

// The regular (not bold) user-interface font, set explicitly so that a bold frame around a
// control does not pass its weight on.
QFont plainFont();

QString fromUtf8(std::string_view text);

// The sign pictures, numbered 1 to 12 in sign order and keyed by sign name; a decoded picture
// is kept in the application's pixmap cache.
QPixmap signPicture(int pictureNumber);
QPixmap signPicture(const QString& signName);

// The program's icon at 16, 32, 48 or 64 pixels square (the about box and the exit screen
// show it at 32), and as the window icon at all four.
QPixmap programIconPixmap(int size = 32);
QIcon programIcon();

} // namespace quenlow
