/*
 * Builds a two-person reading. requestReading refuses when a name is empty. Otherwise it copies
 * the previous reading, derives both signs from the birth dates, and fills each sign's profile and
 * the pair text from the tables.
 */
#include "engine/Reading.h"

#include "engine/Calendar.h"
#include "engine/Translatable.h"

namespace quenlow {

ReadingOutcome requestReading(const PersonEntry& person1, const PersonEntry& person2,
                              const Reading& previous) {
    // This check runs before person 2's, so when both names are empty the refusal names the user.
    if (person1.name.empty())
        return Refusal{Person::User};
    if (person2.name.empty())
        return Refusal{Person::Companion};
    Reading reading = previous;
    reading.person1 = person1;
    reading.person2 = person2;
    reading.sign1 = signForBirthDate(person1.month, person1.day);
    reading.sign2 = signForBirthDate(person2.month, person2.day);
    applySignProfile(reading, 1, reading.sign1);
    applySignProfile(reading, 2, reading.sign2);
    applyPairReading(reading, reading.sign1, reading.sign2);
    return reading;
}

bool applySignProfile(Reading& reading, int person, std::string_view sign) {
    const auto row = findSignRow(sign);
    if (!row || (person != 1 && person != 2))
        return false;
    (person == 1 ? reading.profile1 : reading.profile2) = SignTable[*row];
    return true;
}

bool applyPairReading(Reading& reading, std::string_view sign1, std::string_view sign2) {
    const auto row = findPairRow(sign1, sign2);
    if (!row)
        return false;
    // The title keeps the callers' order, with person 1's sign first, even when the table row
    // names the pair the other way round.
    reading.pair.Title = fillIn(PairTitlePattern, {sign1, sign2});
    reading.pair.Text = PairTable[*row].Text;
    return true;
}

} // namespace quenlow
