// The program's main road: start, the input window, a reading, the result window, Back, and
// the way out through the exit screen.
#include "ExitWindow.h"
#include "GuiTestSupport.h"
#include "InputWindow.h"
#include "PairTable.h"
#include "Program.h"
#include "RecordingPlatform.h"
#include "ResultWindow.h"
#include "WebPages.h"
#include "WindowStyle.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace quenlow;

class MainFlowTest : public QObject {
    Q_OBJECT

    RecordingPlatform platform_;

    Program& program() { return Program::instance(); }

    InputWindow* start() {
        program().StartProgram();
        InputWindow* input = program().inputWindow();
        input->activateWindow();
        // The X server may report the window active before the application takes it as its
        // active window; focus checks need the latter.
        if (!QTest::qWaitFor([input] { return QApplication::activeWindow() == input; }))
            qWarning("input window not active");
        return input;
    }

    void enter(InputWindow* input, const char* name, const char* month, const char* day,
               const char* name2, const char* month2, const char* day2) {
        QTest::keyClicks(Find<QLineEdit>(input, "txtName"), QLatin1String(name));
        Find<QComboBox>(input, "cboMonth")->setCurrentText(QLatin1String(month));
        Find<QComboBox>(input, "cboDate")->setCurrentText(QLatin1String(day));
        QTest::keyClicks(Find<QLineEdit>(input, "txtName2"), QLatin1String(name2));
        Find<QComboBox>(input, "cboMonth2")->setCurrentText(QLatin1String(month2));
        Find<QComboBox>(input, "cboDate2")->setCurrentText(QLatin1String(day2));
    }

    ResultWindow* readLeoAndAries() {
        InputWindow* input = start();
        enter(input, "Ann", "August", "1", "Bob", "April", "2");
        QTest::mouseClick(Find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCoreApplication::processEvents();
        return program().resultWindow();
    }

    bool exitScreenShown() { return program().exitWindow() && program().exitWindow()->isVisible(); }

    // The page in front at the centre of the page area.
    QString frontPage(ResultWindow* result) {
        QWidget* central = result->centralWidget();
        for (QWidget* w = central->childAt(central->width() / 2, 300); w; w = w->parentWidget()) {
            if (w->objectName().startsWith(QLatin1String("fra")))
                return w->objectName();
        }
        return {};
    }

private slots:
    void init() { ResetProgram(platform_); }
    void cleanup() { program().Reset(); }

    void inputWindowOpensWithItsDefaults() {
        InputWindow* input = start();
        QCOMPARE(input->windowTitle(), QStringLiteral("Quenlow v1.10"));
        QVERIFY(input->isVisible());
        QCOMPARE(platform_.seeds, 1);
        QCOMPARE(Find<QLineEdit>(input, "txtName")->text(), QString());
        QCOMPARE(Find<QLineEdit>(input, "txtName2")->text(), QString());
        for (const char* list : {"cboMonth", "cboMonth2"}) {
            QCOMPARE(Find<QComboBox>(input, list)->currentText(), QStringLiteral("January"));
            QCOMPARE(Find<QComboBox>(input, list)->count(), 12);
            QVERIFY(!Find<QComboBox>(input, list)->isEditable());
        }
        for (const char* list : {"cboDate", "cboDate2"})
            QCOMPARE(Find<QComboBox>(input, list)->currentText(), QStringLiteral("1"));
        for (const char* list : {"cboYear", "cboYear2"}) {
            QCOMPARE(Find<QComboBox>(input, list)->currentText(), QStringLiteral("1900"));
            QCOMPARE(Find<QComboBox>(input, list)->itemText(150), QStringLiteral("2050"));
        }
        QCOMPARE(QApplication::focusWidget(), Find(input, "txtName"));
        QCOMPARE(Find<QPushButton>(input, "cmdProceed")->text(),
                 QStringLiteral("&Get Our Travel Compatibility"));
        QCOMPARE(Find<QPushButton>(input, "cmdOpen")->text(),
                 QStringLiteral("&Open Previously Saved Reading"));
        QCOMPARE(input->palette().color(QPalette::Window), QColor(252, 207, 219));
    }

    void tabVisitsTheFieldsInOrderAndEnterStartsNothing() {
        InputWindow* input = start();
        const QStringList expected = {"cboMonth", "cboDate",  "cboYear",    "txtName2", "cboMonth2",
                                      "cboDate2", "cboYear2", "cmdProceed", "cmdOpen"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        Find(input, "txtName")->setFocus();
        QTest::keyClicks(Find(input, "txtName"), QStringLiteral("Ann"));
        QTest::keyClick(Find(input, "txtName"), Qt::Key_Return);
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(!program().resultWindow());
    }

    void emptyNamesAreRefused() {
        InputWindow* input = start();
        QTest::mouseClick(Find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCOMPARE(platform_.messageTexts(), QStringList{"Please enter your name"});
        QCOMPARE(platform_.messages[0].icon, MessageIcon::Error);
        QCOMPARE(QApplication::focusWidget(), Find(input, "txtName"));

        QTest::keyClicks(Find(input, "txtName"), QStringLiteral("Ann"));
        Find(input, "cmdProceed")->setFocus();
        QTest::mouseClick(Find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCOMPARE(platform_.messageTexts().last(),
                 QStringLiteral("Please enter your companion's name"));
        QCOMPARE(QApplication::focusWidget(), Find(input, "txtName2"));
        QVERIFY(input->isVisible());
        QVERIFY(!program().resultWindow());
        QCOMPARE(CurrentReading(), Reading{});
    }

    void readingShowsTheResultWindowOnItsFirstTab() {
        QPointer<InputWindow> input = start();
        enter(input, "Ann", "August", "1", "Bob", "April", "2");
        const int clearsBefore = platform_.clipboardClears;
        QTest::mouseClick(Find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QTRY_VERIFY(!input);
        ResultWindow* result = program().resultWindow();
        QVERIFY(result && result->isVisible());
        QVERIFY(!exitScreenShown());
        QCOMPARE(result->windowTitle(), QStringLiteral("Quenlow v1.10"));
        QCOMPARE(frontPage(result), QStringLiteral("fraTravel"));
        QCOMPARE(Find<QTabBar>(result, "Tabs")->currentIndex(), 0);
        QCOMPARE(Find<QLabel>(result, "lblCaption_26")->text(),
                 QStringLiteral("Travel Compatibility of Leo and Aries"));
        QCOMPARE(Find<QLabel>(result, "lblTravelCompatibility")->text(),
                 fromUtf8(PairTable[4].Text));
        QCOMPARE(Find<QLabel>(result, "lblKindOfTravel_0")->text(),
                 QStringLiteral("Luxurious Trips\nStylish and Happening Spots"));
        QCOMPARE(Find<QLabel>(result, "lblKindOfTravel_1")->text(),
                 QStringLiteral("Adventure Trips\nSafari Trips"));
        QCOMPARE(Find<QLabel>(result, "lblLuckyNumber_0")->text(), QStringLiteral("8 & 9"));
        QCOMPARE(Find<QLabel>(result, "lblCompatibility_0")->text(),
                 QStringLiteral("Aries & Sagittarius"));
        QCOMPARE(Find<QLabel>(result, "lblSunSign_0")->text(), QStringLiteral("Leo"));
        QCOMPARE(Find<QLabel>(result, "lblSunSign_1")->text(), QStringLiteral("Aries"));
        QCOMPARE(Find<QLabel>(result, "lblRulingPlanet_1")->text(), QStringLiteral("Mars"));
        QCOMPARE(Find<QLabel>(result, "picSunSign_0")->pixmap().toImage(),
                 signPicture(5).toImage());
        QCOMPARE(Find<QLabel>(result, "picSunSign_1")->pixmap().toImage(),
                 signPicture(1).toImage());
        QVERIFY(!signPicture(5).isNull());
        QCOMPARE(Find<QPlainTextEdit>(result, "txtPositiveTraits_1")->toPlainText(),
                 fromUtf8(SignTable[0].PositiveTraits));
        // The stored form keeps the doubled ampersand.
        QCOMPARE(CurrentReading().profile1.LuckyNumber, "8 && 9");
        // The fills emptied the clipboard.
        QVERIFY(platform_.clipboardClears > clearsBefore);
    }

    void resultWindowStartsWithItsInitialCaptions() {
        ResultWindow result;
        QCOMPARE(Find<QLabel>(&result, "lblRulingPlanet_0")->text(),
                 QStringLiteral("Rulling Planet"));
        QCOMPARE(Find<QLabel>(&result, "lblBirthStone_1")->text(), QStringLiteral("Birth Stone"));
        QCOMPARE(Find<QLabel>(&result, "lblSunSign_0")->text(), QStringLiteral("Element"));
        QCOMPARE(Find<QLabel>(&result, "lblKindOfTravel_1")->text(), QStringLiteral("Travel Kind"));
        QCOMPARE(Find<QLabel>(&result, "lblCaption_26")->text(),
                 QStringLiteral("Your Partner's Travel Profile"));
        QCOMPARE(Find<QLabel>(&result, "lblTravelCompatibility")->text(),
                 fromUtf8(PairTable[69].Text));
        QCOMPARE(Find<QLabel>(&result, "picSunSign_1")->pixmap().toImage(),
                 signPicture(11).toImage());
        QCOMPARE(Find<QLabel>(&result, "lblFamousPersons_0")->text(),
                 fromUtf8(SignTable[8].FamousPersons));
        QCOMPARE(Find<QPlainTextEdit>(&result, "txtNegativeTraits_0")->toPlainText(), QString());
        QVERIFY(Find<QPlainTextEdit>(&result, "txtNegativeTraits_0")->isReadOnly());
    }

    void tabsBringTheirPageToTheFront() {
        ResultWindow* result = readLeoAndAries();
        auto* tabs = Find<QTabBar>(result, "Tabs");
        QCOMPARE(tabs->tabText(2), QStringLiteral("Your Companion's Sun Sign Profile"));
        const char* pages[] = {"fraTravel", "fraSunSign", "fraSunSign2"};
        for (int tab : {1, 2, 0, 2}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCOMPARE(frontPage(result), QLatin1String(pages[tab]));
            QVERIFY(Find(result, pages[(tab + 1) % 3])->isVisible());
        }
        QCOMPARE(Find<QLabel>(result, "lblElement_1")->text(), QStringLiteral("Fire"));
        QCOMPARE(Find<QLabel>(result, "lblCaption_26")->text(),
                 QStringLiteral("Travel Compatibility of Leo and Aries"));
    }

    void backGivesAFreshInputWindowAndALaterReadingStartsOnTabOne() {
        QPointer<ResultWindow> result = readLeoAndAries();
        for (const char* way : {"cmdBack", "mnuBack"}) {
            Find<QTabBar>(result, "Tabs")->setCurrentIndex(2);
            const std::string lastName = CurrentReading().person1.name;
            if (QLatin1String(way) == QLatin1String("cmdBack"))
                QTest::mouseClick(Find<QPushButton>(result, way), Qt::LeftButton);
            else
                result->findChild<QAction*>(QLatin1String(way))->trigger();
            QTRY_VERIFY(!result);
            QVERIFY(!exitScreenShown());
            InputWindow* input = program().inputWindow();
            QVERIFY(input && input->isVisible());
            QCOMPARE(Find<QLineEdit>(input, "txtName")->text(), QString());
            QCOMPARE(Find<QComboBox>(input, "cboMonth")->currentText(), QStringLiteral("January"));
            QCOMPARE(CurrentReading().person1.name, lastName);
            enter(input, "Cy", "March", "30", "Di", "May", "30");
            QTest::mouseClick(Find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
            result = program().resultWindow();
            QVERIFY(result);
            QCOMPARE(Find<QTabBar>(result, "Tabs")->currentIndex(), 0);
            QCOMPARE(frontPage(result), QStringLiteral("fraTravel"));
            QCOMPARE(Find<QLabel>(result, "lblCaption_26")->text(),
                     QStringLiteral("Travel Compatibility of Aries and Gemini"));
        }
    }

    void everyUserCloseShowsTheExitScreen_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"input:mnuExit", "input:closebox", "result:cmdExit",
                                "result:mnuExit", "result:closebox"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void everyUserCloseShowsTheExitScreen() {
        QFETCH(QString, way);
        QWidget* window = way.startsWith(QLatin1String("input"))
                              ? static_cast<QWidget*>(start())
                              : static_cast<QWidget*>(readLeoAndAries());
        QPointer<QWidget> guard = window;
        const QString how = way.section(':', 1);
        if (how == QLatin1String("closebox"))
            window->close();
        else if (how.startsWith(QLatin1String("mnu")))
            window->findChild<QAction*>(how)->trigger();
        else
            QTest::mouseClick(window->findChild<QPushButton*>(how), Qt::LeftButton);
        QTRY_VERIFY(!guard);
        QVERIFY(exitScreenShown());
        QVERIFY(program().exitWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
        // Closing the exit screen ends the program, and no window is left.
        program().exitWindow()->close();
        QVERIFY(program().ended());
        QCOMPARE(platform_.quits, 1);
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void endProgramClosesEveryWindowOnce() {
        readLeoAndAries();
        program().HideExitWindow();
        program().EndProgram();
        program().EndProgram();
        QCOMPARE(platform_.quits, 1);
        QCoreApplication::processEvents();
        QVERIFY(!program().resultWindow());
        QVERIFY(!program().exitWindow());
    }

    void aSecondCopyIsRefused() {
        platform_.otherCopy = true;
        QVERIFY(!program().StartProgram());
        QCOMPARE(platform_.messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(platform_.messages[0].icon, MessageIcon::Information);
        QCOMPARE(platform_.quits, 1);
        QVERIFY(!program().inputWindow());
        QCOMPARE(platform_.seeds, 0);
    }

    void menusAndLinkLabelsOpenTheirPages() {
        struct Link {
            const char* control;
            std::string_view page;
        };
        const Link actions[] = {{"mnuOnline", Page::Help},
                                {"mnuVisit", Page::Home},
                                {"mnuUpdate", Page::Download},
                                {"mnuDonate", Page::Donate}};
        const Link labels[] = {{"Label14", Page::Home}, {"lblFullBrand", Page::FullyBranded}};
        InputWindow* input = start();
        ResultWindow result;
        for (QWidget* window : {static_cast<QWidget*>(input), static_cast<QWidget*>(&result)}) {
            for (const Link& link : actions) {
                platform_.openedAddresses.clear();
                window->findChild<QAction*>(QLatin1String(link.control))->trigger();
                QCOMPARE(platform_.openedAddresses,
                         QStringList{QString::fromStdString(pageAddress(link.page))});
            }
            for (const Link& link : labels) {
                platform_.openedAddresses.clear();
                QTest::mouseClick(Find(window, link.control), Qt::LeftButton);
                QCOMPARE(platform_.openedAddresses,
                         QStringList{QString::fromStdString(pageAddress(link.page))});
            }
            auto* makeMoney = window->findChild<QAction*>(QStringLiteral("mnuMakeMoney"));
            QVERIFY(makeMoney && !makeMoney->isEnabled() && !makeMoney->isVisible());
        }
        QCOMPARE(platform_.openedAddresses.first(),
                 QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=fully-branded"));
    }

    void textBoxesEmptyTheClipboardOnMouseMoves() {
        ResultWindow* result = readLeoAndAries();
        Find<QTabBar>(result, "Tabs")->setCurrentIndex(1);
        for (const char* box : {"txtPositiveTraits_0", "txtNegativeTraits_0"}) {
            QWidget* viewport = Find<QPlainTextEdit>(result, box)->viewport();
            const int before = platform_.clipboardClears;
            QTest::mouseMove(viewport, QPoint(10, 10));
            QTest::mouseMove(viewport, QPoint(20, 12));
            QTRY_VERIFY(platform_.clipboardClears > before);
            const int afterMove = platform_.clipboardClears;
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(15, 15));
            QVERIFY(platform_.clipboardClears >= afterMove + 2);
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    MainFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFlowTest.moc"
