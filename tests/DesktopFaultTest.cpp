// A desktop that lets the program down, on the real platform: no browser to open a page, no
// printer, the clipboard owned by another program. Each action stays silent, and the window
// stays usable.
#include "FaultSupport.h"
#include "GuiTestSupport.h"
#include "InputWindow.h"
#include "Program.h"
#include "QtPlatform.h"
#include "ReportWindow.h"
#include "ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

using namespace quenlow;

namespace {

// The real platform; a message box would only be recorded, so that a test fails instead of
// waiting for an answer.
class RealPlatform : public QtPlatform {
public:
    QStringList messages;
    int addressesOpened = 0;

    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon, MessageButtons) override {
        messages << text;
        return MessageAnswer::No;
    }
    void openAddress(const QString& address) override {
        ++addressesOpened;
        QtPlatform::openAddress(address);
    }
};

RealPlatform* realPlatform = nullptr;

// Windows of the program's own that are up, the given ones left out: a message box or dialog
// would show here.
QStringList OtherWindows(std::initializer_list<const QWidget*> known) {
    QStringList others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && std::find(known.begin(), known.end(), w) == known.end())
            others << QString::fromLatin1(w->metaObject()->className());
    }
    return others;
}

} // namespace

class DesktopFaultTest : public QObject {
    Q_OBJECT

    Program& program() { return Program::instance(); }

    ResultWindow* read() {
        program().StartProgram();
        InputWindow* input = program().inputWindow();
        QTest::keyClicks(Find<QLineEdit>(input, "txtName"), QStringLiteral("Ann"));
        QTest::keyClicks(Find<QLineEdit>(input, "txtName2"), QStringLiteral("Bob"));
        QTest::mouseClick(Find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        return program().resultWindow();
    }

    ReportWindow* openReport(ResultWindow* result) {
        QTest::mouseClick(Find<QPushButton>(result, "cmdPrint"), Qt::LeftButton);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* report = qobject_cast<ReportWindow*>(w); report && report->isVisible())
                return report;
        }
        return nullptr;
    }

    // The report still answers: a press on its footer address is taken as a link press.
    bool reportAnswers(ReportWindow* report) {
        auto* area = Find<ReportArea>(report, "RTB");
        const int before = realPlatform->addressesOpened;
        const int at = static_cast<int>(
            area->document()->toPlainText().lastIndexOf(QStringLiteral("www.quenlow.example")));
        QTextCursor cursor(area->document());
        cursor.setPosition(at + 3);
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
        const QPoint point = area->cursorRect(cursor).center();
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, point);
        return realPlatform->addressesOpened == before + 1 && report->isVisible();
    }

private slots:
    void init() {
        realPlatform->messages.clear();
        realPlatform->addressesOpened = 0;
        program().Reset();
    }
    void cleanup() { CloseProgram(); }

    // The search path holds no xdg-open and no browser (see main()).
    void pagesOpenSilentlyWithoutABrowser() {
        ResultWindow* result = read();
        QVERIFY(result);
        for (const char* action : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"})
            Find<QAction>(result, action)->trigger();
        QTest::mouseClick(Find(result, "Label14"), Qt::LeftButton);
        QTest::mouseClick(Find(result, "lblFullBrand"), Qt::LeftButton);
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        QVERIFY(reportAnswers(report));

        QCOMPARE(realPlatform->addressesOpened, 7);
        QCOMPARE(realPlatform->messages, QStringList{});
        QCOMPARE(OtherWindows({result, report}), QStringList{});
        report->close();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        Find<QTabBar>(result, "Tabs")->setCurrentIndex(2);
        QVERIFY(result->isVisible());
    }

    void printingWithoutAPrinterIsSilent() {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a printer is set up here");
        ReportWindow* report = openReport(read());
        QVERIFY(report);
        auto* area = Find<ReportArea>(report, "RTB");
        area->selectAll();
        QTest::mouseClick(Find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        QVERIFY(!area->textCursor().hasSelection());
        QCOMPARE(realPlatform->messages, QStringList{});
        QCOMPARE(OtherWindows({program().resultWindow(), report}), QStringList{});
        QVERIFY(reportAnswers(report));
    }

    // Another X client holds the clipboard; the report window empties it all the same.
    void clipboardOwnedByAnotherProgramIsEmptied() {
        QProcess owner;
        owner.start(QStringLiteral(FAULT_HELPER),
                    {QStringLiteral("clipboard-owner"), QStringLiteral("copied elsewhere")});
        QCOMPARE(NextLine(owner), QStringLiteral("owned"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied elsewhere"));

        ResultWindow* result = read();
        QVERIFY(result);
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(realPlatform->messages, QStringList{});
        QVERIFY(reportAnswers(report));
        QCOMPARE(owner.state(), QProcess::Running);
        owner.terminate();
        QVERIFY(owner.waitForFinished());
    }
};

int main(int argc, char** argv) {
    // Nothing of the user's: the instance lock and the settings in a folder of the test's own;
    // no browser on the search path; printing looks for a print server that is not there.
    QTemporaryDir home;
    QFile::setPermissions(home.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("PATH", (home.path() + QStringLiteral("/bin")).toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    qputenv("CUPS_SERVER", (home.path() + QStringLiteral("/no-print-server")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RealPlatform platform;
    realPlatform = &platform;
    setPlatform(&platform);
    DesktopFaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopFaultTest.moc"
