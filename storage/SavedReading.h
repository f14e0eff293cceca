#pragma once

#include "Reading.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quenlow {

// A saved reading (.qnl) holds eight lines, each ended by CR LF: the user's name, birth month,
// birth day and birth year, then the companion's, each shifted Windows-1252 text.
inline constexpr std::size_t SavedLineCount = 8;

// The most bytes of one line that are kept; the rest of a longer line is skipped.
inline constexpr std::size_t MaxSavedLineBytes = 64 * 1024;

// The size of the chunks a byte source is asked for.
inline constexpr std::size_t SavedReadChunkBytes = 64 * 1024;

// The eight entries of a saved reading, decoded to UTF-8, in file order.
using SavedEntries = std::array<std::string, SavedLineCount>;

// The exact bytes of the saved reading file for a reading.
std::string encodeSavedReading(const Reading& reading);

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
