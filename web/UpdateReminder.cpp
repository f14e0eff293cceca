#include "UpdateReminder.h"

#include "Platform.h"
#include "Shift.h"
#include "WebPages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace quenlow {
namespace {

constexpr int ReminderDays = 14;
const QString SettingsSection = QStringLiteral("Settings");
const QString IsoDateFormat = QStringLiteral("yyyy-MM-dd");

QString Shifted(const QString& text) {
    return QString::fromStdString(FromCodePage(EncodeShift(ToCodePage(text.toStdString()))));
}

QString Unshifted(const QString& text) {
    return QString::fromStdString(FromCodePage(DecodeShift(ToCodePage(text.toStdString()))));
}

QString ApplicationName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ReminderDateKey() {
    return Shifted(QStringLiteral("Duration"));
}

// The user's short date format with the year widened to four digits, so that the text reads
// back as the same date.
QString ShortDateFormat() {
    static const QRegularExpression years(QStringLiteral("y+"));
    return QLocale::system()
        .dateFormat(QLocale::ShortFormat)
        .replace(years, QStringLiteral("yyyy"));
}

// The noted date as text: the short date, or the ISO form where the short date would not
// survive the store's single-byte code page (digits or month names outside it).
QString DateText(const QDate& date) {
    const QString text = QLocale::system().toString(date, ShortDateFormat());
    const QString stored = QString::fromStdString(FromCodePage(ToCodePage(text.toStdString())));
    if (stored == text && QLocale::system().toDate(text, ShortDateFormat()) == date)
        return text;
    return date.toString(IsoDateFormat);
}

QDate DateFromText(const QString& text) {
    const QDate date = QLocale::system().toDate(text, ShortDateFormat());
    return date.isValid() ? date : QDate::fromString(text, IsoDateFormat);
}

bool NoteToday() {
    return platform().writeSetting(ApplicationName(), SettingsSection, ReminderDateKey(),
                                   Shifted(DateText(platform().today())));
}

} // namespace

void RunUpdateReminder() {
    const QString noted =
        Unshifted(platform().readSetting(ApplicationName(), SettingsSection, ReminderDateKey()));
    if (noted.isEmpty()) {
        NoteToday();
        return;
    }
    const QDate date = DateFromText(noted);
    if (!date.isValid())
        return;
    const qint64 days = platform().today().daysTo(date);
    if (days >= -ReminderDays && days <= ReminderDays)
        return;
    const MessageAnswer answer = platform().showMessage(
        nullptr,
        QStringLiteral("There maybe an update to this software available") + QChar(13) +
            QStringLiteral("Do you want to check for an update?"),
        MessageIcon::Information, MessageButtons::YesNo);
    if (!NoteToday())
        return;
    if (answer == MessageAnswer::Yes)
        OpenWebPage(Page::Download);
}

} // namespace quenlow
