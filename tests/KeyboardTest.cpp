// The program from the keyboard alone, with real key presses sent through the X server by
// xdotool (XTEST): the keyboard map, shortcut matching and Tab arrive as a user's keys do,
// which QTest's key events skip.
#include "tests/GuiTestBase.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"
#include "ui/Text.h"
#include "ui/WebPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

using namespace quenlow;

namespace {

const QString SiteAddress = fromUtf8(PublisherBaseAddress);

QString page(std::string_view name) {
    return QString::fromStdString(pageAddress(name));
}

} // namespace

class KeyboardTest : public GuiTestBase {
    Q_OBJECT

    // Presses the keys (xdotool names: "ctrl+shift+Tab", "Return") one after another into the
    // focused window. The X server delivers them in order; the caller waits (QTRY_*) for the
    // state they lead to.
    static bool press(const QStringList& keys) {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty()) {
            qWarning("xdotool is needed (scripts/setup installs it)");
            return false;
        }
        QProcess process;
        process.start(xdotool, QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                           QStringLiteral("15")} +
                                   keys);
        return process.waitForFinished() && process.exitCode() == 0;
    }
    static bool press(const QString& keys, int times = 1) {
        QStringList all;
        for (int i = 0; i < times; ++i)
            all << keys;
        return press(all);
    }
    static bool type(const QString& text) {
        QProcess process;
        process.start(
            QStandardPaths::findExecutable(QStringLiteral("xdotool")),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
        return process.waitForFinished() && process.exitCode() == 0;
    }
    static QString focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

private slots:
    // Ctrl+Tab forward and Ctrl+Shift+Tab back, around the three pages both ways.
    void ctrlTabMovesBetweenThePagesBothWays() {
        InputWindow* input = start();
        enter(input, QStringLiteral("Ann"), QStringLiteral("August"), QStringLiteral("Bob"),
              QStringLiteral("April"));
        ResultWindow* result = proceed(input);
        QVERIFY(result);
        auto* tabs = find<QTabBar>(result, "Tabs");
        const struct {
            const char* keys;
            int page;
        } steps[] = {{"ctrl+Tab", 1},       {"ctrl+Tab", 2},       {"ctrl+Tab", 0},
                     {"ctrl+shift+Tab", 2}, {"ctrl+shift+Tab", 1}, {"ctrl+shift+Tab", 0}};
        for (const auto& step : steps) {
            QVERIFY(press(QLatin1String(step.keys)));
            QTRY_COMPARE(tabs->currentIndex(), step.page);
            QCOMPARE(find<QWidget>(result, "fraTravel")->isVisible(), step.page == 0);
        }
    }

    // A whole visit without the mouse: fill the input window, get the reading, move through the
    // pages both ways, open the report, reach and open a footer link and the offer, close the
    // report, go back, open the forum line, and leave through the farewell screen and its link.
    // Where a new window shows, it is activated as a window manager would.
    void keyboardOnlyVisit() {
        InputWindow* input = start();
        QCOMPARE(focusName(), QStringLiteral("txtName"));
        QVERIFY(type(QStringLiteral("Ann")));
        QVERIFY(press({QStringLiteral("Tab"), QStringLiteral("Down")})); // February
        QVERIFY(press(QStringLiteral("Tab"), 3));
        QTRY_COMPARE(focusName(), QStringLiteral("txtName2"));
        QVERIFY(type(QStringLiteral("Bob")));
        QVERIFY(press(QStringLiteral("Tab"), 4));
        QTRY_COMPARE(focusName(), QStringLiteral("cmdProceed"));
        QVERIFY(press(QStringLiteral("space")));
        QTRY_VERIFY(program().resultWindow());
        QCOMPARE(program().reading().person1.name, std::string("Ann"));
        QCOMPARE(program().reading().person1.month, std::string("February"));
        QCOMPARE(program().reading().person2.name, std::string("Bob"));

        ResultWindow* result = program().resultWindow();
        QVERIFY(activate(result));
        auto* tabs = find<QTabBar>(result, "Tabs");
        QVERIFY(press(QStringLiteral("ctrl+Tab"), 2));
        QTRY_COMPARE(tabs->currentIndex(), 2);
        QVERIFY(press(QStringLiteral("ctrl+shift+Tab"), 2));
        QTRY_COMPARE(tabs->currentIndex(), 0);

        QVERIFY(press(QStringLiteral("alt+p")));
        QTRY_VERIFY(topLevel("frmSave"));
        QPointer<ReportWindow> report = qobject_cast<ReportWindow*>(topLevel("frmSave"));
        QVERIFY(activate(report));
        auto* area = find<ReportArea>(report, "RTB");
        QCOMPARE(QApplication::focusWidget(), area);
        const auto links = area->links();
        QVERIFY(links.size() >= 34);

        // The first footer address, then on past the last link to Print, Save, the forum line
        // and the offer.
        QVERIFY(press(QStringLiteral("Tab")));
        QTRY_COMPARE(area->textCursor().selectionStart(), links.first().start);
        QVERIFY(press(QStringLiteral("Return")));
        QTRY_COMPARE(m_platform.openedAddresses, QStringList{SiteAddress});
        QVERIFY(press(QStringLiteral("Tab"), static_cast<int>(links.size()) - 1));
        QTRY_COMPARE(area->textCursor().selectionStart(), links.last().start);
        QVERIFY(press(QStringLiteral("Tab"), 4));
        QTRY_COMPARE(focusName(), QStringLiteral("lblFullBrand"));
        QVERIFY(press(QStringLiteral("Return")));
        QTRY_COMPARE(m_platform.openedAddresses.size(), 2);
        QCOMPARE(m_platform.openedAddresses.last(), page(Page::FullyBranded));
        // Shift+Tab back into the report lands on its last link.
        QVERIFY(press(QStringLiteral("shift+Tab"), 4));
        QTRY_COMPARE(QApplication::focusWidget(), area);
        QCOMPARE(area->textCursor().selectionStart(), links.last().start);
        QVERIFY(press(QStringLiteral("Escape")));
        QTRY_VERIFY(!report);

        QVERIFY(activate(result));
        QVERIFY(press(QStringLiteral("alt+b")));
        QTRY_VERIFY(program().inputWindow());
        QVERIFY(!program().resultWindow() || !program().resultWindow()->isVisible());
        input = program().inputWindow();
        QVERIFY(activate(input));
        QTRY_COMPARE(focusName(), QStringLiteral("txtName"));
        // After the window's own controls: the forum line, then the offer.
        QVERIFY(press(QStringLiteral("Tab"), 10));
        QTRY_COMPARE(focusName(), QStringLiteral("Label14"));
        QVERIFY(press(QStringLiteral("space")));
        QTRY_COMPARE(m_platform.openedAddresses.size(), 3);
        QCOMPARE(m_platform.openedAddresses.last(), page(Page::Home));
        QVERIFY(press(QStringLiteral("Tab")));
        QTRY_COMPARE(focusName(), QStringLiteral("lblFullBrand"));

        // Leave: File, Exit; the farewell screen's link follows its form.
        QVERIFY(press({QStringLiteral("alt+f"), QStringLiteral("x")}));
        QTRY_VERIFY(program().exitWindow() && program().exitWindow()->isVisible());
        ExitWindow* farewell = program().exitWindow();
        QVERIFY(activate(farewell));
        QTRY_COMPARE(focusName(), QStringLiteral("cmdClose"));
        QVERIFY(press(QStringLiteral("Tab"), 8));
        QTRY_COMPARE(focusName(), QStringLiteral("lblGoToHome"));
        QVERIFY(press(QStringLiteral("Return")));
        QTRY_COMPARE(m_platform.openedAddresses.size(), 4);
        QCOMPARE(m_platform.openedAddresses.last(), page(Page::Veltrano));
        QVERIFY(press({QStringLiteral("Tab"), QStringLiteral("space")}));
        QTRY_COMPARE(m_platform.quits, 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardTest.moc"
