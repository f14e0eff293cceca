#pragma once

#include <string>
#include <string_view>

namespace quenlow {

// The fixed offset of the character shift.
inline constexpr int ShiftOffset = 3;

// The reversible per-character shift over single-byte (Windows-1252) text: each byte's code
// moves by ShiftOffset; a byte whose code would leave 0..255 is dropped.
std::string encodeShift(std::string_view bytes);
std::string decodeShift(std::string_view bytes);

// Windows-1252 from and to UTF-8. A character the code page cannot hold becomes "?".
std::string toCodePage(std::string_view utf8);
std::string fromCodePage(std::string_view bytes);

} // namespace quenlow
