#include "WindowStyle.h"

#include "Calendar.h"
#include "Message.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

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

// Read in the format named, without probing the data: a probe loads every image-format plugin
// to ask it.
QPixmap readPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap readPng(const QString& path) {
    return readPicture(path, "png");
}

const QString CommonStyleImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// The style chosen for the application, with the two pictures that the input window's first
// paint needs from it read by readPng: the style itself reads them with a probe (the menu bar's
// extension-button icon when the first menu bar is made, the frame of a group box when the
// first one is painted). Both are drawn as the style draws them.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (m_groupBoxFrame.isNull())
            m_groupBoxFrame = readPng(CommonStyleImages + QStringLiteral("fusion_groupbox.png"));
        // A toolkit without that picture: the style draws the frame its own way.
        if (m_groupBoxFrame.isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int titleHeight =
            box && !box->isCheckable() && box->title().isEmpty()
                ? 0
                : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                           option->fontMetrics.height());
        const int topMargin = titleHeight + 3;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6),
                          m_groupBoxFrame);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString prefix =
            CommonStyleImages +
            (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"));
        QIcon icon;
        for (int size : {8, 16, 32}) {
            const QPixmap pixmap = readPng(prefix + QString::number(size) + QStringLiteral(".png"));
            if (pixmap.isNull())
                return QProxyStyle::standardIcon(which, option, widget);
            icon.addPixmap(pixmap);
        }
        return icon;
    }

private:
    mutable QPixmap m_groupBoxFrame;
};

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

void useProgramStyle() {
    // Other styles draw these their own way.
    const QString name = QApplication::style()->name();
    if (name == QLatin1String("fusion") || name == QLatin1String("windows"))
        QApplication::setStyle(new ProgramStyle(QApplication::style()));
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
        picture = readPicture(path + QStringLiteral("@2x.jpg"), "jpeg");
        picture.setDevicePixelRatio(2.0);
    }
    if (picture.isNull())
        picture = readPicture(path + QStringLiteral(".jpg"), "jpeg");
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
