// The application style as the program sets it up: the input window's first paint loads no
// image-format plugin, and everything is drawn exactly as the style draws it by itself.
#include "GuiTestBase.h"
#include "InputWindow.h"
#include "WindowStyle.h"

#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>

using namespace quenlow;

namespace {

// On Linux, reads this process's memory map and keeps the path after the last space on each line
// mapping something under an imageformats folder. One library appears on several lines, so
// duplicates are removed. An unreadable map gives a one-entry list, so a comparison with the empty
// list fails and shows why.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    }
    plugins.removeDuplicates();
    return plugins;
}

// Draws the style's toolbar extension icon for one layout direction and size, so both directions
// can be compared image by image.
QImage extensionIcon(QStyle* style, Qt::LayoutDirection direction, int size) {
    QStyleOption option;
    option.direction = direction;
    return style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option)
        .pixmap(size)
        .toImage();
}

} // namespace

class ProgramStyleTest : public GuiTestBase {
    Q_OBJECT

private slots:
    // Fusion is set first so that useProgramStyle wraps it; the proxy check confirms the wrapping
    // took place.
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        useProgramStyle();
        QVERIFY(qobject_cast<QProxyStyle*>(QApplication::style()));
        QApplication::setWindowIcon(programIcon());
    }

    // Runs first, while nothing in this process has read a picture yet.
    void firstPaintLoadsNoImagePlugin() {
        InputWindow* input = start();
        QVERIFY(QTest::qWaitForWindowExposed(input));
        QVERIFY(!input->grab().isNull());
        // An empty list means no image-format plugin library was loaded by the first paint.
        QCOMPARE(loadedImagePlugins(), QStringList());
    }

    // The input window, a checkable group box with a mnemonic and an untitled one, plus the
    // extension icon in two directions at four sizes, give 11 images. They are drawn first under
    // the program style, then under plain Fusion, and must match index by index.
    void drawsAsTheWrappedStyle() {
        InputWindow* input = start();
        auto* checkable = new QGroupBox(QStringLiteral("&Options"));
        checkable->setCheckable(true);
        auto* untitled = new QGroupBox;
        const QList<QWidget*> widgets = {input, checkable, untitled};
        // mid(1) skips the input window, which start() already gives; only the two new boxes need
        // a size and a show.
        for (QWidget* widget : widgets.mid(1)) {
            widget->resize(160, 90);
            widget->show();
        }
        const auto draw = [&widgets] {
            QList<QImage> images;
            for (QWidget* widget : widgets)
                images << widget->grab().toImage();
            for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                for (int size : {8, 16, 24, 32})
                    images << extensionIcon(QApplication::style(), direction, size);
            }
            return images;
        };
        const QList<QImage> drawn = draw();

        // Plain Fusion, reading its pictures itself.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QVERIFY(!qobject_cast<QProxyStyle*>(QApplication::style()));
        // The cache is cleared so that Fusion draws its cached pieces again rather than reusing
        // pixmaps made under the program style.
        QPixmapCache::clear();
        const QList<QImage> expected = draw();
        for (int i = 0; i < expected.size(); ++i) {
            // Two null images would compare equal, so each expected image must hold something.
            QVERIFY(!expected[i].isNull());
            QVERIFY2(drawn[i] == expected[i], qPrintable(QString::number(i)));
        }
        // The group boxes have no parent, so the test deletes them itself.
        delete checkable;
        delete untitled;
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "ProgramStyleTest.moc"
