// The sign pictures on a high-density screen: the program runs at scale 2 (QT_SCALE_FACTOR is
// set before the application starts), so each picture must be its 400 by 400 version, drawn
// pixel for pixel in the window's unchanged 200 by 200 place. The picture follows the pixel
// ratio asked for (the window's screen's), not the application's.
#include "engine/Calendar.h"
#include "engine/Reading.h"
#include "tests/RecordingPlatform.h"
#include "ui/Pictures.h"
#include "ui/ResultWindow.h"
#include "ui/Text.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace quenlow;

class HighDensityTest : public QObject {
    Q_OBJECT

    RecordingPlatform m_platform;

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void picturesAreTheirDoubleSizeVersions() {
        for (int number = 1; number <= 12; ++number) {
            const QString sign = fromUtf8(SignNames[number - 1]);
            const QPixmap picture = signPicture(number, 2.0);
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.size(), QSize(400, 400));
            QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(200, 200));
            QImage large(QStringLiteral(":/signs/%1@2x.jpg").arg(sign));
            large.setDevicePixelRatio(2.0);
            QCOMPARE(picture.toImage(), large.convertToFormat(picture.toImage().format()));
            // Decoded once: every call gives the same pixmap.
            QCOMPARE(signPicture(sign, 2.0).cacheKey(), picture.cacheKey());
            // For a screen of ratio 1 beside this one: the 200 by 200 version.
            const QPixmap small = signPicture(number, 1.0);
            QCOMPARE(small.devicePixelRatio(), 1.0);
            QCOMPARE(small.size(), QSize(200, 200));
        }
    }

    void resultWindowShowsThemCrispInItsLayout() {
        // The user is a Leo: picture 5 on the user's profile page.
        Reading reading;
        reading.sign1 = "Leo";
        QVERIFY(applySignProfile(reading, 1, reading.sign1));
        const auto window = std::make_unique<ResultWindow>(m_platform);
        ResultWindow* result = window.get();
        result->showReading(reading);
        result->show();
        QVERIFY(QTest::qWaitForWindowExposed(result));
        QCOMPARE(result->size(), QSize(780, 650));
        result->findChild<QTabBar*>(QStringLiteral("Tabs"))->setCurrentIndex(1);

        auto* picture = result->findChild<QLabel*>(QStringLiteral("picSunSign_0"));
        QCOMPARE(result->devicePixelRatioF(), 2.0);
        QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(picture->pixmap().size(), QSize(400, 400));
        QCOMPARE(picture->size(), QSize(200, 200));
        // On screen: 400 by 400 device pixels, the large picture unscaled.
        const QImage drawn = picture->grab().toImage();
        QCOMPARE(drawn.size(), QSize(400, 400));
        const QImage large =
            signPicture(QStringLiteral("Leo"), 2.0).toImage().convertToFormat(drawn.format());
        QCOMPARE(drawn, large);
        // The picture keeps its place beside the profile's rows.
        const QRect place(picture->mapTo(result, QPoint(0, 0)), picture->size());
        QVERIFY(result->rect().contains(place));
        auto* name = result->findChild<QLabel*>(QStringLiteral("lblSunSign_0"));
        QVERIFY(name->mapTo(result, QPoint(0, 0)).y() < place.top());
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDensityTest.moc"
