/*
 * Tests the reading engine. requestReading takes two person entries and gives either a Reading
 * (the two signs, their profiles and the pair reading) or a Refusal naming the person whose name
 * is empty. A previous reading passed in is left as it was on refusal, and supplies the parts that
 * an entry with no sign cannot. The sign and pair tables are checked for row order, element and
 * quality cycles, compatibility and pair row numbers. applySignProfile and applyPairReading must
 * leave the reading untouched when a lookup misses.
 */
#include "engine/Reading.h"
#include "engine/Calendar.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace quenlow;
using namespace quenlow::rows;

namespace {

// The helper takes month before day, but PersonEntry is built as name, day, month, year, so the
// two orders differ; the year defaults to "1990".
PersonEntry entry(std::string name, std::string month, std::string day, std::string year = "1990") {
    return {std::move(name), std::move(day), std::move(month), std::move(year)};
}

// The reading of a request that must give one; an empty reading (and a failure) otherwise.
Reading readingOf(const ReadingOutcome& outcome) {
    // On a refusal it reports person 1 (user) or 2 (companion) and returns a default Reading, so
    // the test goes on and fails at its own checks.
    if (const auto* reading = std::get_if<Reading>(&outcome))
        return *reading;
    ADD_FAILURE() << "refused: the name of person "
                  << (std::get<Refusal>(outcome).missingName == Person::User ? 1 : 2);
    return {};
}

// The picture number that a profile's sign is shown with.
int pictureOf(const SignProfile& profile) {
    // A sign name with no table row, such as an empty one, gives 0; otherwise the picture is the
    // row plus one.
    const auto row = findSignRow(profile.SignName);
    return row ? pictureNumber(*row) : 0;
}

} // namespace

// Ann on 1 August is a Leo and Bob on 2 April an Aries. The pictures 5 and 1 are the rows 4 and 0
// plus one. The title follows person order, "Leo and Aries", while the text comes from the row
// named "Aries and Leo".
TEST(ReadingRequest, SuccessfulRequestGivesTheReading) {
    const Reading r =
        readingOf(requestReading(entry("Ann", "August", "1"), entry("Bob", "April", "2")));
    EXPECT_EQ(r.person1, entry("Ann", "August", "1"));
    EXPECT_EQ(r.person2, entry("Bob", "April", "2"));
    EXPECT_EQ(r.sign1, "Leo");
    EXPECT_EQ(r.sign2, "Aries");
    EXPECT_EQ(r.profile1.SignName, "Leo");
    EXPECT_EQ(pictureOf(r.profile1), 5);
    EXPECT_EQ(pictureOf(r.profile2), 1);
    EXPECT_EQ(r.profile1.LuckyNumber, "8 && 9");
    EXPECT_EQ(r.profile1.Compatibility, "Aries && Sagittarius");
    EXPECT_EQ(r.profile2.SignName, "Aries");
    EXPECT_EQ(r.pair.Title, "Leo and Aries");
    EXPECT_EQ(r.pair.Text, pairText("Aries and Leo"));
}

// The user's name is checked first, so two empty names refuse the user. Each case starts from a
// copy of the same earlier reading, and that copy must still equal it after the refusal.
TEST(ReadingRequest, EmptyNamesAreRefusedAndChangeNothing) {
    struct Case {
        const char* user;
        const char* companion;
        Person missingName;
    };
    const Case cases[] = {
        {"", "", Person::User},
        {"", "Bob", Person::User},
        {"Ann", "", Person::Companion},
    };
    const Reading before =
        readingOf(requestReading(entry("Old", "March", "5"), entry("Reading", "May", "9")));
    for (const Case& c : cases) {
        // Failures inside the loop are labelled "user/companion", so an empty name shows as
        // nothing before or after the slash.
        SCOPED_TRACE(std::string(c.user) + "/" + c.companion);
        Reading previous = before;
        const ReadingOutcome outcome =
            requestReading(entry(c.user, "July", "30"), entry(c.companion, "June", "1"), previous);
        const auto* refusal = std::get_if<Refusal>(&outcome);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->missingName, c.missingName);
        EXPECT_EQ(previous, before);
    }
}

// Only an empty name refuses, so a single space is kept. The sign goes by month and day alone: 31
// February falls in Pisces and 1 January in Capricorn, and the years 1900 and 2050 change nothing.
TEST(ReadingRequest, BlankNameImpossibleDateAndYearPlayNoPart) {
    const Reading r = readingOf(
        requestReading(entry(" ", "February", "31", "1900"), entry(" ", "January", "1", "2050")));
    EXPECT_EQ(r.person1.name, " ");
    EXPECT_EQ(r.pair.Title, "Pisces and Capricorn");
    EXPECT_EQ(r.pair.Text, pairText("Capricorn and Pisces"));
}

// 25 July and 20 August are both Leo, so both profiles are the same row and the pair is "Leo and
// Leo".
TEST(ReadingRequest, SameSignForBoth) {
    const Reading r =
        readingOf(requestReading(entry("A", "July", "25"), entry("A", "August", "20")));
    EXPECT_EQ(r.pair.Title, "Leo and Leo");
    EXPECT_EQ(r.profile1, r.profile2);
}

// Rows follow SignNames, and the picture is the row plus one. Elements repeat every four rows and
// qualities every three, so Leo (row 4) is Fire (4 % 4 = 0) and Fixed (4 % 3 = 1). The lookup
// matches exact spelling only.
TEST(SignTableTest, RowsAndLookup) {
    const std::string_view elements[] = {"Fire", "Earth", "Air", "Water"};
    const std::string_view qualities[] = {"Cardinal", "Fixed", "Mutable"};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(SignTable[r].SignName, SignNames[r]);
        EXPECT_EQ(findSignRow(SignNames[r]), r);
        EXPECT_EQ(pictureNumber(r), r + 1);
        EXPECT_EQ(SignTable[r].Element, elements[r % 4]);
        EXPECT_EQ(SignTable[r].Quality, qualities[r % 3]);
    }
    for (const char* name : {"", "leo", " Leo", "Leo ", "LEO"})
        EXPECT_FALSE(findSignRow(name)) << '"' << name << '"';
    EXPECT_EQ(profileOf("Sagittarius").KindOfTravel,
              "Mountain Adventure Trips\r\nDeep Sea Fishing\r\nCross Country Backpack Trips");
    EXPECT_EQ(profileOf("Pisces").LuckyColor, "Sea green");
    EXPECT_EQ(profileOf("Capricorn").LuckyNumber, "8 && 2");
}

// Compatibility holds two names split at " && ". Each must be another sign of the same element, so
// Leo (row 4) gives rows 0 and 8, Aries and Sagittarius.
TEST(SignTableTest, CompatibilityNamesTheOtherSignsOfTheElement) {
    for (int r = 0; r < 12; ++r) {
        const std::string_view compatibility = SignTable[r].Compatibility;
        const auto cut = compatibility.find(" && ");
        ASSERT_NE(cut, std::string_view::npos) << SignNames[r];
        for (std::string_view other :
             {compatibility.substr(0, cut), compatibility.substr(cut + 4)}) {
            const auto row = findSignRow(other);
            ASSERT_TRUE(row) << other;
            EXPECT_NE(*row, r);
            EXPECT_EQ(*row % 4, r % 4) << SignNames[r] << " / " << other;
        }
    }
}

// Valid persons are 1 and 2, so 0 and 3 miss, as do empty, lowercase or padded sign names. After
// every miss the reading still equals the one before.
TEST(ReadingRequest, LookupsThatMissChangeNothing) {
    const Reading before =
        readingOf(requestReading(entry("Ann", "August", "1"), entry("Bob", "April", "2")));
    Reading reading = before;
    for (const char* name : {"", "leo", " Leo"})
        EXPECT_FALSE(applySignProfile(reading, 1, name)) << '"' << name << '"';
    for (const int person : {0, 3})
        EXPECT_FALSE(applySignProfile(reading, person, "Virgo")) << person;
    EXPECT_FALSE(applyPairReading(reading, "", "Leo"));
    EXPECT_FALSE(applyPairReading(reading, "leo", "Aries"));
    EXPECT_EQ(reading, before);

    // A hit changes only that person's profile.
    EXPECT_TRUE(applySignProfile(reading, 2, "Virgo"));
    EXPECT_EQ(reading.profile2, profileOf("Virgo"));
    EXPECT_EQ(reading.profile1, before.profile1);

    // A month that names no month gives no sign: that person's profile and the pair stay as
    // the previous reading had them, the other person's follow the new entries.
    const Reading next =
        readingOf(requestReading(entry("Cy", "Smarch", "1"), entry("Di", "May", "1"), before));
    EXPECT_EQ(next.person1, entry("Cy", "Smarch", "1"));
    EXPECT_EQ(next.sign1, "");
    EXPECT_EQ(next.profile1, before.profile1);
    EXPECT_EQ(next.profile2.SignName, "Taurus");
    EXPECT_EQ(next.pair, before.pair);
}

// The table covers only i ≤ j, in order, so the row of sign i with itself is 12i − i(i−1)/2.
// Pisces (i = 11) gives 132 − 55 = 77, the last of 78 rows. Capricorn with Sagittarius is one row
// after Sagittarius with itself (96 − 28 = 68), giving 69.
TEST(PairTableTest, RowsAreNamedInOrderAndEveryOrderedPairFindsOneRow) {
    int row = 0;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(findPairRow(SignNames[i], SignNames[i]), 12 * i - i * (i - 1) / 2);
        for (int j = i; j < 12; ++j, ++row)
            EXPECT_EQ(PairTable[row].Name,
                      std::string(SignNames[i]) + " and " + std::string(SignNames[j]));
    }
    for (std::string_view a : SignNames) {
        for (std::string_view b : SignNames) {
            const auto found = findPairRow(a, b);
            ASSERT_TRUE(found);
            int matches = 0;
            for (const PairRow& r : PairTable) {
                // A pair may be written in either order, but exactly one row may name it, and
                // findPairRow must give the same row for both orders.
                matches += r.Name == std::string(a) + " and " + std::string(b) ||
                           r.Name == std::string(b) + " and " + std::string(a);
            }
            EXPECT_EQ(matches, 1);
            EXPECT_EQ(findPairRow(b, a), found);
        }
    }
    EXPECT_EQ(findPairRow("Capricorn", "Sagittarius"), 69);
    EXPECT_EQ(findPairRow("Aries", "Aries"), 0);
    EXPECT_EQ(findPairRow("Pisces", "Pisces"), 77);
}

// The title keeps the order of the arguments, but the text comes from the one table row. Aries and
// Leo in either order give the same text.
TEST(ReadingRequest, PairTitleFollowsPersonOrder) {
    Reading reading;
    ASSERT_TRUE(applyPairReading(reading, "Capricorn", "Sagittarius"));
    EXPECT_EQ(reading.pair.Title, "Capricorn and Sagittarius");
    EXPECT_EQ(reading.pair.Text, pairText("Sagittarius and Capricorn"));
    ASSERT_TRUE(applyPairReading(reading, "Aries", "Leo"));
    const std::string text = reading.pair.Text;
    ASSERT_TRUE(applyPairReading(reading, "Leo", "Aries"));
    EXPECT_EQ(reading.pair.Title, "Leo and Aries");
    EXPECT_EQ(reading.pair.Text, text);
}
