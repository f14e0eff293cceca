#pragma once

#include <QtGlobal>

class QIcon;
class QPixmap;
class QString;

namespace quenlow {

// The sign pictures, numbered 1 to 12 in sign order and keyed by sign name, for a screen of the
// given device pixel ratio (a window's devicePixelRatioF()): above 1 the 400 by 400 version,
// drawn at the same 200 by 200 logical pixels. A decoded picture is kept in the application's
// pixmap cache.
QPixmap signPicture(int pictureNumber, qreal devicePixelRatio);
QPixmap signPicture(const QString& signName, qreal devicePixelRatio);

// The program's icon at 16, 32, 48 or 64 pixels square (the about box and the exit screen
// show it at 32), and as the window icon at all four.
QPixmap programIconPixmap(int size = 32);
QIcon programIcon();

} // namespace quenlow
