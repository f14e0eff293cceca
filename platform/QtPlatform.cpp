#include "platform/QtPlatform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <chrono>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quenlow {
namespace {

QString chooseFile(QWidget* parent, const QString& title, const QString& filter,
                   const QString& defaultSuffix, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // Only a new file gets the suffix: a file typed for opening opens as typed ("x-qnl").
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The store of an application is its own INI file, or on Windows its own registry key
// (HKEY_CURRENT_USER\Software\<organisation>\<application>); a value's path there is
// "section/key".
QString settingsPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

#ifdef Q_OS_WIN
constexpr QSettings::Format StoreFormat = QSettings::NativeFormat;
#else
constexpr QSettings::Format StoreFormat = QSettings::IniFormat;
#endif

// The single-copy lock: one for each user and desktop. On Windows a file in the user's own
// temporary folder, named for the session (each signed-in desktop has its own); elsewhere a
// file in the user's runtime folder, named for the display.
QString instanceLockPath() {
    const QString name = QCoreApplication::applicationName();
#ifdef Q_OS_WIN
    DWORD session = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &session))
        session = 0;
    return QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-session-") +
           QString::number(session) + QStringLiteral(".lock");
#else
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    for (QChar& c : display) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + name + QLatin1Char('-') + display + QStringLiteral(".lock");
#endif
}

} // namespace

MessageAnswer QtPlatform::showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    QStringLiteral("Quenlow"), text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    parent);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtPlatform::openAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

QString QtPlatform::chooseOpenFile(QWidget* parent, const QString& title, const QString& filter) {
    return chooseFile(parent, title, filter, QString(), QFileDialog::AcceptOpen);
}

QString QtPlatform::chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& defaultSuffix) {
    return chooseFile(parent, title, filter, defaultSuffix, QFileDialog::AcceptSave);
}

bool QtPlatform::printerAvailable() {
    return !QPrinterInfo::availablePrinters().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
}

QString QtPlatform::printToPdf(const QTextDocument& document, const QString& path) {
    return writePdf(document, path);
}

void QtPlatform::print(const QTextDocument& document) {
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return;
    QPrinter printer(printerInfo);
    if (!printer.isValid())
        return;
    printDocument(document, printer);
}

// QClipboard knows whether this process owns the clipboard on X11 (the selection owner) and on
// Wayland (the data source offered).
void QtPlatform::clearOwnClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->ownsClipboard())
        clipboard->clear();
}

QString QtPlatform::readSetting(const QString& application, const QString& section,
                                const QString& key) {
    QSettings settings(StoreFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                       application);
    return settings.value(settingsPath(section, key)).toString();
}

bool QtPlatform::writeSetting(const QString& application, const QString& section,
                              const QString& key, const QString& value) {
    QSettings settings(StoreFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                       application);
    if (!settings.isWritable())
        return false;
    settings.setValue(settingsPath(section, key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QDate QtPlatform::today() {
    return QDate::currentDate();
}

void QtPlatform::seedRandom() {
    m_generator.seed(
        static_cast<quint32>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double QtPlatform::random() {
    return m_generator.generateDouble();
}

bool QtPlatform::anotherCopyRunning() {
    if (m_instanceLock)
        return false;
    auto lock = std::make_unique<QLockFile>(instanceLockPath());
    // A lock left by a copy that crashed or was killed is stale at once: its process is gone.
    lock->setStaleLockTime(0);
    // A lock file that names no process (a copy killed between creating and filling it) is
    // removed too, unless a running copy holds it: its own file lock keeps it.
    if (lock->tryLock(0) || (lock->error() == QLockFile::LockFailedError &&
                             lock->removeStaleLockFile() && lock->tryLock(0))) {
        m_instanceLock = std::move(lock);
        return false;
    }
    return lock->error() == QLockFile::LockFailedError;
}

void QtPlatform::quit() {
    QCoreApplication::quit();
}

} // namespace quenlow
