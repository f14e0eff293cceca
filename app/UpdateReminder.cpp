/*
 * Keeps a date in the platform's settings store, under the Settings section. Both the key and the
 * value are passed through the store's shift. At start the stored date is read back. If none is
 * stored, today is noted. If the noted date lies more than ReminderDays from today, the user is
 * asked about an update. Today is then noted again, and the download page opens on Yes. Date text
 * uses the locale's short format with a four-digit year, falling back to ISO.
 */
#include "app/UpdateReminder.h"

#include "platform/Platform.h"
#include "storage/Shift.h"
#include "ui/WebPages.h"

#include <QCoreApplication>
#include <QLocale>

namespace quenlow {
namespace {

constexpr int ReminderDays = 14;
constexpr QLatin1String SettingsSection("Settings");
constexpr QLatin1String IsoDateFormat("yyyy-MM-dd");

QString shifted(const QString& text) {
    // The text goes into the single-byte code page, is shifted there, and comes back as a QString.
    return QString::fromStdString(fromCodePage(encodeShift(toCodePage(text.toStdString()))));
}

QString unshifted(const QString& text) {
    return QString::fromStdString(fromCodePage(decodeShift(toCodePage(text.toStdString()))));
}

// The store's application name: the program's own, set once at start.
QString applicationName() {
    return QCoreApplication::applicationName();
}

QString reminderDateKey() {
    return shifted(QStringLiteral("Duration"));
}

// The locale's short date format with the year widened to four digits, so that the text reads
// back as the same date.
QString shortDateFormat(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    // Any run of y letters becomes exactly yyyy, for example dd/MM/yy gives dd/MM/yyyy and d.M.y
    // gives d.M.yyyy.
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != QLatin1Char('y')) {
            widened += format[i++];
            continue;
        }
        while (i < format.size() && format[i] == QLatin1Char('y'))
            ++i;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

} // namespace

QString reminderDateText(const QDate& date, const QLocale& locale) {
    const QString format = shortDateFormat(locale);
    const QString text = locale.toString(date, format);
    const QString stored = QString::fromStdString(fromCodePage(toCodePage(text.toStdString())));
    // The locale text is kept only if the code-page round trip leaves it unchanged and it parses
    // back to the same date; otherwise the ISO yyyy-MM-dd form is stored.
    if (stored == text && locale.toDate(text, format) == date)
        return text;
    return date.toString(IsoDateFormat);
}

QDate readReminderDate(const QString& text, const QLocale& locale) {
    const QDate date = locale.toDate(text, shortDateFormat(locale));
    // Trying the ISO form second reads back dates written either way, whatever the locale used
    // when writing.
    return date.isValid() ? date : QDate::fromString(text, IsoDateFormat);
}

namespace {

bool noteToday(Platform& platform) {
    return platform.writeSetting(applicationName(), SettingsSection, reminderDateKey(),
                                 shifted(reminderDateText(platform.today())));
}

} // namespace

void runUpdateReminder(Platform& platform) {
    const QString noted =
        unshifted(platform.readSetting(applicationName(), SettingsSection, reminderDateKey()));
    // Nothing stored, or a stored value that unshifts to empty, counts as the first start.
    if (noted.isEmpty()) {
        noteToday(platform);
        return;
    }
    const QDate date = readReminderDate(noted);
    // An unreadable date asks nothing and rewrites nothing.
    if (!date.isValid())
        return;
    const qint64 days = platform.today().daysTo(date);
    // Days run from today to the noted date; one noted 20 days ago gives -20, outside -14..14, so
    // the question is asked; 14 days either way stays silent.
    if (days >= -ReminderDays && days <= ReminderDays)
        return;
    const MessageAnswer answer = platform.showMessage(
        nullptr,
        QCoreApplication::translate("UpdateReminder",
                                    "There maybe an update to this software available") +
            QChar(13) +
            QCoreApplication::translate("UpdateReminder", "Do you want to check for an update?"),
        MessageIcon::Information, MessageButtons::YesNo);
    // If today cannot be written back, the download page is not opened even when the answer was
    // Yes.
    if (!noteToday(platform))
        return;
    if (answer == MessageAnswer::Yes)
        openWebPage(platform, Page::Download);
}

} // namespace quenlow
