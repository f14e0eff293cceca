/*
 * Tests the fixed month, day and year lists and signForBirthDate, which turns a month name and a
 * day text into a sun-sign name. Every month is split at one threshold day: days before it give
 * one sign, that day and later give the next. The day is not checked against the month's length,
 * and a month text that matches no list entry gives an empty name.
 */
#include "engine/Calendar.h"

#include <gtest/gtest.h>

#include <string>

using namespace quenlow;

TEST(Calendar, ListsHoldTheTextsInOrder) {
    EXPECT_EQ(MonthList.front(), "January");
    EXPECT_EQ(MonthList.back(), "December");
    EXPECT_EQ(DayList.front(), "1");
    EXPECT_EQ(DayList[8], "9");
    EXPECT_EQ(DayList.back(), "31");
    // The years run from 1900 to 2050 inclusive, which is 151 entries, so index 100 is 2000.
    ASSERT_EQ(yearList().size(), 151u);
    EXPECT_EQ(yearList().front(), "1900");
    EXPECT_EQ(yearList()[100], "2000");
    EXPECT_EQ(yearList().back(), "2050");
}

TEST(Calendar, EveryMonthBoundaryOnBothSides) {
    // threshold is the first day of the later sign. Days 1 to threshold - 1 give earlier, and
    // threshold to 31 give later.
    struct Case {
        const char* month;
        int threshold;
        const char* later;
        const char* earlier;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        // Both edges of each side are checked: day 1, the day just before the threshold, the
        // threshold itself and day 31.
        EXPECT_EQ(signForBirthDate(c.month, "1"), c.earlier);
        EXPECT_EQ(signForBirthDate(c.month, std::to_string(c.threshold - 1)), c.earlier);
        EXPECT_EQ(signForBirthDate(c.month, std::to_string(c.threshold)), c.later);
        EXPECT_EQ(signForBirthDate(c.month, "31"), c.later);
    }
}

TEST(Calendar, ImpossibleDatesAreNotRejected) {
    // Only the threshold decides the sign, so a day past the month's end falls on the later side.
    // February 30 is at least 19, so it gives Pisces.
    EXPECT_EQ(signForBirthDate("February", "30"), "Pisces");
    EXPECT_EQ(signForBirthDate("February", "31"), "Pisces");
    EXPECT_EQ(signForBirthDate("April", "31"), "Taurus");
    EXPECT_EQ(signForBirthDate("June", "31"), "Cancer");
    EXPECT_EQ(signForBirthDate("September", "31"), "Libra");
    EXPECT_EQ(signForBirthDate("November", "31"), "Sagittarius");
}

TEST(Calendar, MonthTextsThatMatchNoMonthGiveNoSign) {
    // The match is exact and case-sensitive, and spaces are not trimmed. Each of these texts, the
    // empty one included, gives an empty sign.
    for (const char* month : {"", "january", "JANUARY", "Jan", " January", "January "})
        EXPECT_EQ(signForBirthDate(month, "5"), "") << '"' << month << '"';
}
