// Any bytes as a saved reading file. The reader gives eight entries of valid UTF-8, each from at
// most 64 KiB of a line; it gives the same entries whatever chunks the bytes arrive in, the same
// as a plain split of the whole input into lines, and a reading saved from those entries reads
// back as the same entries. Any bytes as a value: its line holds no line end, the value read
// back is UTF-8 and a second save keeps it, and valid UTF-8 comes back whole.
#include "fuzz/FuzzCheck.h"
#include "storage/SavedReading.h"
#include "storage/Shift.h"

#include <algorithm>
#include <cstdint>

using namespace quenlow;
using quenlow::fuzz::CodePoints;
using quenlow::fuzz::IsValidUtf8;

namespace {

// The file's lines the simplest way: split at CR LF, lone CR or lone LF; keep eight.
SavedEntries SplitLines(std::string_view bytes) {
    SavedEntries lines;
    std::size_t i = 0;
    for (std::size_t line = 0; line < SavedLineCount && i < bytes.size(); ++line) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", i), bytes.size());
        lines[line] = std::string(bytes.substr(i, std::min(end - i, MaxSavedLineBytes)));
        i = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    for (std::string& line : lines) {
        if (line.starts_with(MarkedLineStart))
            line = decodeUnicodeShift(line.substr(MarkedLineStart.size()));
        else
            line = fromCodePage(decodeShift(line));
    }
    return lines;
}

Reading ReadingOf(const SavedEntries& e) {
    Reading reading;
    reading.person1 = {.name = e[0], .day = e[2], .month = e[1], .year = e[3]};
    reading.person2 = {.name = e[4], .day = e[6], .month = e[5], .year = e[7]};
    return reading;
}

// Whether a save keeps every character: none would turn into a line end, pass U+10FFFF or land
// among the surrogates when shifted.
bool SavedWhole(const std::u32string& text) {
    return std::ranges::none_of(text, [](char32_t c) {
        return c == U'\a' || c == U'\n' || (c >= 0xD7FD && c <= 0xD7FF) || c >= 0x10FFFD;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SavedEntries entries = parseSavedReading(bytes);
    for (const std::string& entry : entries) {
        FUZZ_CHECK(entry.size() <= 3 * MaxSavedLineBytes);
        FUZZ_CHECK(IsValidUtf8(entry));
    }
    FUZZ_CHECK(entries == SplitLines(bytes));

    // The same bytes from a byte source, in chunks whose sizes the input itself chooses, so
    // that line ends fall across chunk borders.
    std::size_t offset = 0;
    std::size_t calls = 0;
    const SavedEntries chunked = parseSavedReading([&](char* buffer, std::size_t room) {
        FUZZ_CHECK(room > 0);
        if (offset >= size)
            return std::size_t{0};
        const std::size_t want = 1 + data[(calls++ * 7) % size] % 19;
        const std::size_t n = std::min({want, room, size - offset});
        std::copy_n(bytes.data() + offset, n, buffer);
        offset += n;
        return n;
    });
    FUZZ_CHECK(chunked == entries);

    // Saving what was read gives it back. A line is written as before exactly when the code
    // page and the shift hold its value and the bytes do not begin like a marked line.
    const std::string saved = encodeSavedReading(ReadingOf(entries));
    if (readsBackWhole(saved))
        FUZZ_CHECK(parseSavedReading(saved) == entries);
    for (const std::string& entry : entries) {
        const std::string line = encodeSavedLine(entry);
        const std::string legacy = encodeShift(toCodePage(entry));
        if (fitsShiftedCodePage(entry) && !legacy.starts_with(MarkedLineStart))
            FUZZ_CHECK(line == legacy);
        else
            FUZZ_CHECK(line.starts_with(MarkedLineStart));
    }

    const std::string line = encodeSavedLine(bytes);
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    const std::string value = decodeSavedLine(line);
    FUZZ_CHECK(IsValidUtf8(value));
    FUZZ_CHECK(decodeSavedLine(encodeSavedLine(value)) == value);
    if (const auto points = CodePoints(bytes); points && SavedWhole(*points)) {
        FUZZ_CHECK(value == bytes);
        FUZZ_CHECK(encodeSavedLine(value) == line);
    }
    return 0;
}
