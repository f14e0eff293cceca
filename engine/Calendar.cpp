/*
 * Turns a birth month and day into a sun sign using a per-month boundary table. It also builds the
 * list of year texts once, on first use, and hands out views into it that stay valid until the
 * program exits.
 */
#include "engine/Calendar.h"

#include <charconv>
#include <string>

namespace quenlow {
namespace {

// Each row covers one month: days from threshold on get laterSign and earlier days get
// earlierSign. For "March", day 21 gives Aries and day 20 gives Pisces.
struct MonthBoundary {
    std::string_view month;
    int threshold; // first day of the later sign
    std::string_view laterSign;
    std::string_view earlierSign;
};

constexpr std::array<MonthBoundary, 12> BoundaryTable = {{
    {"January", 20, "Aquarius", "Capricorn"},
    {"February", 19, "Pisces", "Aquarius"},
    {"March", 21, "Aries", "Pisces"},
    {"April", 21, "Taurus", "Aries"},
    {"May", 21, "Gemini", "Taurus"},
    {"June", 21, "Cancer", "Gemini"},
    {"July", 21, "Leo", "Cancer"},
    {"August", 21, "Virgo", "Leo"},
    {"September", 21, "Libra", "Virgo"},
    {"October", 21, "Scorpio", "Libra"},
    {"November", 21, "Sagittarius", "Scorpio"},
    {"December", 21, "Capricorn", "Sagittarius"},
}};

// Reads the leading whole number of a text; a text without one reads as 0.
int dayNumber(std::string_view day) {
    int value = 0;
    // When parsing fails, value stays 0, so "" or "x" reads as 0 and falls to earlierSign. "12th"
    // reads as 12.
    std::from_chars(day.data(), day.data() + day.size(), value);
    return value;
}

} // namespace

const std::array<std::string_view, LastYear - FirstYear + 1>& yearList() {
    // texts owns the strings and list holds views into them. texts is built first and destroyed
    // last, so entry y - FirstYear (1900 at 0, 2050 at 150) stays valid.
    static const auto texts = [] {
        std::array<std::string, LastYear - FirstYear + 1> t;
        for (int y = FirstYear; y <= LastYear; ++y)
            t[y - FirstYear] = std::to_string(y);
        return t;
    }();
    static const auto list = [] {
        std::array<std::string_view, LastYear - FirstYear + 1> l;
        for (std::size_t i = 0; i < l.size(); ++i)
            l[i] = texts[i];
        return l;
    }();
    return list;
}

std::string_view signForBirthDate(std::string_view month, std::string_view day) {
    for (const auto& row : BoundaryTable) {
        if (row.month == month)
            return dayNumber(day) >= row.threshold ? row.laterSign : row.earlierSign;
    }
    return {};
}

} // namespace quenlow
