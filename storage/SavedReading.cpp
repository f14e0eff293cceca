/*
 * Turns a Reading into the eight-line saved-reading bytes and back. Writing encodes each value
 * with encodeSavedLine. Reading runs the bytes through SavedReadingParser, which gathers at most
 * eight bounded lines across chunks, then decodes each with decodeSavedLine. readsBackWhole checks
 * that written bytes would come back uncut.
 */
#include "storage/SavedReading.h"

#include "storage/Shift.h"

#include <algorithm>
#include <vector>

namespace quenlow {

std::string encodeSavedLine(std::string_view value) {
    std::string kept(value);
    std::erase_if(kept, [](char c) { return c == '\a' || c == '\n'; });
    if (fitsShiftedCodePage(kept)) {
        std::string line = encodeShift(toCodePage(kept));
        // A shifted line that happened to begin with MarkedLineStart would be read back as a
        // marked line, so it takes the marked form instead.
        if (!line.starts_with(MarkedLineStart))
            return line;
    }
    // A value with any character outside Windows-1252, or one the shift cannot hold, always ends
    // here.
    return std::string(MarkedLineStart) + encodeUnicodeShift(kept);
}

std::string decodeSavedLine(std::string_view line) {
    if (line.starts_with(MarkedLineStart))
        return decodeUnicodeShift(line.substr(MarkedLineStart.size()));
    return fromCodePage(decodeShift(line));
}

std::string encodeSavedReading(const Reading& reading) {
    const std::string* const values[SavedLineCount] = {
        &reading.person1.name, &reading.person1.month, &reading.person1.day, &reading.person1.year,
        &reading.person2.name, &reading.person2.month, &reading.person2.day, &reading.person2.year};
    std::string out;
    for (const std::string* value : values)
        out += encodeSavedLine(*value) + "\r\n";
    return out;
}

bool readsBackWhole(std::string_view saved) {
    for (std::size_t start = 0; start < saved.size();) {
        // find_first_of gives npos after the last line end, which min turns into saved.size(), so
        // an unended last line is measured too. CR LF counts as a line end followed by an empty
        // line, which stays within the limit.
        const std::size_t end = std::min(saved.find_first_of("\r\n", start), saved.size());
        if (end - start > MaxSavedLineBytes)
            return false;
        start = end + 1;
    }
    return true;
}

bool SavedReadingParser::feed(std::string_view chunk) {
    std::size_t i = 0;
    while (!done() && i < chunk.size()) {
        // A CR ended the previous line, possibly in an earlier chunk; an LF right after it belongs
        // to the same line end and is not taken as an empty line.
        if (m_afterCr) {
            m_afterCr = false;
            if (chunk[i] == '\n') {
                ++i;
                continue;
            }
        }
        // The rest of the line within this chunk.
        const std::size_t end = std::min(chunk.find_first_of("\r\n", i), chunk.size());
        std::string& line = m_lines[m_line];
        // A line never grows past MaxSavedLineBytes, so room cannot underflow; once it is 0, the
        // rest of the line is dropped while the scan still finds its end.
        const std::size_t room = MaxSavedLineBytes - line.size();
        line.append(chunk.substr(i, std::min(end - i, room)));
        // With no line end in this chunk, the line stays open and the next feed continues it.
        if (end == chunk.size())
            break;
        m_afterCr = chunk[end] == '\r';
        i = end + 1;
        // Moves to the next line; the loop stops once the eighth is complete, leaving the rest of
        // the chunk unread.
        ++m_line;
    }
    return !done();
}

SavedEntries SavedReadingParser::finish() const {
    SavedEntries entries;
    for (std::size_t k = 0; k < SavedLineCount; ++k)
        entries[k] = decodeSavedLine(m_lines[k]);
    return entries;
}

SavedEntries
parseSavedReading(const std::function<std::size_t(char* buffer, std::size_t size)>& read) {
    SavedReadingParser parser;
    std::vector<char> buffer(SavedReadChunkBytes);
    while (!parser.done()) {
        // A source that reports more bytes than the buffer holds is clamped to the buffer size.
        const std::size_t got = std::min(read(buffer.data(), buffer.size()), buffer.size());
        if (got == 0)
            break;
        parser.feed(std::string_view(buffer.data(), got));
    }
    return parser.finish();
}

SavedEntries parseSavedReading(std::string_view bytes) {
    SavedReadingParser parser;
    // All the bytes are offered at once; whatever follows the eighth line is not examined.
    parser.feed(bytes);
    return parser.finish();
}

} // namespace quenlow
