#pragma once

#include "engine/Translatable.h"

#include <array>
#include <string_view>

namespace quenlow {

// A sign is carried by its name; the empty name stands for "no sign".
inline constexpr std::array<std::string_view, 12> SignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The months by their English names, the keys that signForBirthDate takes and saved readings
// hold; the windows show them translated.
inline constexpr std::array<std::string_view, 12> MonthList = {
    QUENLOW_TRANSLATE_NOOP("Calendar", "January"),   QUENLOW_TRANSLATE_NOOP("Calendar", "February"),
    QUENLOW_TRANSLATE_NOOP("Calendar", "March"),     QUENLOW_TRANSLATE_NOOP("Calendar", "April"),
    QUENLOW_TRANSLATE_NOOP("Calendar", "May"),       QUENLOW_TRANSLATE_NOOP("Calendar", "June"),
    QUENLOW_TRANSLATE_NOOP("Calendar", "July"),      QUENLOW_TRANSLATE_NOOP("Calendar", "August"),
    QUENLOW_TRANSLATE_NOOP("Calendar", "September"), QUENLOW_TRANSLATE_NOOP("Calendar", "October"),
    QUENLOW_TRANSLATE_NOOP("Calendar", "November"),  QUENLOW_TRANSLATE_NOOP("Calendar", "December"),
};

inline constexpr std::array<std::string_view, 31> DayList = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2050;

// The year list: "1900" to "2050", ascending.
const std::array<std::string_view, LastYear - FirstYear + 1>& yearList();

// The sun sign of a birth day in a month ("January" to "December", exact and case-sensitive).
// The day text is read as a whole number; nothing checks that the day exists in that month,
// and the year plays no part. A month text that matches no month gives no sign ("").
std::string_view signForBirthDate(std::string_view month, std::string_view day);

} // namespace quenlow
