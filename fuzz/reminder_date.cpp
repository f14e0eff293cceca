// The update reminder's noted date in every locale that Qt knows. Reading any text never
// fails; any date of a four-digit year, written, passed through the store's shift and code page
// and read back, is the same date.
#include "app/UpdateReminder.h"
#include "fuzz/FuzzCheck.h"
#include "storage/Shift.h"

#include <QList>
#include <QLocale>

#include <cstdint>
#include <cstring>

using namespace quenlow;

namespace {

const QList<QLocale>& Locales() {
    static const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return locales;
}

// What the settings store keeps, and what the reminder reads back from it.
QString Stored(const QString& text) {
    return QString::fromStdString(fromCodePage(encodeShift(toCodePage(text.toStdString()))));
}
QString ReadBack(const QString& stored) {
    return QString::fromStdString(fromCodePage(decodeShift(toCodePage(stored.toStdString()))));
}

} // namespace

// Input: two bytes choose the locale, four bytes the day, the rest is a text to read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6)
        return 0;
    const QLocale& locale = Locales()[(data[0] << 8 | data[1]) % Locales().size()];
    // Any day of the years 1 to 9999: the four-digit years that the noted date is written with.
    std::uint32_t pick = 0;
    std::memcpy(&pick, data + 2, sizeof pick);
    const qint64 first = QDate(1, 1, 1).toJulianDay();
    const qint64 days = QDate(9999, 12, 31).toJulianDay() - first + 1;
    const QDate date = QDate::fromJulianDay(first + pick % days);
    if (date.isValid()) {
        const QString text = reminderDateText(date, locale);
        FUZZ_CHECK(!text.isEmpty());
        FUZZ_CHECK(readReminderDate(ReadBack(Stored(text)), locale) == date);
    }

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 6),
                                           static_cast<qsizetype>(size - 6));
    const QDate read = readReminderDate(text, locale);
    if (read.isValid())
        FUZZ_CHECK(readReminderDate(reminderDateText(read, locale), locale) == read);
    return 0;
}
