// A desktop that lets the program down, on the real platform: no browser to open a page, no
// printer, the clipboard owned by another program. Each action stays silent (printing only
// offers a PDF file instead), the window stays usable, and the other program keeps its
// clipboard.
#include "app/Program.h"
#include "platform/QtPlatform.h"
#include "tests/FaultSupport.h"
#include "tests/GuiTestBase.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

using namespace quenlow;

namespace {

// The real platform; a message box would only be recorded, so that a test fails instead of
// waiting for an answer.
class RealPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;

    QStringList messages;
    MessageAnswer answer = MessageAnswer::No;
    int addressesOpened = 0;

    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon, MessageButtons) override {
        messages << text;
        return answer;
    }
    void openAddress(const QString& address) override {
        ++addressesOpened;
        QtPlatform::openAddress(address);
    }
};

// Windows of the program's own that are up, the given ones left out: a message box or dialog
// would show here.
QStringList otherWindows(std::initializer_list<const QWidget*> known) {
    QStringList others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && std::find(known.begin(), known.end(), w) == known.end())
            others << QString::fromLatin1(w->metaObject()->className());
    }
    return others;
}

} // namespace

// The program runs on the real platform in place of the fixture's recording one.
class DesktopFaultTest : public GuiTestBase {
    Q_OBJECT

    RealPlatform m_realPlatform;

    ResultWindow* read() {
        InputWindow* input = start();
        QTest::keyClicks(find<QLineEdit>(input, "txtName"), QStringLiteral("Ann"));
        QTest::keyClicks(find<QLineEdit>(input, "txtName2"), QStringLiteral("Bob"));
        return proceed(input);
    }

    // The report still answers: a press on its footer address is taken as a link press.
    bool reportAnswers(ReportWindow* report) {
        auto* area = find<ReportArea>(report, "RTB");
        const int before = m_realPlatform.addressesOpened;
        const int at = static_cast<int>(
            area->document()->toPlainText().lastIndexOf(QStringLiteral("www.quenlow.example")));
        QTextCursor cursor(area->document());
        cursor.setPosition(at + 3);
        area->setTextCursor(cursor);
        area->ensureCursorVisible();
        const QPoint point = area->cursorRect(cursor).center();
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, point);
        return m_realPlatform.addressesOpened == before + 1 && report->isVisible();
    }

private slots:
    void init() {
        tearDownProgram();
        m_realPlatform.messages.clear();
        m_realPlatform.answer = MessageAnswer::No;
        m_realPlatform.addressesOpened = 0;
        m_program = std::make_unique<Program>(m_realPlatform);
    }

    // The search path holds no xdg-open and no browser (see main()).
    void pagesOpenSilentlyWithoutABrowser() {
        ResultWindow* result = read();
        QVERIFY(result);
        for (const char* action : {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"})
            find<QAction>(result, action)->trigger();
        QTest::mouseClick(find(result, "Label14"), Qt::LeftButton);
        QTest::mouseClick(find(result, "lblFullBrand"), Qt::LeftButton);
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        QVERIFY(reportAnswers(report));

        QCOMPARE(m_realPlatform.addressesOpened, 7);
        QCOMPARE(m_realPlatform.messages, QStringList{});
        QCOMPARE(otherWindows({result, report}), QStringList{});
        report->close();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        find<QTabBar>(result, "Tabs")->setCurrentIndex(2);
        QVERIFY(result->isVisible());
    }

    // The one question is the offer of a PDF file; declined, nothing else follows.
    void printingWithoutAPrinterOnlyOffersAPdf() {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a printer is set up here");
        ReportWindow* report = openReport(read());
        QVERIFY(report);
        auto* area = find<ReportArea>(report, "RTB");
        area->selectAll();
        QTest::mouseClick(find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        QVERIFY(!area->textCursor().hasSelection());
        QCOMPARE(m_realPlatform.messages,
                 QStringList{QStringLiteral("No printer is set up on this computer. Save the "
                                            "report as a PDF file instead?")});
        QCOMPARE(otherWindows({program().resultWindow(), report}), QStringList{});
        QVERIFY(reportAnswers(report));
    }

    // Yes to the question: the desktop's own save dialog, then the report as a PDF file.
    void printingWithoutAPrinterSavesAPdf() {
        QTemporaryDir dir;
        ReportWindow* report = openReport(read());
        QVERIFY(report);
        m_realPlatform.answer = MessageAnswer::Yes;
        QString title;
        QStringList filters;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->setDirectory(dir.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("trip report"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QTest::mouseClick(find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Save the report as PDF"));
        QCOMPARE(filters, QStringList{"PDF (*.pdf)"});
        QCOMPARE(m_realPlatform.messages.size(), 1);
        const QString pdf = dir.filePath(QStringLiteral("trip report.pdf"));
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);

        // The search path is emptied for this test (see main()).
        const QString pdftotext = QStandardPaths::findExecutable(
            QStringLiteral("pdftotext"),
            {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")});
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed to read the saved text");
        QProcess process;
        process.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        const QString saved = QString::fromUtf8(process.readAllStandardOutput())
                                  .normalized(QString::NormalizationForm_KC)
                                  .simplified();
        QCOMPARE(saved, find<ReportArea>(report, "RTB")->document()->toPlainText().simplified());
        QVERIFY(reportAnswers(report));
    }

    // Another X client (xclip) holds the clipboard. Its text stays through a reading, the
    // mouse over every text box of the result window and over the report; xclip, which ends
    // when it loses the clipboard, still serves it. Text copied from one of the program's own
    // boxes is still emptied as soon as the mouse moves over a box.
    void onlyTheProgramsOwnClipboardTextIsEmptied() {
        // The search path is emptied for this test (see main()).
        const QString xclip = QStandardPaths::findExecutable(
            QStringLiteral("xclip"),
            {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")});
        QVERIFY2(!xclip.isEmpty(), "xclip is needed (scripts/setup installs it)");
        QProcess owner;
        owner.start(xclip, {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                            QStringLiteral("-quiet")});
        QVERIFY(owner.waitForStarted());
        owner.write("copied elsewhere");
        owner.closeWriteChannel();
        const QString copied = QStringLiteral("copied elsewhere");
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);

        ResultWindow* result = read();
        QVERIFY(result);
        auto* tabs = find<QTabBar>(result, "Tabs");
        const auto moveOverBoxes = [&] {
            int boxes = 0;
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                for (auto* box : result->findChildren<QPlainTextEdit*>()) {
                    if (!box->isVisible())
                        continue;
                    QWidget* viewport = box->viewport();
                    QTest::mouseMove(viewport, QPoint(20, 10));
                    QTest::mouseMove(viewport, QPoint(30, 12));
                    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(30, 12));
                    ++boxes;
                }
            }
            return boxes;
        };
        QCOMPARE(moveOverBoxes(), 6);
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        QWidget* reportViewport = find<ReportArea>(report, "RTB")->viewport();
        QTest::mouseMove(reportViewport, QPoint(40, 40));
        QTest::mouseClick(reportViewport, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(reportAnswers(report));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(owner.state(), QProcess::Running);
        QCOMPARE(m_realPlatform.messages, QStringList{});

        // The report's own text, copied, goes at the next move.
        auto* area = find<ReportArea>(report, "RTB");
        area->selectAll();
        area->copy();
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ann")));
        QVERIFY(owner.waitForFinished()); // xclip has lost the clipboard to the program
        QTest::mouseMove(reportViewport, QPoint(60, 50));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString());
        report->close();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

        // So does a result box's.
        tabs->setCurrentIndex(1);
        auto* traits = find<QPlainTextEdit>(result, "txtPositiveTraits_0");
        traits->selectAll();
        traits->copy();
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        QTest::mouseMove(traits->viewport(), QPoint(25, 15));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString());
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
    setApplicationIdentity();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    DesktopFaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopFaultTest.moc"
