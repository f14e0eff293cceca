// Quenlow as a desktop program: a saved reading named on the command line (the file manager's
// "open with"), and every window's controls named for assistive technology and reachable by
// keyboard.
#include "app/Program.h"
#include "storage/SavedReadingFile.h"
#include "tests/GuiTestBase.h"
#include "tests/RecordingPlatform.h"
#include "ui/AboutWindow.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace quenlow;

namespace {

Reading LeoAndAries() {
    Reading reading;
    reading.person1 = {"Ann", "1", "August", "1990"};
    reading.person2 = {"Bob", "2", "April", "1988"};
    return reading;
}

// The text a control shows as its caption, without access-key marks.
QString ShownText(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(w))
        text = group->title();
    return text.remove(QLatin1Char('&')).trimmed();
}

// The controls a screen reader announces: labels with text, buttons, fields, lists, text
// boxes, check boxes, frames and tab strips. Qt's own inner parts are left out.
bool IsControl(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// Where a control takes its name from: the name set for it, else its caption.
QString NameOf(const QWidget* w) {
    const QString name = w->accessibleName().trimmed();
    return name.isEmpty() ? ShownText(w) : name;
}

// A menu entry's access key: one "&" before a character, "&&" being a literal ampersand.
bool HasAccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

} // namespace

class DesktopTest : public GuiTestBase {
    Q_OBJECT

    QTemporaryDir dir_;

    bool exitScreenShown() { return program().exitWindow() && program().exitWindow()->isVisible(); }

    // Every window of the program, each as the user meets it.
    std::vector<std::unique_ptr<QWidget>> allWindows() {
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.emplace_back(new InputWindow(m_platform));
        windows.emplace_back(new ResultWindow(m_platform));
        windows.emplace_back(new ReportWindow(LeoAndAries(), m_platform));
        windows.emplace_back(new AboutWindow(m_platform));
        windows.emplace_back(new ExitWindow(m_platform));
        for (const auto& window : windows)
            window->setAttribute(Qt::WA_DeleteOnClose, false);
        return windows;
    }

private slots:
    void aSavedReadingOnTheCommandLineOpens_data() {
        QTest::addColumn<QStringList>("files"); // after the program's name
        QTest::addColumn<QString>("shown");     // the result's heading, "" for no result
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("saved reading")
            << QStringList{"trip.qnl"} << "Travel Compatibility of Leo and Aries" << none;
        QTest::newRow("wrong ending")
            << QStringList{"trip.QNL"} << "" << QStringList{"Please Check The File."};
        QTest::newRow("missing file")
            << QStringList{"gone.qnl"} << "" << QStringList{"Please enter your name"};
        QTest::newRow("no file") << none << "" << none;
        QTest::newRow("two files") << QStringList{"trip.qnl", "trip.qnl"} << "" << none;
    }
    void aSavedReadingOnTheCommandLineOpens() {
        QFETCH(QStringList, files);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        QVERIFY(writeSavedReading(dir_.filePath(QStringLiteral("trip.qnl")), LeoAndAries()));
        QVERIFY(writeSavedReading(dir_.filePath(QStringLiteral("trip.QNL")), LeoAndAries()));
        QVERIFY(program().start());
        QPointer<InputWindow> input = program().inputWindow();
        // The command line hands over exactly one reading; with any other count it hands over
        // none (see command_line_test).
        if (files.size() == 1)
            program().openSavedReading(dir_.filePath(files[0]));
        QCOMPARE(m_platform.messageTexts(), messages);
        QVERIFY(!exitScreenShown());
        ResultWindow* result = program().resultWindow();
        if (shown.isEmpty()) {
            QVERIFY(!result);
            QVERIFY(input && input->isVisible());
            return;
        }
        QVERIFY(result && result->isVisible());
        QTRY_VERIFY(!input); // handed over, as after the open dialog
        // The exit screen is loaded hidden, its promotion drawn, as after the open dialog.
        QVERIFY(program().exitWindow());
        QCOMPARE(result->findChild<QLabel*>(QStringLiteral("lblCaption_26"))->text(), shown);
        QCOMPARE(result->findChild<QLabel*>(QStringLiteral("lblSunSign_1"))->text(),
                 QStringLiteral("Aries"));
        QCOMPARE(program().reading().person1, LeoAndAries().person1);
        QCOMPARE(program().reading().person2, LeoAndAries().person2);
    }

    // The app id the program announces (Wayland's; KDE reads it on X11 too) is the installed
    // desktop file's name, so the desktop ties the window to its menu entry and icon.
    void announcesTheInstalledDesktopFile() {
        setApplicationIdentity();
        const QFileInfo desktopFile(QStringLiteral(QUENLOW_DESKTOP_FILE));
        QVERIFY(desktopFile.exists());
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 desktopFile.fileName());
    }

    void noInputWindowNoOpening() {
        program().openSavedReading(dir_.filePath("trip.qnl"));
        QVERIFY(!program().resultWindow());
        QVERIFY(m_platform.messages.isEmpty());
    }

    void everyControlHasAName() {
        QStringList unnamed;
        for (const auto& window : allWindows()) {
            int controls = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!IsControl(w))
                    continue;
                ++controls;
                if (NameOf(w).isEmpty())
                    unnamed << QStringLiteral("%1.%2 (%3)")
                                   .arg(window->objectName(), w->objectName(),
                                        w->metaObject()->className());
            }
            QVERIFY2(controls > 3, qPrintable(window->objectName()));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // A date list opened from the keyboard: its list of items carries the list's own name, and
    // the item picked there is the list's value.
    void dateListOpensNamedFromTheKeyboard() {
        InputWindow* input = start();
        auto* month = find<QComboBox>(input, "cboMonth2");
        month->setFocus();
        QTest::keyClick(month, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(month->view()->isVisible());
        QCOMPARE(month->view()->accessibleName(), QStringLiteral("Your companion's birth month"));
        QTest::keyClick(month->view(), Qt::Key_Down);
        QTest::keyClick(month->view(), Qt::Key_Return);
        QTRY_VERIFY(!month->view()->isVisible());
        QCOMPARE(month->currentText(), QStringLiteral("February"));
    }

    // Fields, lists, text boxes, buttons and tabs take the Tab key; every menu item has an
    // access key.
    void everyActionIsReachableByKeyboard() {
        QStringList unreachable;
        for (const auto& window : allWindows()) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const bool interactive =
                    qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                    qobject_cast<QComboBox*>(w) || qobject_cast<QTextEdit*>(w) ||
                    qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTabBar*>(w);
                if (interactive && !w->objectName().startsWith(QLatin1String("qt_")) &&
                    !w->parentWidget()->inherits("QTabBar") && !(w->focusPolicy() & Qt::TabFocus))
                    unreachable << window->objectName() + '.' + w->objectName();
            }
            if (auto* main = qobject_cast<QMainWindow*>(window.get())) {
                for (QAction* top : main->menuBar()->actions()) {
                    if (!top->isVisible())
                        continue;
                    if (!HasAccessKey(top->text()))
                        unreachable << window->objectName() + '.' + top->objectName();
                    if (QMenu* menu = top->menu()) {
                        for (QAction* item : menu->actions()) {
                            if (!item->isSeparator() && !HasAccessKey(item->text()))
                                unreachable << window->objectName() + '.' + item->objectName();
                        }
                    }
                }
            }
        }
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(", ")));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopTest.moc"
