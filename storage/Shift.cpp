/*
 * Provides the two shifts of saved lines and the Windows-1252 conversions beneath them.
 * encodeShift and decodeShift move raw bytes by ShiftOffset, while encodeUnicodeShift and
 * decodeUnicodeShift move code points through nextCodePoint and appendUtf8. toCodePage,
 * fromCodePage and fitsShiftedCodePage map between UTF-8 and Windows-1252, with HighControls for
 * codes 0x80 to 0x9F. All UTF-8 input is read by the same decoder: a malformed sequence is dropped
 * by the Unicode shift, becomes '?' in toCodePage and makes fitsShiftedCodePage false.
 */
#include "storage/Shift.h"

namespace quenlow {

std::string encodeShift(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) + ShiftOffset;
        // A byte whose shifted value would pass 255 is dropped, not wrapped; encodeSavedLine
        // checks fitsShiftedCodePage first, so no byte of a saved value is lost.
        if (code <= 255)
            out.push_back(static_cast<char>(code));
    }
    return out;
}

std::string decodeShift(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const int code = static_cast<unsigned char>(c) - ShiftOffset;
        // A byte below ShiftOffset cannot come from encodeShift and is dropped.
        if (code >= 0)
            out.push_back(static_cast<char>(code));
    }
    return out;
}

} // namespace quenlow

namespace quenlow {
namespace {

// Windows-1252 codes 0x80 to 0x9F; 0 marks the five codes the code page leaves unassigned.
constexpr char32_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t Malformed = 0xFFFFFFFF;
constexpr long LastCodePoint = 0x10FFFF;

// The Windows-1252 code of a character, or -1 when the code page has none.
int codePageCode(char32_t c) {
    // ASCII and 0xA0 to 0xFF share their values with Unicode, so the code point is the code; for
    // example, U+00E9 gives 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        // The index of a match is added to 0x80.
        if (HighControls[i] != 0 && HighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Decodes the well-formed UTF-8 sequence at text[i] and moves i past it. A malformed sequence
// (overlong, a surrogate, beyond U+10FFFF, cut short) gives Malformed, and i moves past its
// longest start that could still have been well-formed, at least one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    // Every caller loops while i < text.size(), so text[i] exists here.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, 0x80 to 0xBF are continuation bytes, and F5 and
    // above would pass U+10FFFF, so all of these fall to Malformed after one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
        // After E0, the first continuation byte is narrowed to reject overlong forms, and after ED
        // to reject surrogates; for example, ED A0 80 fails here.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
        // In the same way, F0 needs at least 0x90, so no four-byte form is overlong, and F4 at
        // most 0x8F, so nothing passes U+10FFFF.
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return Malformed;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return Malformed;
        const auto next = static_cast<unsigned char>(text[i]);
        // i is not advanced past a bad continuation byte, so that byte is read again as a possible
        // lead.
        if (next < low || next > high)
            return Malformed;
        c = (c << 6) | (next & 0x3F);
        ++i;
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string moveCodePoints(std::string_view utf8, int offset) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (c == Malformed)
            continue;
        const long moved = static_cast<long>(c) + offset;
        // A result outside the Unicode scalar values is dropped; with a negative offset, a code
        // point smaller than that offset vanishes.
        if (moved < 0 || moved > LastCodePoint || (moved >= 0xD800 && moved <= 0xDFFF))
            continue;
        appendUtf8(out, static_cast<char32_t>(moved));
    }
    return out;
}

} // namespace

std::string encodeUnicodeShift(std::string_view utf8) {
    return moveCodePoints(utf8, ShiftOffset);
}

std::string decodeUnicodeShift(std::string_view utf8) {
    return moveCodePoints(utf8, -ShiftOffset);
}

std::string toCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int code = codePageCode(nextCodePoint(utf8, i));
        // A character missing from the code page, or a malformed sequence, becomes '?', so each
        // decoded character gives exactly one byte.
        out.push_back(code < 0 ? '?' : static_cast<char>(code));
    }
    return out;
}

std::string fromCodePage(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto code = static_cast<unsigned char>(b);
        char32_t c = code;
        if (code >= 0x80 && code < 0xA0)
            c = HighControls[code - 0x80] ? HighControls[code - 0x80] : code;
        appendUtf8(out, c);
    }
    return out;
}

bool fitsShiftedCodePage(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const int code = codePageCode(nextCodePoint(utf8, i));
        // Rejects a character the code page lacks, or one whose shifted byte encodeShift would
        // drop; malformed input fails too, since codePageCode gives -1 for Malformed.
        if (code < 0 || code + ShiftOffset > 255)
            return false;
    }
    return true;
}

} // namespace quenlow
