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

// The same shift over UTF-8 text: each code point moves by ShiftOffset. A code point that would
// leave U+0000..U+10FFFF or land among the surrogates (U+D800..U+DFFF) is dropped, and so is
// every malformed sequence of bytes.
std::string encodeUnicodeShift(std::string_view utf8);
std::string decodeUnicodeShift(std::string_view utf8);

// Windows-1252 from and to UTF-8. A character the code page cannot hold, and a malformed sequence
// of bytes, becomes "?".
std::string toCodePage(std::string_view utf8);
std::string fromCodePage(std::string_view bytes);

// Whether UTF-8 text survives toCodePage and encodeShift whole: it is well-formed, Windows-1252
// holds each of its characters and each code stays within 255 after the shift.
bool fitsShiftedCodePage(std::string_view utf8);

} // namespace quenlow
