#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace quenlow {

class Platform;

// Once per start, before any window: notes today's date on the first start, and asks about
// updates when the noted date is more than 14 days away from today.
void runUpdateReminder(Platform& platform);

// The noted date as text, before the store's shift: the locale's short date with a four-digit
// year, or the ISO form where the short date would not survive the store's single-byte code
// page (digits or month names outside it) or would not read back as the same date.
QString reminderDateText(const QDate& date, const QLocale& locale = QLocale::system());
// Reads a noted date text back; an invalid date when the text is no date.
QDate readReminderDate(const QString& text, const QLocale& locale = QLocale::system());

} // namespace quenlow
