#include "WindowStyle.h"

#include "Calendar.h"
#include "Message.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

#include <array>

// The pictures live in a static library, so their resources are registered explicitly.
static void registerAssets() {
    Q_INIT_RESOURCE(assets);
}

namespace quenlow {
namespace {

void ensureAssets() {
    static const bool registered = (registerAssets(), true);
    Q_UNUSED(registered);
}

// Read as PNG without probing the data: a probe loads every image-format plugin to ask it.
QPixmap readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

void setFixedTextColour(QPalette& palette, QPalette::ColorRole role) {
    palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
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
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(width / 2, height / 2));
}

QFont boldVerdana(double pointSize) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QFont plainFont() {
    QFont font = QGuiApplication::font();
    font.setWeight(QFont::Normal);
    return font;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap signPicture(int pictureNumber) {
    if (pictureNumber < 1 || pictureNumber > 12)
        return {};
    const QString path = QStringLiteral(":/signs/") + fromUtf8(SignNames[pictureNumber - 1]);
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    ensureAssets();
    // QPixmap does not pick the "@2x" file by itself: on a high-density screen the picture is
    // the 400 by 400 version, drawn at 200 by 200 logical pixels.
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        picture = QPixmap(path + QStringLiteral("@2x.jpg"));
        picture.setDevicePixelRatio(2.0);
    }
    if (picture.isNull())
        picture = QPixmap(path + QStringLiteral(".jpg"));
    QPixmapCache::insert(path, picture);
    return picture;
}

QPixmap signPicture(const QString& signName) {
    for (int i = 0; i < 12; ++i) {
        if (fromUtf8(SignNames[i]) == signName)
            return signPicture(i + 1);
    }
    return {};
}

QPixmap programIconPixmap(int size) {
    ensureAssets();
    return readPng(QStringLiteral(":/icon/quenlow-%1.png").arg(size));
}

QIcon programIcon() {
    // A window icon is shown at 16 to 64 pixels; the desktop's menu uses the installed icons.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(programIconPixmap(size));
    return icon;
}

} // namespace quenlow
