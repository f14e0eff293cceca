#pragma once

#include "engine/Translatable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quenlow {

struct PairRow {
    std::string_view Name; // earlier sign first: "Aries and Leo"
    std::string_view Text;
};

// The 78 unordered pairs, ordered by first sign, then second.
extern const std::array<PairRow, 78> PairTable;

// A pair's title: person 1's sign, then person 2's.
inline constexpr std::string_view PairTitlePattern =
    QUENLOW_TRANSLATE_NOOP("PairTable", "%1 and %2");

// The pair part of a reading: the title names person 1's sign first.
struct PairReading {
    std::string Title;
    std::string Text;

    bool operator==(const PairReading&) const = default;
};

// The first row named "sign1 and sign2" or "sign2 and sign1", or none.
std::optional<int> findPairRow(std::string_view sign1, std::string_view sign2);

// A reading's pair title in the user's language, its two signs translated; a title that names no
// two signs as it stands.
std::string translatedPairTitle(std::string_view title, const Translate& translate);

} // namespace quenlow
