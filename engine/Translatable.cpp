/*
 * Returns the English source unchanged as the default translation, and fills %1 to %9 in a pattern
 * with values in one left-to-right pass.
 */
#include "engine/Translatable.h"

namespace quenlow {

std::string keepEnglish(std::string_view, std::string_view source) {
    return std::string(source);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t k = static_cast<std::size_t>(next - '1');
        // With values {"a","b"}, "%2" gives "b", while "%9" is copied as written because k is 8.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && k < values.size()) {
            out += values.begin()[k];
            // Skips the digit; inserted values are never rescanned, so a "%1" inside a value stays
            // literal.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace quenlow
