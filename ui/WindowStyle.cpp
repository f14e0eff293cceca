#include "WindowStyle.h"

#include "Calendar.h"
#include "Caption.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWidget>

namespace quenlow {
namespace {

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

// The key under which QPixmap(fileName) looks for a file's picture in QPixmapCache before it
// reads the file: the file's path, its time and its size, each number written as its bytes in
// memory order, low hex digit first, and the pixmap type (0 for a colour pixmap).
template <typename Number>
QString appendBytes(QString key, Number value) {
    static constexpr char HexDigits[] = "0123456789abcdef";
    const auto* byte = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) {
        key += QLatin1Char(HexDigits[byte[i] & 0xf]);
        key += QLatin1Char(HexDigits[byte[i] >> 4]);
    }
    return key;
}

QString pixmapFileKey(const QString& path) {
    const QFileInfo file(path);
    QString key = QStringLiteral("qt_pixmap") + file.absoluteFilePath();
    key = appendBytes(key, static_cast<quint32>(file.lastModified().toSecsSinceEpoch()));
    key = appendBytes(key, static_cast<quint64>(file.size()));
    return appendBytes(key, quint32{0});
}

// Fusion reads the frame of a group box with QPixmap(fileName), which probes every
// image-format plugin. Read here with its format named and put where that constructor looks
// first, the style's own code draws the frame from it. Should a Qt release key its cache
// otherwise, the style reads the picture itself: the frame looks the same, only later.
void preloadGroupBoxFrame() {
    const QString path = CommonStyleImages + QStringLiteral("fusion_groupbox.png");
    const QPixmap frame = readPng(path);
    if (!frame.isNull())
        QPixmapCache::insert(pixmapFileKey(path), frame);
}

// The style's own icon, asked of the style the first time it is drawn: the menu bar's
// extension button, made with every menu bar, is drawn only when the menus do not fit, and
// the style reads its files with a probe of every image-format plugin.
class StyleIconEngine : public QIconEngine {
public:
    StyleIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                    const QWidget* widget)
        : m_style(style), m_which(which), m_hasOption(option), m_widget(widget) {
        if (option)
            m_option = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new StyleIconEngine(*this); }

private:
    const QIcon& icon() {
        if (m_icon.isNull() && m_style)
            m_icon = m_style->standardIcon(m_which, m_hasOption ? &m_option : nullptr, m_widget);
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QStyleOption m_option;
    bool m_hasOption;
    QPointer<const QWidget> m_widget;
    QIcon m_icon;
};

// The style chosen for the application, with the extension button's icon asked of it when
// first drawn; everything else is the style's own.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new StyleIconEngine(baseStyle(), which, option, widget));
    }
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
    const QString name = QApplication::style()->name();
    if (name == QLatin1String("fusion"))
        preloadGroupBoxFrame();
    // Other styles draw this icon their own way.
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
