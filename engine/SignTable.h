#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quenlow {

// One sign's record. All values are constant text; a literal ampersand is stored doubled
// ("8 && 9"), and line breaks are CR LF.
struct SignProfile {
    std::string_view SignName;
    std::string_view Element;
    std::string_view RulingPlanet;
    std::string_view PositiveTraits;
    std::string_view NegativeTraits;
    std::string_view LuckyNumber;
    std::string_view LuckyColor;
    std::string_view LuckyDay;
    std::string_view Compatibility;
    std::string_view FamousPersons;
    std::string_view BirthStone;
    std::string_view Quality;
    std::string_view KindOfTravel;
    std::string_view TravelProfile;

    bool operator==(const SignProfile&) const = default;
};

// The twelve profiles, row r belonging to SignNames[r].
extern const std::array<SignProfile, 12> SignTable;

// The row whose SignName equals the name exactly, or none.
std::optional<int> findSignRow(std::string_view name);

// The picture of row r in the sign picture list, numbered from 1.
constexpr int pictureNumber(int row) {
    return row + 1;
}

} // namespace quenlow
