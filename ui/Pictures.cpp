#include "ui/Pictures.h"

#include "engine/Calendar.h"
#include "ui/Text.h"
#include "ui/WindowSetUp.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

namespace quenlow {
namespace {

// Read in the format named, without probing the data: a probe loads every image-format plugin
// to ask it.
QPixmap readPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap signPicture(int pictureNumber, qreal devicePixelRatio) {
    if (pictureNumber < 1 || pictureNumber > 12)
        return {};
    const QString path = QStringLiteral(":/signs/") + fromUtf8(SignNames[pictureNumber - 1]);
    // QPixmap does not pick the "@2x" file by itself: on a high-density screen the picture is
    // the 400 by 400 version, drawn at 200 by 200 logical pixels.
    const bool large = devicePixelRatio > 1.0;
    const QString key = large ? path + QStringLiteral("@2x") : path;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    if (large) {
        picture = readPicture(path + QStringLiteral("@2x.jpg"), "jpeg");
        picture.setDevicePixelRatio(2.0);
    }
    if (picture.isNull())
        picture = readPicture(path + QStringLiteral(".jpg"), "jpeg");
    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap signPicture(const QString& signName, qreal devicePixelRatio) {
    for (int i = 0; i < 12; ++i) {
        if (fromUtf8(SignNames[i]) == signName)
            return signPicture(i + 1, devicePixelRatio);
    }
    return {};
}

QPixmap programIconPixmap(int size) {
    return readPicture(QStringLiteral(":/icon/quenlow-%1.png").arg(size), "png");
}

QIcon programIcon() {
    // A window icon is shown at 16 to 64 pixels; the desktop's menu uses the installed icons.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

} // namespace quenlow
