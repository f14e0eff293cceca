// The program from the keyboard alone, with real key presses sent through the X server by
// xdotool (XTEST): the keyboard map, shortcut matching and Tab arrive as a user's keys do,
// which QTest's key events skip.
#include "GuiTestBase.h"
#include "InputWindow.h"
#include "ResultWindow.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

using namespace quenlow;

class KeyboardTest : public GuiTestBase {
    Q_OBJECT

    // Presses the keys (xdotool names: "ctrl+shift+Tab", "Return") one after another into the
    // focused window, then lets the program read them.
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
        const bool pressed = process.waitForFinished() && process.exitCode() == 0;
        QTest::qWait(50);
        return pressed;
    }
    static bool press(const QString& keys, int times = 1) {
        QStringList all;
        for (int i = 0; i < times; ++i)
            all << keys;
        return press(all);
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
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeyboardTest.moc"
