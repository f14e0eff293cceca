// The program's main road: start, the input window, a reading, the result window, Back, and
// the way out through the exit screen.
#include "app/Program.h"
#include "engine/PairTable.h"
#include "engine/SignTable.h"
#include "tests/GuiTestBase.h"
#include "tests/RecordingPlatform.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/Pictures.h"
#include "ui/ResultWindow.h"
#include "ui/Text.h"
#include "ui/WebPages.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <chrono>
#include <thread>

using namespace quenlow;

// Walks the program's main path through GuiTestBase: start() opens the input window, program()
// gives the running program, and m_platform records messages, seeds, quits, opened addresses and
// clipboard clears, so each test can check them after driving the widgets.
class MainFlowTest : public GuiTestBase {
    Q_OBJECT

    void enter(InputWindow* input, const char* name, const char* month, const char* day,
               const char* name2, const char* month2, const char* day2) {
        // Names are typed with key clicks so the line edits get real key events. The combo boxes
        // are set with setCurrentText, which selects a matching item and leaves the box unchanged
        // when no item matches. Both year boxes are never touched, so they keep their default of
        // 1900.
        QTest::keyClicks(find<QLineEdit>(input, "txtName"), QLatin1String(name));
        find<QComboBox>(input, "cboMonth")->setCurrentText(QLatin1String(month));
        find<QComboBox>(input, "cboDate")->setCurrentText(QLatin1String(day));
        QTest::keyClicks(find<QLineEdit>(input, "txtName2"), QLatin1String(name2));
        find<QComboBox>(input, "cboMonth2")->setCurrentText(QLatin1String(month2));
        find<QComboBox>(input, "cboDate2")->setCurrentText(QLatin1String(day2));
    }

    // August 1 and April 2 give Leo and Aries, as the caption checks below expect. This returns
    // null when no result window was made, so callers must check before using it.
    ResultWindow* readLeoAndAries() {
        InputWindow* input = start();
        enter(input, "Ann", "August", "1", "Bob", "April", "2");
        QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        // Runs the events the click queued before the result window is asked for.
        QCoreApplication::processEvents();
        ResultWindow* result = program().resultWindow();
        // Access keys act in the active window only, and the X server activates it a moment
        // after it is shown.
        if (result && !QTest::qWaitForWindowActive(result))
            qWarning("the result window did not become active");
        return result;
    }

    // Checks the pointer first, because exitWindow() is null until the exit screen has been made.
    bool exitScreenShown() { return program().exitWindow() && program().exitWindow()->isVisible(); }

    // The page in front at the centre of the page area.
    QString frontPage(ResultWindow* result) {
        // Probes the point at half the page area's width and 300 pixels down. It then climbs the
        // parent chain to the first widget named "fra…", which is the page holding that point.
        QWidget* central = result->centralWidget();
        for (QWidget* w = central->childAt(central->width() / 2, 300); w; w = w->parentWidget()) {
            if (w->objectName().startsWith(QLatin1String("fra")))
                return w->objectName();
        }
        // An empty name means childAt found nothing there, or no ancestor of the widget it found
        // is a page.
        return {};
    }

private slots:
    void inputWindowOpensWithItsDefaults() {
        InputWindow* input = start();
        QCOMPARE(input->windowTitle(), QStringLiteral("Quenlow v1.10"));
        QVERIFY(input->isVisible());
        // start() seeds exactly once.
        QCOMPARE(m_platform.seeds, 1);
        QCOMPARE(find<QLineEdit>(input, "txtName")->text(), QString());
        QCOMPARE(find<QLineEdit>(input, "txtName2")->text(), QString());
        for (const char* list : {"cboMonth", "cboMonth2"}) {
            QCOMPARE(find<QComboBox>(input, list)->currentText(), QStringLiteral("January"));
            QCOMPARE(find<QComboBox>(input, list)->count(), 12);
            QVERIFY(!find<QComboBox>(input, list)->isEditable());
        }
        for (const char* list : {"cboDate", "cboDate2"})
            QCOMPARE(find<QComboBox>(input, list)->currentText(), QStringLiteral("1"));
        for (const char* list : {"cboYear", "cboYear2"}) {
            QCOMPARE(find<QComboBox>(input, list)->currentText(), QStringLiteral("1900"));
            // The year lists begin at 1900, so item 150 is 1900 + 150 = 2050.
            QCOMPARE(find<QComboBox>(input, list)->itemText(150), QStringLiteral("2050"));
        }
        // The first name field holds the focus when the window opens, which is where the Tab walk
        // in the next test starts.
        QCOMPARE(QApplication::focusWidget(), find(input, "txtName"));
        QCOMPARE(find<QPushButton>(input, "cmdProceed")->text(),
                 QStringLiteral("&Get Our Travel Compatibility"));
        QCOMPARE(find<QPushButton>(input, "cmdOpen")->text(),
                 QStringLiteral("&Open Previously Saved Reading"));
        QCOMPARE(input->palette().color(QPalette::Window), QColor(252, 207, 219));
    }

    // Nine Tab presses starting from txtName should visit the fields in the expected order. Return
    // in a name field then must start no reading: no message appears and no result window is made.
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
        find(input, "txtName")->setFocus();
        QTest::keyClicks(find(input, "txtName"), QStringLiteral("Ann"));
        QTest::keyClick(find(input, "txtName"), Qt::Key_Return);
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(!program().resultWindow());
    }

    // With both names empty, only the first name is reported. Focus returns to the field that
    // needs filling.
    void emptyNamesAreRefused() {
        InputWindow* input = start();
        QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCOMPARE(m_platform.messageTexts(), QStringList{"Please enter your name"});
        QCOMPARE(m_platform.messages[0].icon, MessageIcon::Error);
        QCOMPARE(QApplication::focusWidget(), find(input, "txtName"));

        QTest::keyClicks(find(input, "txtName"), QStringLiteral("Ann"));
        // Focus moves to the button first, so the jump to txtName2 can only come from the refusal.
        find(input, "cmdProceed")->setFocus();
        QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCOMPARE(m_platform.messageTexts().last(),
                 QStringLiteral("Please enter your companion's name"));
        QCOMPARE(QApplication::focusWidget(), find(input, "txtName2"));
        QVERIFY(input->isVisible());
        QVERIFY(!program().resultWindow());
        // A refused reading leaves the stored reading default-constructed.
        QCOMPARE(program().reading(), Reading{});
    }

    void readingShowsTheResultWindowOnItsFirstTab() {
        // The QPointer becomes null once the input window is deleted. QTRY_VERIFY polls because
        // that deletion may be deferred.
        QPointer<InputWindow> input = start();
        enter(input, "Ann", "August", "1", "Bob", "April", "2");
        // The count is taken before Proceed, so any rise later comes from filling the result
        // window.
        const int clearsBefore = m_platform.clipboardClears;
        QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QTRY_VERIFY(!input);
        ResultWindow* result = program().resultWindow();
        QVERIFY(result && result->isVisible());
        QVERIFY(!exitScreenShown());
        QCOMPARE(result->windowTitle(), QStringLiteral("Quenlow v1.10"));
        QCOMPARE(frontPage(result), QStringLiteral("fraTravel"));
        QCOMPARE(find<QTabBar>(result, "Tabs")->currentIndex(), 0);
        QCOMPARE(find<QLabel>(result, "lblCaption_26")->text(),
                 QStringLiteral("Travel Compatibility of Leo and Aries"));
        // The expected text comes from the pair table row for Leo and Aries, not from a literal,
        // so it follows the table.
        QCOMPARE(find<QLabel>(result, "lblTravelCompatibility")->text(),
                 fromUtf8(PairTable[*findPairRow("Leo", "Aries")].Text));
        QCOMPARE(find<QLabel>(result, "lblKindOfTravel_0")->text(),
                 QStringLiteral("Luxurious Trips\nStylish and Happening Spots"));
        QCOMPARE(find<QLabel>(result, "lblKindOfTravel_1")->text(),
                 QStringLiteral("Adventure Trips\nSafari Trips"));
        QCOMPARE(find<QLabel>(result, "lblLuckyNumber_0")->text(), QStringLiteral("8 & 9"));
        QCOMPARE(find<QLabel>(result, "lblCompatibility_0")->text(),
                 QStringLiteral("Aries & Sagittarius"));
        QCOMPARE(find<QLabel>(result, "lblSunSign_0")->text(), QStringLiteral("Leo"));
        QCOMPARE(find<QLabel>(result, "lblSunSign_1")->text(), QStringLiteral("Aries"));
        QCOMPARE(find<QLabel>(result, "lblRulingPlanet_1")->text(), QStringLiteral("Mars"));
        QCOMPARE(find<QLabel>(result, "picSunSign_0")->pixmap().toImage(),
                 signPicture(QStringLiteral("Leo"), 1.0).toImage());
        QCOMPARE(find<QLabel>(result, "picSunSign_1")->pixmap().toImage(),
                 signPicture(QStringLiteral("Aries"), 1.0).toImage());
        // Without this check, the two comparisons above could pass with two null images.
        QVERIFY(!signPicture(QStringLiteral("Leo"), 1.0).isNull());
        QCOMPARE(find<QPlainTextEdit>(result, "txtPositiveTraits_1")->toPlainText(),
                 fromUtf8(SignTable[*findSignRow("Aries")].PositiveTraits));
        // The stored form keeps the doubled ampersand.
        QCOMPARE(program().reading().profile1.LuckyNumber, "8 && 9");
        // The fills emptied the clipboard.
        QVERIFY(m_platform.clipboardClears > clearsBefore);
    }

    void resultWindowStartsWithItsInitialCaptions() {
        // A result window built with no reading shows its starting captions, text and pictures.
        // Those are the values checked here.
        ResultWindow result(m_platform);
        result.show();
        QCOMPARE(find<QLabel>(&result, "lblRulingPlanet_0")->text(),
                 QStringLiteral("Rulling Planet"));
        QCOMPARE(find<QLabel>(&result, "lblBirthStone_1")->text(), QStringLiteral("Birth Stone"));
        QCOMPARE(find<QLabel>(&result, "lblSunSign_0")->text(), QStringLiteral("Element"));
        QCOMPARE(find<QLabel>(&result, "lblKindOfTravel_1")->text(), QStringLiteral("Travel Kind"));
        QCOMPARE(find<QLabel>(&result, "lblCaption_26")->text(),
                 QStringLiteral("Your Partner's Travel Profile"));
        QCOMPARE(find<QLabel>(&result, "lblTravelCompatibility")->text(),
                 fromUtf8(PairTable[*findPairRow("Sagittarius", "Capricorn")].Text));
        QCOMPARE(find<QLabel>(&result, "picSunSign_1")->pixmap().toImage(),
                 signPicture(QStringLiteral("Aquarius"), 1.0).toImage());
        QCOMPARE(find<QLabel>(&result, "lblFamousPersons_0")->text(),
                 fromUtf8(SignTable[*findSignRow("Sagittarius")].FamousPersons));
        QCOMPARE(find<QPlainTextEdit>(&result, "txtNegativeTraits_0")->toPlainText(), QString());
        QVERIFY(find<QPlainTextEdit>(&result, "txtNegativeTraits_0")->isReadOnly());
    }

    void tabsBringTheirPageToTheFront() {
        ResultWindow* result = readLeoAndAries();
        auto* tabs = find<QTabBar>(result, "Tabs");
        QCOMPARE(tabs->tabText(2), QStringLiteral("Your Companion's Sun Sign Profile"));
        const char* pages[] = {"fraTravel", "fraSunSign", "fraSunSign2"};
        // The tab order 1, 2, 0, 2 includes going back to an earlier tab. After each click, the
        // page one index up (mod 3) must be hidden. For example, tab 2 hides fraTravel and tab 0
        // hides fraSunSign.
        for (int tab : {1, 2, 0, 2}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCOMPARE(frontPage(result), QLatin1String(pages[tab]));
            // Only the selected page is shown, so the keyboard and screen readers reach no other.
            QVERIFY(!find(result, pages[(tab + 1) % 3])->isVisible());
        }
        QCOMPARE(find<QLabel>(result, "lblElement_1")->text(), QStringLiteral("Fire"));
        QCOMPARE(find<QLabel>(result, "lblCaption_26")->text(),
                 QStringLiteral("Travel Compatibility of Leo and Aries"));
    }

    // From the tab bar, Tab walks the shown page's controls, the window's buttons and then its
    // links only; Ctrl+Tab and Ctrl+Shift+Tab move between the pages.
    void tabStaysOnTheShownPage() {
        ResultWindow* result = readLeoAndAries();
        // Focus moves only inside the active window, so the window is activated before focus is
        // read.
        QVERIFY(activate(result));
        auto* tabs = find<QTabBar>(result, "Tabs");
        QCOMPARE(QApplication::focusWidget(), tabs);
        const char* pages[] = {"fraTravel", "fraSunSign", "fraSunSign2"};
        const QStringList buttons = {"cmdPrint", "cmdExit", "cmdBack", "Label14", "lblFullBrand"};
        for (int page = 0; page < 3; ++page) {
            // Each page gets its own walk, starting from the tab bar with tab focus.
            tabs->setCurrentIndex(page);
            tabs->setFocus(Qt::TabFocusReason);
            QWidget* shown = find(result, pages[page]);
            QStringList visited;
            QSet<QString> pageControls;
            // The walk ends when the tab bar has been seen twice, meaning focus went all the way
            // around. Twenty steps is the cap in case it never comes back.
            for (int step = 0; step < 20 && visited.count(QStringLiteral("Tabs")) < 2; ++step) {
                QWidget* focus = QApplication::focusWidget();
                visited << focus->objectName();
                if (shown->isAncestorOf(focus))
                    pageControls << focus->objectName();
                else
                    QVERIFY2(buttons.contains(focus->objectName()) || focus == tabs,
                             qPrintable(focus->objectName() + QStringLiteral(" on page ") +
                                        QLatin1String(pages[page])));
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            // Each page must give at least one focus stop of its own.
            QVERIFY2(!pageControls.isEmpty(), pages[page]);
            for (const QString& button : buttons)
                QVERIFY2(visited.contains(button), qPrintable(visited.join(',')));
        }
        tabs->setCurrentIndex(0);
        // Ctrl+Tab goes from 0 to 1. The two Ctrl+Shift+Tab presses then go 1 to 0, and 0 wraps
        // around to 2.
        QTest::keyClick(result, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(frontPage(result), QStringLiteral("fraSunSign"));
        QTest::keyClick(result, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(result, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(frontPage(result), QStringLiteral("fraSunSign2"));
    }

    void backGivesAFreshInputWindowAndALaterReadingStartsOnTabOne() {
        QPointer<ResultWindow> result = readLeoAndAries();
        // Runs once with the Back button and once with the Back menu action. Each round starts
        // from the result window that the round before it made.
        for (const char* way : {"cmdBack", "mnuBack"}) {
            // Tab 2 is chosen before going back, so the next reading has to reset to tab 0 by
            // itself.
            find<QTabBar>(result, "Tabs")->setCurrentIndex(2);
            // The name is copied here to show that going back keeps the last reading while the new
            // input window starts empty.
            const std::string lastName = program().reading().person1.name;
            if (QLatin1String(way) == QLatin1String("cmdBack"))
                QTest::mouseClick(find<QPushButton>(result, way), Qt::LeftButton);
            else
                result->findChild<QAction*>(QLatin1String(way))->trigger();
            QTRY_VERIFY(!result);
            QVERIFY(!exitScreenShown());
            InputWindow* input = program().inputWindow();
            QVERIFY(input && input->isVisible());
            QCOMPARE(find<QLineEdit>(input, "txtName")->text(), QString());
            QCOMPARE(find<QComboBox>(input, "cboMonth")->currentText(), QStringLiteral("January"));
            QCOMPARE(program().reading().person1.name, lastName);
            // March 30 gives Aries and May 30 gives Gemini, which the caption check below expects.
            enter(input, "Cy", "March", "30", "Di", "May", "30");
            QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
            result = program().resultWindow();
            QVERIFY(result);
            QCOMPARE(find<QTabBar>(result, "Tabs")->currentIndex(), 0);
            QCOMPARE(frontPage(result), QStringLiteral("fraTravel"));
            QCOMPARE(find<QLabel>(result, "lblCaption_26")->text(),
                     QStringLiteral("Travel Compatibility of Aries and Gemini"));
        }
    }

    // Each row is written "window:control". A control of "closebox" stands for closing the window
    // itself.
    void everyUserCloseShowsTheExitScreen_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"input:mnuExit", "input:closebox", "result:cmdExit",
                                "result:mnuExit", "result:closebox"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void everyUserCloseShowsTheExitScreen() {
        QFETCH(QString, way);
        // The prefix picks which window to open: the input window on its own, or the result window
        // after a reading.
        QWidget* window = way.startsWith(QLatin1String("input"))
                              ? static_cast<QWidget*>(start())
                              : static_cast<QWidget*>(readLeoAndAries());
        // The guard becomes null when the window is deleted, so QTRY_VERIFY can wait for that.
        QPointer<QWidget> guard = window;
        // This takes the text after the colon; for example, "result:cmdExit" gives "cmdExit".
        const QString how = way.section(':', 1);
        // Closebox rows call close(). Names starting with "mnu" are menu actions and are
        // triggered. Everything else is a push button and is clicked.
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
        // The program ends synchronously when the exit screen closes, and only one quit is
        // recorded.
        QVERIFY(program().ended());
        QCOMPARE(m_platform.quits, 1);
        // Deferred hides and deletions run here before every top-level window is checked.
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // An access key clicks its button a moment after the key. Exit and then Print or Back
    // pressed by their access keys within that moment: the window closes at the first click,
    // and the second does nothing. The farewell screen stays, alone, with no report over
    // nothing and no input window beside it.
    void aLateClickOfAClosedWindowDoesNothing_data() {
        // Each row holds the access-key letter of the second button pressed after Exit.
        QTest::addColumn<QString>("second");
        QTest::newRow("Exit, then Print") << "P";
        QTest::newRow("Exit, then Back") << "B";
    }
    void aLateClickOfAClosedWindowDoesNothing() {
        QFETCH(QString, second);
        ResultWindow* result = readLeoAndAries();
        // Alt+X presses Exit by its access key.
        QTest::keyClick(result, 'X', Qt::AltModifier);
        // Both clicks are still to come (an access key clicks 100 ms after the press), in the
        // order pressed: a coarse timer may fire 5 % early or late, so two presses a moment
        // apart could swap. No events run in between.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QTest::keyClick(result, second.at(0).toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(exitScreenShown());
        // qWait runs events for 300 ms. That covers both delayed clicks, so the second click has
        // had its chance to act.
        QTest::qWait(300); // past the second click's moment
        QStringList shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown << w->objectName();
        }
        // Only the exit screen, named frmExit, may still be visible.
        QCOMPARE(shown, QStringList{"frmExit"});
    }

    // Print pressed by its access key and clicked in the moment before the key's click lands:
    // one report.
    void printPressedTwiceInAMomentOpensOneReport() {
        ResultWindow* result = readLeoAndAries();
        // The key's click is still pending when the mouse click lands right after it.
        QTest::keyClick(result, 'P', Qt::AltModifier);
        QTest::mouseClick(find<QPushButton>(result, "cmdPrint"), Qt::LeftButton);
        QTest::qWait(300);
        QStringList reports;
        // Visible report windows are counted by their name, frmSave.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == QLatin1String("frmSave"))
                reports << w->objectName();
        }
        QCOMPARE(reports.size(), 1);
    }

    void endProgramClosesEveryWindowOnce() {
        readLeoAndAries();
        // The exit screen is hidden before endProgram is called twice; the second call must not
        // quit again.
        program().hideExitWindow();
        program().endProgram();
        program().endProgram();
        QCOMPARE(m_platform.quits, 1);
        // Deferred deletions run here, so the program's window pointers become null.
        QCoreApplication::processEvents();
        QVERIFY(!program().resultWindow());
        QVERIFY(!program().exitWindow());
    }

    void aSecondCopyIsRefused() {
        // With another copy reported, start() refuses. It shows an information message and quits
        // once. It makes no input window and never seeds, so the check happens before seeding.
        m_platform.otherCopy = true;
        QVERIFY(!program().start());
        QCOMPARE(m_platform.messageTexts(), QStringList{"Application is already running"});
        QCOMPARE(m_platform.messages[0].icon, MessageIcon::Information);
        QCOMPARE(m_platform.quits, 1);
        QVERIFY(!program().inputWindow());
        QCOMPARE(m_platform.seeds, 0);
    }

    void menusAndLinkLabelsOpenTheirPages() {
        struct Link {
            const char* control;
            std::string_view page;
        };
        // Each menu action and each link label is paired with the page it must open. pageAddress
        // turns that page into the address the platform receives.
        const Link actions[] = {{"mnuOnline", Page::Help},
                                {"mnuVisit", Page::Home},
                                {"mnuUpdate", Page::Download},
                                {"mnuDonate", Page::Donate}};
        const Link labels[] = {{"Label14", Page::Home}, {"lblFullBrand", Page::FullyBranded}};
        InputWindow* input = start();
        ResultWindow result(m_platform);
        // The same actions and labels are checked on both the input window and a result window.
        for (QWidget* window : {static_cast<QWidget*>(input), static_cast<QWidget*>(&result)}) {
            for (const Link& link : actions) {
                // The record is cleared before each step, so each step must open exactly one
                // address.
                m_platform.openedAddresses.clear();
                window->findChild<QAction*>(QLatin1String(link.control))->trigger();
                QCOMPARE(m_platform.openedAddresses,
                         QStringList{QString::fromStdString(pageAddress(link.page))});
            }
            for (const Link& link : labels) {
                m_platform.openedAddresses.clear();
                QTest::mouseClick(find(window, link.control), Qt::LeftButton);
                QCOMPARE(m_platform.openedAddresses,
                         QStringList{QString::fromStdString(pageAddress(link.page))});
            }
            auto* makeMoney = window->findChild<QAction*>(QStringLiteral("mnuMakeMoney"));
            // The action exists, but it is disabled and hidden.
            QVERIFY(makeMoney && !makeMoney->isEnabled() && !makeMoney->isVisible());
        }
        // After the loops, the record holds only the last step: the fully branded link on the
        // result window.
        QCOMPARE(m_platform.openedAddresses.first(),
                 QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=fully-branded"));
    }

    void textBoxesEmptyTheClipboardOnMouseMoves() {
        ResultWindow* result = readLeoAndAries();
        // Tab 1 shows the first sign page, where the _0 trait boxes are.
        find<QTabBar>(result, "Tabs")->setCurrentIndex(1);
        for (const char* box : {"txtPositiveTraits_0", "txtNegativeTraits_0"}) {
            QWidget* viewport = find<QPlainTextEdit>(result, box)->viewport();
            const int before = m_platform.clipboardClears;
            // Two moves to different points make sure the viewport gets a real mouse move.
            QTest::mouseMove(viewport, QPoint(10, 10));
            QTest::mouseMove(viewport, QPoint(20, 12));
            QTRY_VERIFY(m_platform.clipboardClears > before);
            const int afterMove = m_platform.clipboardClears;
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(15, 15));
            // A click adds at least two more clears. Unlike the moves, this is checked right away
            // without polling.
            QVERIFY(m_platform.clipboardClears >= afterMove + 2);
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Keeps the application from quitting when the tests close every window. Quits are counted by
    // the recording platform instead.
    QApplication::setQuitOnLastWindowClosed(false);
    MainFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFlowTest.moc"
