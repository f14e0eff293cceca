// The sign pictures and the program icon as compiled into the program.
#include "ui/Pictures.h"
#include "engine/Calendar.h"
#include "ui/Text.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace quenlow;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Sign n is SignNames[n − 1]. Each picture must be 200×200 at scale 1.0, the same by name as
    // by number, and stored as a 200×200 file beside a 400×400 @2x file.
    void twelvePicturesInSignOrderKeyedByName() {
        QList<QImage> images;
        for (int number = 1; number <= 12; ++number) {
            const QString sign = fromUtf8(SignNames[number - 1]);
            const QPixmap picture = signPicture(number, 1.0);
            QVERIFY2(!picture.isNull(), qPrintable(sign));
            QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(200, 200));
            // Pixmaps are compared through QImage, which compares pixels.
            QCOMPARE(signPicture(sign, 1.0).toImage(), picture.toImage());
            const QImage large(QStringLiteral(":/signs/%1@2x.jpg").arg(sign));
            QCOMPARE(large.size(), QSize(400, 400));
            images << QImage(QStringLiteral(":/signs/%1.jpg").arg(sign));
            QCOMPARE(images.last().size(), QSize(200, 200));
        }
        // Only 1 to 12 are sign numbers, and the name lookup wants the exact capitalisation.
        QVERIFY(signPicture(0, 1.0).isNull());
        QVERIFY(signPicture(13, 1.0).isNull());
        QVERIFY(signPicture(QStringLiteral("leo"), 1.0).isNull());
        // Each of the 66 pairs of pictures is compared once, and a match names both indices.
        for (int a = 0; a < images.size(); ++a) {
            for (int b = a + 1; b < images.size(); ++b)
                QVERIFY2(images[a] != images[b],
                         qPrintable(QStringLiteral("%1 = %2").arg(a).arg(b)));
        }
    }

    // The icon must hold exactly these four sizes in this order, each equal to its resource file.
    void iconHoldsTheWindowSizes() {
        const QIcon icon = programIcon();
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
        // Converting both sides to one format makes the comparison go by pixel values, not by how
        // each pixmap is stored.
        const auto pixels = [](const QPixmap& pixmap) {
            return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        for (int size : {16, 32, 48, 64}) {
            const QPixmap file(QStringLiteral(":/icon/quenlow-%1.png").arg(size));
            QCOMPARE(file.size(), QSize(size, size));
            QCOMPARE(pixels(icon.pixmap(size)), pixels(file));
            QCOMPARE(pixels(programIconPixmap(size)), pixels(file));
        }
        // With no size given, the pixmap is the 32-pixel one.
        QCOMPARE(pixels(programIconPixmap()), pixels(programIconPixmap(32)));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
