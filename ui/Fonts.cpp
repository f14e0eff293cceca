/*
 * Builds the program's fonts: Verdana at a fractional point size, regular or bold, and the
 * application font forced to normal weight.
 */
#include "ui/Fonts.h"

#include <QGuiApplication>

namespace quenlow {

QFont verdana(double pointSize) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    return font;
}

QFont boldVerdana(double pointSize) {
    QFont font = verdana(pointSize);
    font.setBold(true);
    return font;
}

QFont plainFont() {
    QFont font = QGuiApplication::font();
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace quenlow
