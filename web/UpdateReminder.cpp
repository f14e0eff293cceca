/*
 * Keeps a date for each application in the platform settings and uses it to decide when to ask
 * about updates. RunUpdateReminder reads the stored value, passes it through Unshifted and parses
 * it with ReadReminderDate. An empty value only records today, and an unparseable one does
 * nothing. When the date is more than ReminderDays from today in either direction, the user is
 * asked, today is recorded again, and a Yes opens the download page. Dates are written in the
 * locale's short format when that text works, otherwise as ISO yyyy-MM-dd.
 */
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

// Window on both sides of the noted date: a date noted 15 days ago gives daysTo -15, which is
// outside -14..14, so the prompt shows.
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

// The locale's short date format with the year widened to four digits, so that the text reads
// back as the same date.
QString ShortDateFormat(const QLocale& locale) {
    // Any run of y is replaced, so a format like d/M/yy becomes d/M/yyyy.
    static const QRegularExpression years(QStringLiteral("y+"));
    return locale.dateFormat(QLocale::ShortFormat).replace(years, QStringLiteral("yyyy"));
}

} // namespace

QString ReminderDateText(const QDate& date, const QLocale& locale) {
    const QString format = ShortDateFormat(locale);
    const QString text = locale.toString(date, format);
    // Text that changes through ToCodePage and FromCodePage, or doesn't parse back to the same
    // date, falls back to ISO so ReadReminderDate can still read it.
    const QString stored = QString::fromStdString(FromCodePage(ToCodePage(text.toStdString())));
    if (stored == text && locale.toDate(text, format) == date)
        return text;
    return date.toString(IsoDateFormat);
}

QDate ReadReminderDate(const QString& text, const QLocale& locale) {
    const QDate date = locale.toDate(text, ShortDateFormat(locale));
    // Tries the locale format first, then ISO, the two forms ReminderDateText writes.
    return date.isValid() ? date : QDate::fromString(text, IsoDateFormat);
}

namespace {

bool NoteToday() {
    return platform().writeSetting(ApplicationName(), SettingsSection, ReminderDateKey(),
                                   Shifted(ReminderDateText(platform().today())));
}

} // namespace

void RunUpdateReminder() {
    const QString noted =
        Unshifted(platform().readSetting(ApplicationName(), SettingsSection, ReminderDateKey()));
    if (noted.isEmpty()) {
        NoteToday();
        return;
    }
    const QDate date = ReadReminderDate(noted);
    // An unparseable value leaves the setting untouched and shows no prompt.
    if (!date.isValid())
        return;
    // daysTo counts from today to the noted date, so a past date gives a negative number.
    const qint64 days = platform().today().daysTo(date);
    if (days >= -ReminderDays && days <= ReminderDays)
        return;
    const MessageAnswer answer = platform().showMessage(
        nullptr,
        QStringLiteral("There maybe an update to this software available") + QChar(13) +
            QStringLiteral("Do you want to check for an update?"),
        MessageIcon::Information, MessageButtons::YesNo);
    // Today is recorded whatever the answer, so the next prompt waits another ReminderDays; if
    // that write fails, the page is not opened.
    if (!NoteToday())
        return;
    if (answer == MessageAnswer::Yes)
        OpenWebPage(Page::Download);
}

} // namespace quenlow
