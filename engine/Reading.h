#pragma once

#include "engine/PairTable.h"
#include "engine/SignTable.h"

#include <string>
#include <string_view>
#include <variant>

namespace quenlow {

// One person's entries, as text exactly as the input window shows them.
struct PersonEntry {
    std::string name;
    std::string day;
    std::string month;
    std::string year;

    bool operator==(const PersonEntry&) const = default;
};

struct Reading {
    PersonEntry person1; // the user
    PersonEntry person2; // the travel companion
    std::string sign1;
    std::string sign2;
    SignProfile profile1;
    SignProfile profile2;
    PairReading pair;

    bool operator==(const Reading&) const = default;
};

// Whose name box a refusal sends the user back to.
enum class Person { User, Companion };

// A request that cannot give a reading: whose name is missing (the user's is asked for first).
struct Refusal {
    Person missingName;

    bool operator==(const Refusal&) const = default;
};

using ReadingOutcome = std::variant<Reading, Refusal>;

// The reading of two persons' entries, or a refusal when a name is empty. The reading starts
// from the previous one: a sign or pair that matches no table row keeps the previous value.
ReadingOutcome requestReading(const PersonEntry& person1, const PersonEntry& person2,
                              const Reading& previous = {});

// Copies the named sign's row into the reading for person 1 or 2; false, and nothing changed,
// when the name matches no row.
bool applySignProfile(Reading& reading, int person, std::string_view sign);

// Records the pair of person 1's and person 2's signs in the reading; false, and nothing
// changed, when the pair matches no row.
bool applyPairReading(Reading& reading, std::string_view sign1, std::string_view sign2);

} // namespace quenlow
