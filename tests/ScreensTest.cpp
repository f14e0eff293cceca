// Two screens side by side, the right one at twice the pixel density (the offscreen platform
// with a screen layout of its own): each window opens centred on the screen of the window it
// comes from, and the result window's sign pictures follow the pixel ratio of the screen it is
// on, not the application's (which is the higher of the two).
#include "tests/GuiTestBase.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/ResultWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

QScreen* screenNumber(int index) {
    return QGuiApplication::screens().value(index);
}

// Whether a top-level window lies on the screen, centred to within the rounding of half its
// size and its frame.
bool centredOn(const QWidget* window, const QScreen* screen) {
    const QRect frame = window->frameGeometry();
    const QPoint offset = frame.center() - screen->availableGeometry().center();
    return screen->availableGeometry().contains(frame) && offset.manhattanLength() <= 4;
}

} // namespace

class ScreensTest : public GuiTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(screenNumber(0)->devicePixelRatio(), 1.0);
        QCOMPARE(screenNumber(1)->devicePixelRatio(), 2.0);
    }

    void windowsOpenOnTheScreenTheyComeFrom_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("first screen, ratio 1") << 0;
        QTest::newRow("second screen, ratio 2") << 1;
    }
    void windowsOpenOnTheScreenTheyComeFrom() {
        QFETCH(int, screen);
        QScreen* target = screenNumber(screen);
        InputWindow* input = start();
        // Null once the window is gone: a new window may take the old one's address.
        const QPointer<InputWindow> first = input;
        QVERIFY(centredOn(input, QGuiApplication::primaryScreen()));
        input->move(target->availableGeometry().center() -
                    QPoint(input->width() / 2, input->height() / 2));
        QTRY_COMPARE(input->screen(), target);

        enter(input, QStringLiteral("Ann"), QStringLiteral("August"), QStringLiteral("Bob"),
              QStringLiteral("April"));
        ResultWindow* result = proceed(input);
        QVERIFY(result);
        QVERIFY(centredOn(result, target));
        QTRY_COMPARE(result->screen(), target);
        // The pictures follow the window's own pixel ratio, whatever the application's. (Qt 6.4's
        // offscreen platform gives the window its screen's ratio; Qt 6.8's keeps it at 1.)
        const qreal ratio = result->devicePixelRatioF();
        auto* picture = find<QLabel>(result, "picSunSign_0");
        QTRY_COMPARE(picture->pixmap().devicePixelRatio(), ratio);
        QCOMPARE(picture->pixmap().size(), QSize(200, 200) * ratio);

        QTest::mouseClick(find<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        InputWindow* again = program().inputWindow();
        QVERIFY(again && again != first);
        QVERIFY(centredOn(again, target));

        again->close();
        ExitWindow* exit = program().exitWindow();
        QVERIFY(exit);
        QVERIFY(centredOn(exit, target));
    }
};

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString layout = folder.filePath(QStringLiteral("screens.json"));
    QFile file(layout);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"screens": [
            {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
            {"name": "right", "x": 1280, "y": 0, "width": 1600, "height": 1200, "dpr": 2}]})") < 0)
        return 1;
    file.close();
    // Named from the folder it is in: the platform's options end at a colon, as a Windows
    // path's drive has one.
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreensTest.moc"
