#pragma once

#include "engine/Reading.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quenlow {

// A saved reading (.qnl) holds eight lines, each ended by CR LF: the user's name, birth month,
// birth day and birth year, then the companion's. A line is its value's Windows-1252 bytes, each
// shifted, when the code page and the shift hold the whole value; otherwise it is marked: these
// three bytes, then the value's code points, each shifted, as UTF-8. docs/saved-reading-format.md
// shows both kinds.
inline constexpr std::size_t SavedLineCount = 8;
inline constexpr std::string_view MarkedLineStart = "\xEF\xBB\xBF";

// The most bytes of one line that are kept; the rest of a longer line is skipped.
inline constexpr std::size_t MaxSavedLineBytes = 64 * 1024;

// The size of the chunks a byte source is asked for.
inline constexpr std::size_t SavedReadChunkBytes = 64 * 1024;

// The eight entries of a saved reading, decoded to UTF-8, in file order.
using SavedEntries = std::array<std::string, SavedLineCount>;

// The bytes of one value's line, without its line end: the shifted Windows-1252 form whenever
// fitsShiftedCodePage holds for the value and those bytes do not begin like a marked line, else
// the marked form. U+0007 and U+000A, which the shift would turn into a line end, are left out,
// and so is anything encodeUnicodeShift drops.
std::string encodeSavedLine(std::string_view value);
// The value, as UTF-8, of one line's bytes without its line end.
std::string decodeSavedLine(std::string_view line);

// The exact bytes of the saved reading file for a reading.
std::string encodeSavedReading(const Reading& reading);
// Whether the reader keeps every line of a saved reading's bytes whole: none is longer than
// MaxSavedLineBytes. A marked line can pass it where the same value in Windows-1252 would not.
bool readsBackWhole(std::string_view saved);

// Splits bytes, fed in chunks of any size, into the first eight lines. A line ends at CR LF, a
// lone LF or a lone CR. At most MaxSavedLineBytes of a line are held.
class SavedReadingParser {
public:
    // Takes the next chunk; returns false once the eighth line is complete, after which
    // further chunks are ignored and need not be read.
    bool feed(std::string_view chunk);
    bool done() const { return m_line == SavedLineCount; }
    // The decoded entries; a line the input never reached is "".
    SavedEntries finish() const;

private:
    SavedEntries m_lines;
    std::size_t m_line = 0;
    bool m_afterCr = false;
};

// Reads a saved reading from a byte source: read fills up to size bytes of buffer and returns
// how many it gave, 0 at the end. Reading stops after the eighth line.
SavedEntries
parseSavedReading(const std::function<std::size_t(char* buffer, std::size_t size)>& read);
SavedEntries parseSavedReading(std::string_view bytes);

} // namespace quenlow
