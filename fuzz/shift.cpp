// The character shift, its Unicode form and the code page conversion on any bytes: they never
// fail, the shifts undo themselves for everything they keep, and the code page conversion gives
// back every text the code page can hold.
#include "storage/Shift.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>

using namespace quenlow;
using quenlow::fuzz::CodePoints;
using quenlow::fuzz::IsValidUtf8;

namespace {

std::string Without(std::string_view bytes, bool (*dropped)(unsigned char)) {
    std::string kept;
    for (const char c : bytes) {
        if (!dropped(static_cast<unsigned char>(c)))
            kept.push_back(c);
    }
    return kept;
}

bool AboveShiftRange(unsigned char c) {
    return c > 255 - ShiftOffset;
}
bool BelowShiftRange(unsigned char c) {
    return c < ShiftOffset;
}

// The five Windows-1252 codes that stand for no character.
bool Unassigned(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// Each code point moved by offset; those that would leave U+0000..U+10FFFF or land among the
// surrogates are left out.
std::u32string Moved(const std::u32string& text, long offset) {
    std::u32string out;
    for (const char32_t c : text) {
        const long moved = static_cast<long>(c) + offset;
        if (moved >= 0 && moved <= 0x10FFFF && (moved < 0xD800 || moved > 0xDFFF))
            out.push_back(static_cast<char32_t>(moved));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // decode(encode(x)) == x for every byte that fits, and the others are dropped.
    const std::string encoded = encodeShift(bytes);
    FUZZ_CHECK(std::ranges::none_of(
        encoded, [](char c) { return BelowShiftRange(static_cast<unsigned char>(c)); }));
    FUZZ_CHECK(decodeShift(encoded) == Without(bytes, AboveShiftRange));
    const std::string decoded = decodeShift(bytes);
    FUZZ_CHECK(encodeShift(decoded) == Without(bytes, BelowShiftRange));

    // Code page bytes to UTF-8 and back: every assigned code comes back, the others as "?".
    const std::string text = fromCodePage(bytes);
    FUZZ_CHECK(IsValidUtf8(text));
    std::string expected(bytes);
    std::ranges::replace_if(
        expected, [](char c) { return Unassigned(static_cast<unsigned char>(c)); }, '?');
    FUZZ_CHECK(toCodePage(text) == expected);
    FUZZ_CHECK(fromCodePage(toCodePage(fromCodePage(expected))) == fromCodePage(expected));

    // The bytes as UTF-8 text (valid or not): one code page byte at most per input byte; valid
    // text that the code page can hold comes back unchanged.
    const std::string single = toCodePage(bytes);
    FUZZ_CHECK(single.size() <= bytes.size());
    if (IsValidUtf8(bytes) && single.find('?') == std::string::npos)
        FUZZ_CHECK(fromCodePage(single) == bytes);
    // The code page and the shift keep the text whole exactly when it fits.
    FUZZ_CHECK(fitsShiftedCodePage(bytes) ==
               (IsValidUtf8(bytes) && fromCodePage(decodeShift(encodeShift(single))) == bytes));

    // The Unicode shift gives UTF-8 whatever it is given, at most twice as long; on UTF-8 it
    // moves each code point that stays in range, so the other direction brings it back.
    const std::string up = encodeUnicodeShift(bytes);
    const std::string down = decodeUnicodeShift(bytes);
    FUZZ_CHECK(IsValidUtf8(up) && up.size() <= 2 * bytes.size());
    FUZZ_CHECK(IsValidUtf8(down) && down.size() <= bytes.size());
    if (const auto points = CodePoints(bytes)) {
        FUZZ_CHECK(CodePoints(up) == Moved(*points, ShiftOffset));
        FUZZ_CHECK(CodePoints(down) == Moved(*points, -ShiftOffset));
        FUZZ_CHECK(CodePoints(decodeUnicodeShift(up)) ==
                   Moved(Moved(*points, ShiftOffset), -ShiftOffset));
    }
    return 0;
}
