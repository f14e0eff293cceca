// Walks the real windows through one reading and saves each as a PNG:
//   screenshots <folder> [language]
// Run under an X server (tools/take-screenshots starts Xvfb). The recording platform stands in
// for the desktop, so no browser, dialog or settings file is touched.
#include "app/Program.h"
#include "app/Translations.h"
#include "engine/Calendar.h"
#include "tests/RecordingPlatform.h"
#include "ui/Accessibility.h"
#include "ui/InputWindow.h"
#include "ui/ResultWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>

using namespace quenlow;

namespace {

// Activates the window and waits 150 ms in the event loop so it can repaint before grab() renders
// it to a pixmap. The file is named name plus ".png" inside the folder.
void Save(QWidget* window, const QString& folder, const QString& name) {
    window->activateWindow();
    QTest::qWait(150);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Position of the name in MonthList. A name not in the list gives MonthList's size, one past the
// last index.
int monthIndex(std::string_view month) {
    return static_cast<int>(std::find(MonthList.begin(), MonthList.end(), month) -
                            MonthList.begin());
}

// Returns the first visible top-level widget with that object name, or nullptr, so the optional
// windows below are skipped rather than saved.
QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installAccessibleFactories();
    // Closing the result window must not quit the application, so that the exit screen can still
    // be grabbed.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The language of the windows: the desktop's, or the one named ("de", "es").
    installTranslations(argc > 2 ? QLocale(QString::fromLocal8Bit(argv[2])) : QLocale::system());
    QDir().mkpath(folder);
    RecordingPlatform platform;
    platform.draws = {0.0, 0.3};
    Program program(platform);
    program.start();

    InputWindow* input = program.inputWindow();
    input->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann Lee"));
    input->findChild<QComboBox*>(QStringLiteral("cboMonth"))->setCurrentIndex(monthIndex("August"));
    input->findChild<QComboBox*>(QStringLiteral("cboDate"))->setCurrentText(QStringLiteral("1"));
    input->findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentText(QStringLiteral("1990"));
    input->findChild<QLineEdit*>(QStringLiteral("txtName2"))->setText(QStringLiteral("Bob Stone"));
    input->findChild<QComboBox*>(QStringLiteral("cboMonth2"))->setCurrentIndex(monthIndex("April"));
    input->findChild<QComboBox*>(QStringLiteral("cboDate2"))->setCurrentText(QStringLiteral("2"));
    input->findChild<QComboBox*>(QStringLiteral("cboYear2"))
        ->setCurrentText(QStringLiteral("1988"));
    Save(input, folder, QStringLiteral("input-window"));
    // Proceeding opens the result window, which program.resultWindow() then returns.
    input->findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();

    ResultWindow* result = program.resultWindow();
    auto* tabs = result->findChild<QTabBar*>(QStringLiteral("Tabs"));
    // File names in tab order, indexed by the loop below.
    const char* pages[] = {"result-travel", "result-your-profile", "result-companion-profile"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        Save(result, folder, QLatin1String(pages[tab]));
    }
    // The first tab is selected again before the print button is pressed.
    tabs->setCurrentIndex(0);
    result->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    // A report window is saved only if pressing print left one visible.
    if (QWidget* report = TopLevel("frmSave")) {
        Save(report, folder, QStringLiteral("report-window"));
        report->close();
    }
    result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    if (QWidget* about = TopLevel("frmAbout")) {
        Save(about, folder, QStringLiteral("about-box"));
        about->close();
    }
    result->close();
    if (QWidget* exitScreen = TopLevel("frmExit"))
        Save(exitScreen, folder, QStringLiteral("exit-screen"));
    // Ends through the program rather than through app.exec(); no event loop is started for the
    // run.
    program.endProgram();
    return 0;
}
