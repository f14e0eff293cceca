// The about box and the start-up draw of the offer shown in front.

#include "ui/AboutWindow.h"
#include "tests/RecordingPlatform.h"
#include "ui/Accessibility.h"
#include "ui/Promotions.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace quenlow;

namespace {

// The addresses the tests expect the platform to be asked to open. In the about box, lblHomePage
// opens HomePage and lblCobrand opens FullyBranded. Of the start-up offers, lblCobrand opens
// CoBrand and lblFullBrand opens FullyBranded.
const QString HomePage =
    QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=home-page");
const QString CoBrand = QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=co-brand");
const QString FullyBranded =
    QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=fully-branded");

} // namespace

// Every test works through m_platform. It records each opened address in openedAddresses and hands
// out start-up draws from draws.
class AboutWindowTest : public QObject {
    Q_OBJECT

    // Opens the about box as the program does, with no parent window.
    AboutWindow* openAboutBox() {
        // With no parent the box is its own top-level window. It deletes itself on close, as the
        // QPointer checks below show, so the caller never frees it.
        auto* about = new AboutWindow(m_platform);
        about->show();
        return about;
    }

private slots:
    // QTest calls init before each test function, so addresses and draws never carry over from an
    // earlier test.
    void init() { m_platform = RecordingPlatform(); }

    void aboutBoxShowsItsTextsModally() {
        QPointer<AboutWindow> about = openAboutBox();
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Quenlow v1.10"));
        // Showing the box is enough to make it the application's modal widget.
        QCOMPARE(QApplication::activeModalWidget(), about.data());
        QCOMPARE(about->size(), QSize(430, 260));
        QCOMPARE(about->findChild<QLabel*>("Label2")->text(), QStringLiteral("Quenlow v1.10"));
        // Only the opening sentences of Label1 are fixed; the text may go on after them.
        QVERIFY(about->findChild<QLabel*>("Label1")->text().startsWith(
            "Quenlow generates your travel compatibility based on the sun signs of Western "
            "Astrology. This shows how well you and your partner get along as traveling "
            "companions. "));
        QCOMPARE(about->findChild<QLabel*>("lblHomePage")->text(),
                 QStringLiteral("Click here to visit https://www.quenlow.example"));
        QCOMPARE(about->findChild<QLabel*>("lblCobrand")->text(),
                 QStringLiteral("Click here for more details"));
        QCOMPARE(about->findChild<QPushButton*>("cmdOK")->text(), QStringLiteral("OK"));
        // The box is closed so that no modal window is left for the next test.
        about->close();
    }

    // OK and Enter accept the box, Esc and the close box reject it.
    void aboutBoxCloses_data() {
        // how names the way of closing the box, and result is the code finished must report.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK button") << "OK" << int(QDialog::Accepted);
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Esc") << "Esc" << int(QDialog::Rejected);
        QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
    }

    void aboutBoxCloses() {
        QFETCH(QString, how);
        QFETCH(int, result);
        QPointer<AboutWindow> about = openAboutBox();
        QVERIFY(about);
        // -1 means finished was never emitted.
        int finished = -1;
        connect(about, &QDialog::finished, this, [&finished](int code) { finished = code; });
        // Key clicks go to the focus widget, which is the box's only while the box is the active
        // window.
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        if (how == "OK")
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        else if (how == "Enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (how == "Esc")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            about->close();
        // The QPointer turns null once the box is deleted. QTRY waits because deletion may come
        // later in the event loop.
        QTRY_VERIFY(about.isNull());
        QCOMPARE(finished, result);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Closing the box in any of these ways opens no page.
        QVERIFY(m_platform.openedAddresses.isEmpty());
    }

    // Clicked twice, then reached with Tab after OK and pressed with Enter and with Space; a
    // screen reader meets a link that says where it leads.
    void aboutBoxLinksOpenTheirPages_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("tabs");
        // tabs is the number of Tab presses from OK to the link. Focus moves from OK to
        // lblHomePage and then to lblCobrand.
        QTest::newRow("home page") << "lblHomePage" << HomePage << 1;
        QTest::newRow("more details: the fully branded edition")
            << "lblCobrand" << FullyBranded << 2;
    }

    void aboutBoxLinksOpenTheirPages() {
        QFETCH(QString, label);
        QFETCH(QString, address);
        QFETCH(int, tabs);
        QPointer<AboutWindow> about = openAboutBox();
        QVERIFY(about);
        auto* link = about->findChild<QLabel*>(label);
        // Each click opens the page again and the box stays open, so two clicks record the address
        // twice.
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(m_platform.openedAddresses, QStringList({address, address}));

        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // Focus starts on OK once the box is active; the Tab counts rely on it.
        QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget*>("cmdOK"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        // Return and Space each open the page once more: two clicks plus two keys make four.
        QCOMPARE(m_platform.openedAddresses, QStringList({address, address, address, address}));
        QVERIFY(about->isVisible());

        // The accessible interface comes from the factories installed in main. It must report a
        // Link role, the label's text as name and the address as description.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), link->text());
        QCOMPARE(accessible->text(QAccessible::Description), address);
        about->close();
        QTRY_VERIFY(about.isNull());
    }

    // The front offer takes the click. Each draw starts once from either order, so a draw that
    // must change nothing (n = 7) is told apart from one that brings a label forward.
    void startupOfferDraw_data() {
        // r is the single random draw handed to pickStartupOffer. front is the address the clicked
        // front offer must open.
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("front"); // empty: the order stays as it was
        // The row names follow n = 6r + 1 rounded half to even. For r = 0.25, n is 2.5 and rounds
        // to 2, giving FullyBranded. Odd n brings lblCobrand forward and even n brings
        // lblFullBrand forward.
        QTest::newRow("n=1") << 0.0 << CoBrand;
        QTest::newRow("1.5 rounds to 2") << 1.0 / 12 << FullyBranded;
        QTest::newRow("n=2") << 1.0 / 6 << FullyBranded;
        QTest::newRow("2.5 rounds to 2") << 0.25 << FullyBranded;
        QTest::newRow("2.8 rounds to 3") << 0.3 << CoBrand;
        QTest::newRow("3.5 rounds to 4") << 5.0 / 12 << FullyBranded;
        QTest::newRow("4.5 rounds to 4") << 7.0 / 12 << FullyBranded;
        QTest::newRow("4.6 rounds to 5") << 0.6 << CoBrand;
        QTest::newRow("5.5 rounds to 6") << 0.75 << FullyBranded;
        QTest::newRow("6.5 rounds to 6") << 11.0 / 12 << FullyBranded;
        // r = 0.95 gives 6.7, which rounds to 7, and 0.999999 gives just under 7, which also
        // rounds to 7. Either way the order stays as it was.
        QTest::newRow("6.7 rounds to 7") << 0.95 << QString();
        QTest::newRow("highest draw") << 0.999999 << QString();
    }

    void startupOfferDraw() {
        QFETCH(double, r);
        QFETCH(QString, front);
        // Each draw is run with each label in front first, so an unchanged order shows in the
        // click.
        for (const char* before : {"lblCobrand", "lblFullBrand"}) {
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            OfferFrame* offers = makeOfferFrame(m_platform, &window);
            layout->addWidget(offers);
            window.resize(500, 120);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // raise puts the named label in front before the draw.
            window.findChild<QWidget*>(before)->raise();

            m_platform.openedAddresses.clear();
            // Exactly one draw is queued. The check after the call proves pickStartupOffer took
            // exactly that one.
            m_platform.draws = {r};
            pickStartupOffer(m_platform, offers);
            QVERIFY(m_platform.draws.empty());

            // The offers lie over one another, so the widget at the frame's centre is the one in
            // front.
            QWidget* shown = offers->childAt(offers->rect().center());
            QVERIFY(shown);
            // Only the offer in front takes the Tab key.
            for (QLabel* offer : offers->findChildren<QLabel*>())
                QCOMPARE(offer->focusPolicy(), offer == shown ? Qt::TabFocus : Qt::NoFocus);
            QTest::mouseClick(shown, Qt::LeftButton);
            // With no front given, the label raised before the draw must still be in front.
            const QString expected = !front.isEmpty()                     ? front
                                     : QByteArray(before) == "lblCobrand" ? CoBrand
                                                                          : FullyBranded;
            QCOMPARE(m_platform.openedAddresses, QStringList{expected});
        }
    }

private:
    RecordingPlatform m_platform;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The factories are installed before any test runs, so the links report the Link role.
    installAccessibleFactories();
    AboutWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AboutWindowTest.moc"
