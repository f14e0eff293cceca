// The real platform on the desktop the tests run on, Linux or Windows: the settings store that
// the update reminder writes (an INI file, or the registry), the single-copy lock, the PDF file
// offered when no printer is set up, and a saved reading under a Cyrillic name, opened from the
// open dialog and from the command line.
#include "app/Program.h"
#include "app/UpdateReminder.h"
#include "platform/QtPlatform.h"
#include "storage/SavedReadingFile.h"
#include "storage/Shift.h"
#include "tests/FaultSupport.h"
#include "tests/GuiTestBase.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace quenlow;

namespace {

const QString NoPrinterQuestion =
    QStringLiteral("No printer is set up on this computer. Save the report as a PDF file instead?");
const QString DownloadPage =
    QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=download-web-page");
const QString Heading = QStringLiteral("Travel Compatibility of Leo and Aries");

QString unshifted(const QString& text) {
    return QString::fromStdString(fromCodePage(decodeShift(toCodePage(text.toStdString()))));
}

// The value under "Settings" and "Duration" shifted, read from the store itself rather than
// through QSettings: the registry on Windows, the INI file elsewhere.
QString storedReminderDate() {
#ifdef Q_OS_WIN
    const std::wstring key = L"Software\\" + QCoreApplication::organizationName().toStdWString() +
                             L"\\" + QCoreApplication::applicationName().toStdWString() +
                             L"\\Settings";
    wchar_t value[256] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Gxudwlrq", RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(value);
#else
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/') +
                         QCoreApplication::organizationName() + QLatin1Char('/') +
                         QCoreApplication::applicationName() + QStringLiteral(".ini");
    if (!readAll(file).startsWith("[Settings]\nGxudwlrq="))
        return {};
    return QSettings(file, QSettings::IniFormat)
        .value(QStringLiteral("Settings/Gxudwlrq"))
        .toString();
#endif
}

// Empties this program's part of the store, so that each test starts as on a first start.
void clearStore() {
#ifdef Q_OS_WIN
    const QSettings::Format format = QSettings::NativeFormat;
#else
    const QSettings::Format format = QSettings::IniFormat;
#endif
    QSettings(format, QSettings::UserScope, QCoreApplication::organizationName(),
              QCoreApplication::applicationName())
        .clear();
}

// The real platform with a fixed date; a message box is only recorded, so that a test fails
// instead of waiting for an answer, and the browser is not started.
class DesktopPlatform : public QtPlatform {
public:
    QDate date{2026, 6, 30};
    QStringList messages;
    MessageAnswer answer = MessageAnswer::No;
    QStringList openedAddresses;

    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon, MessageButtons) override {
        messages << text;
        return answer;
    }
    void openAddress(const QString& address) override { openedAddresses << address; }
    QDate today() override { return date; }
};

} // namespace

class NativeDesktopTest : public GuiTestBase {
    Q_OBJECT

    std::unique_ptr<DesktopPlatform> m_desktop;

    // A reading of Ann, a Leo, and Bob, an Aries, on the real platform.
    ResultWindow* read() {
        InputWindow* input = start();
        enter(input, QStringLiteral("Ann"), QStringLiteral("August"), QStringLiteral("Bob"),
              QStringLiteral("April"));
        return proceed(input);
    }

private slots:
    void init() {
        tearDownProgram();
        m_desktop.reset(); // a copy's lock goes with its platform
        clearStore();
        m_desktop = std::make_unique<DesktopPlatform>();
        m_program = std::make_unique<Program>(*m_desktop);
    }

    // The first start notes the day in the store, key and value shifted; a start 15 days
    // later asks, and Yes opens the download page and notes that day.
    void updateReminderKeepsItsDateInTheStore() {
        runUpdateReminder(*m_desktop);
        QCOMPARE(m_desktop->messages, QStringList{});
        const QString noted = storedReminderDate();
        QVERIFY2(!noted.isEmpty(), "no date in the store");
        QVERIFY(!noted.contains(QStringLiteral("2026")));
        QCOMPARE(readReminderDate(unshifted(noted)), QDate(2026, 6, 30));

        m_desktop->date = QDate(2026, 7, 15);
        m_desktop->answer = MessageAnswer::Yes;
        runUpdateReminder(*m_desktop);
        QCOMPARE(m_desktop->messages.size(), 1);
        QVERIFY(m_desktop->messages[0].startsWith(QStringLiteral("There maybe an update")));
        QCOMPARE(m_desktop->openedAddresses, QStringList{DownloadPage});
        QCOMPARE(readReminderDate(unshifted(storedReminderDate())), QDate(2026, 7, 15));
    }

    // While a copy runs, another is refused, and this program's start says so and ends; once
    // the first copy is gone (killed, its lock left behind), the next copy starts.
    void aSecondCopyIsRefused() {
        QProcess first;
        first.start(QStringLiteral(FAULT_HELPER),
                    {QStringLiteral("instance"), QStringLiteral("--hold")});
        QCOMPARE(nextLine(first), QStringLiteral("first"));
        QProcess second;
        second.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("instance")});
        QCOMPARE(nextLine(second), QStringLiteral("another"));
        QVERIFY(second.waitForFinished());

        QVERIFY(!program().start());
        QCOMPARE(m_desktop->messages,
                 QStringList{QStringLiteral("Application is already running")});
        QVERIFY(!program().inputWindow());

        first.kill();
        QVERIFY(first.waitForFinished());
        QProcess next;
        next.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("instance")});
        QCOMPARE(nextLine(next), QStringLiteral("first"));
        QVERIFY(next.waitForFinished());
    }

    // No printer: the one question is the PDF offer, and Yes
    // leads through the save dialog to the report as a PDF file.
    void withoutAPrinterTheReportIsOfferedAsAPdf() {
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a printer is set up here");
        QTemporaryDir dir;
        ReportWindow* report = openReport(read());
        QVERIFY(report);
        m_desktop->answer = MessageAnswer::Yes;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialog->setDirectory(dir.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("отчёт"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        QCOMPARE(m_desktop->messages, QStringList{NoPrinterQuestion});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"отчёт.pdf"});
        QVERIFY(readAll(dir.filePath(QStringLiteral("отчёт.pdf"))).startsWith("%PDF-"));
        QVERIFY(report->isVisible());
    }

    // Saved from the report under a Cyrillic name, the reading opens again from the input
    // window's open dialog, and from the command line of a new copy of the program.
    void aReadingSavedUnderACyrillicNameOpensAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Поездка в Киев.qnl"));
        setUpProgram(); // the recording platform answers the file dialogs
        InputWindow* input = start();
        enter(input, QStringLiteral("Ann"), QStringLiteral("August"), QStringLiteral("Bob"),
              QStringLiteral("April"));
        ReportWindow* report = openReport(proceed(input));
        QVERIFY(report);
        m_platform.saveFileAnswers.push_back(path);
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        const Reading saved = program().reading();

        setUpProgram();
        m_platform.openFileAnswers.push_back(path);
        QTest::mouseClick(find<QPushButton>(start(), "cmdOpen"), Qt::LeftButton);
        QCOMPARE(m_platform.messageTexts(), QStringList{});
        QVERIFY(program().reading() == saved);
        QVERIFY(program().resultWindow());
        QCOMPARE(find<QLabel>(program().resultWindow(), "lblCaption_26")->text(), Heading);
        tearDownProgram();

        // A new copy, as a file manager starts it; the copy ends once it has shown the result.
        QProcess copy;
        copy.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("start"), path});
        QCOMPARE(nextLine(copy), QStringLiteral("started"));
        QCOMPARE(nextLine(copy), QStringLiteral("result: ") + Heading);
        QVERIFY(copy.waitForFinished());
        QCOMPARE(copy.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    // Nothing of the user's: the single-copy lock and the settings in a folder of the test's
    // own (the lock in the temporary folder on Windows, the runtime folder elsewhere), and on
    // Windows the settings under an organisation of the tests' own; printing looks for a
    // print server that is not there. The copies the test starts inherit all of it.
    QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("TEMP", QDir::toNativeSeparators(home.path()).toLocal8Bit());
    qputenv("TMP", QDir::toNativeSeparators(home.path()).toLocal8Bit());
    qputenv("CUPS_SERVER", (home.path() + QStringLiteral("/no-print-server")).toLocal8Bit());
    setApplicationIdentity();
#ifdef Q_OS_WIN
    QCoreApplication::setOrganizationName(QStringLiteral("quenlow-tests"));
#endif
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    NativeDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NativeDesktopTest.moc"
