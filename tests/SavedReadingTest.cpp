/*
 * Tests the saved-reading format and file layer. Each of the eight lines, the two people's name,
 * month, day and year, is written as Windows-1252 with each byte raised by 3. A line that this
 * cannot hold is written instead as a marked line that starts with MarkedLineStart and holds code
 * points moved up by 3. The parser splits lines at CR, LF or CR LF, keeps at most
 * MaxSavedLineBytes of each line, and stops once eight lines are read. It is checked both with
 * whole input and with a byte source that hands out a few bytes per call. The file tests check
 * that a write replaces the file whole or leaves the folder as it was, and that an unreadable path
 * gives eight empty entries.
 */
#include "storage/SavedReading.h"
#include "storage/SavedReadingFile.h"
#include "storage/Shift.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

// A file size limit, to make a write fail partway (POSIX).
#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
// Defined only where <sys/resource.h> exists. The last test, which caps the file size, is compiled
// only then.
#define QUENLOW_HAVE_FILE_SIZE_LIMIT 1
#endif

using namespace quenlow;

namespace {

Reading MakeReading(PersonEntry person1, PersonEntry person2) {
    Reading reading;
    reading.person1 = std::move(person1);
    reading.person2 = std::move(person2);
    return reading;
}

// Person entries are {name, day, month, year}; the file holds name, month, day, year.
const Reading AnnAndZoe =
    MakeReading({"Ann", "1", "August", "1990"}, {"Zoë", "2", "April", "1985"});
// The parser's expected output for AnnAndZoe. Month and day trade places against the order of
// PersonEntry.
const SavedEntries AnnAndZoeEntries = {"Ann", "August", "1", "1990", "Zoë", "April", "2", "1985"};

// Builds raw bytes from integer codes. For example, Bytes({0xE9}) is the single byte 0xE9, which a
// string literal in this UTF-8 source could not state as plainly.
std::string Bytes(std::initializer_list<int> codes) {
    std::string out;
    for (const int c : codes)
        out.push_back(static_cast<char>(c));
    return out;
}

// Bytes written as hex pairs, blanks between them allowed: "EF BB BF 44".
std::string Hex(std::string_view hex) {
    // Blanks are removed before pairing, so "EF BB" and "EFBB" give the same two bytes. The loop
    // bound i + 1 < size drops a single odd digit left at the end.
    std::string digits(hex);
    std::erase(digits, ' ');
    std::string out;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// Lays a Reading out in file order (name, month, day, year per person), the form parseSavedReading
// returns.
SavedEntries EntriesOf(const Reading& r) {
    return {r.person1.name, r.person1.month, r.person1.day, r.person1.year,
            r.person2.name, r.person2.month, r.person2.day, r.person2.year};
}

// The reverse of EntriesOf. e[1] is the month and e[2] the day, so they swap places when building
// PersonEntry. It indexes up to e[7], so it needs all eight entries.
Reading ReadingOf(const SavedEntries& e) {
    return MakeReading({e[0], e[2], e[1], e[3]}, {e[4], e[6], e[5], e[7]});
}

// Both ends are included: Range(0, 252) has 253 bytes.
std::string Range(int first, int last) {
    std::string out;
    for (int c = first; c <= last; ++c)
        out.push_back(static_cast<char>(c));
    return out;
}

// A byte source that hands out at most `step` bytes per call.
SavedEntries ParseInSteps(std::string_view bytes, std::size_t step) {
    // A read callback that copies the smallest of step, the buffer size and what remains, then
    // drops those bytes from the view. It returns 0 once the input is used up. Small steps split
    // CR LF pairs, the mark and multi-byte characters across calls, and the result must still
    // equal a one-call parse.
    return parseSavedReading([&bytes, step](char* buffer, std::size_t size) {
        const std::size_t n = std::min({step, size, bytes.size()});
        bytes.copy(buffer, n);
        bytes.remove_prefix(n);
        return n;
    });
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // "<unreadable>" differs from every content these tests write, so a failed open shows up in a
    // comparison rather than looking like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Listing(const QString& dir) {
    // Hidden and system entries are listed too, so a left-over temporary file from a save would
    // show.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

} // namespace

TEST(SavedReading, EncodesEightShiftedCodePageLines) {
    const std::string expected = "Dqq\r\n"
                                 "Dxjxvw\r\n"
                                 "4\r\n"
                                 "4<<3\r\n"
                                 "]r\xEE\r\n"
                                 "Dsulo\r\n"
                                 "5\r\n"
                                 "4<;8\r\n";
    // "Ann" becomes "Dqq": 'A' is 0x41 and 0x41 + 3 = 0x44, which is 'D', and 'n' 0x6E becomes
    // 0x71, 'q'. An empty reading still writes eight CR LF line ends.
    EXPECT_EQ(encodeSavedReading(AnnAndZoe), expected);
    EXPECT_EQ(encodeSavedReading(Reading{}), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

// These bytes are what the first release wrote for this reading; every reading that Windows-1252
// and the shift hold must still be written so.
TEST(SavedReading, WritesAWindows1252ReadingAsItAlwaysWas) {
    const Reading reading = MakeReading({"Chloé Ñúñez-Ørsted", "31", "December", "2050"},
                                        {"Zoë “Ÿ” && €‰ ü", "1", "January", "1900"});
    const std::string bytes = Hex("466B6F72EC23D4FDF4687D30DB7576776867 0D0A"
                                  "4768666870656875 0D0A"
                                  "3634 0D0A"
                                  "35333833 0D0A"
                                  "5D72EE2396A29723292923838C23FF 0D0A"
                                  "4D64717864757C 0D0A"
                                  "34 0D0A"
                                  "343C3333 0D0A");
    EXPECT_EQ(encodeSavedReading(reading), bytes);
    // Parsing the same bytes gives the reading back in file order.
    EXPECT_EQ(parseSavedReading(bytes), EntriesOf(reading));
}

TEST(SavedReading, KeepsNamesInAnyScriptThroughASaveAndOpen) {
    const std::vector<std::string> names = {
        "Дмитрий Ли",
        "Αλέξανδρος Παπαδόπουλος",
        "李小龍",
        "فاطمة الزهراء",
        "עדי כהן",
        "दीपिका",
        "김민준",
        "Nguyễn Thị Minh",
        "Łukasz Wąsowski",
        "Eyþór ÿý",
        "Þórný",
        "Ann 😀✈️🧳",
        "👨‍👩‍👧",
        "Li 李",
        "ì¸¼",
        "ì¸¼ Ann",
        "\uFEFFAnn",
        "\u0081\u009D", // Windows-1252's unassigned codes as characters
        "李}~\x7F",     // 1-byte characters that become 2 bytes when shifted
        "\uD7FC\uFFFC", // the last codes below the surrogates and below U+10000
        "\uFFFD\uE000", // U+FFFD becomes 4 bytes; U+E000 follows the surrogates
        "\U0010FFFC",   // the highest code that can move up by 3
    };
    // Only the name's line is marked; the other lines are written as before.
    const Reading nameless = MakeReading({"", "7", "March", "1971"}, {"Ann", "2", "April", "1985"});
    // An empty name line is just its CR LF, 2 bytes, so substr(2) leaves the seven other lines to
    // append after each encoded name.
    const std::string rest = encodeSavedReading(nameless).substr(2);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Reading reading = nameless;
        reading.person1.name = name;
        const std::string bytes = encodeSavedReading(reading);
        EXPECT_EQ(bytes, encodeSavedLine(name) + "\r\n" + rest);
        // Every name in the list needs the marked form, because of characters outside
        // Windows-1252, codes above 252, or bytes that would otherwise read as a mark.
        EXPECT_TRUE(bytes.starts_with(MarkedLineStart));
        const SavedEntries entries = parseSavedReading(bytes);
        EXPECT_EQ(entries, EntriesOf(reading));
        // Encoding the parsed entries again must give the same bytes, so saving an opened reading
        // changes nothing.
        EXPECT_EQ(encodeSavedReading(ReadingOf(entries)), bytes);
    }
}

TEST(SavedReading, MarksALineOnlyWhenWindows1252AndTheShiftCannotHoldIt) {
    struct Case {
        const char* name;
        std::string value;
        std::string line;
    };
    // ü is 0xFC and 0xFC + 3 = 0xFF, the last byte, so it stays unmarked, while ý at 0xFD would
    // need 0x100. "ì¸¼" fits the code page, but its bytes plus 3 equal MarkedLineStart, so it is
    // marked. A part of those bytes, or the same bytes later in the line, cannot be taken for a
    // mark and stays unmarked.
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"ASCII", "Ann", Hex("44 71 71")},
        {"ü, the highest code that fits", "ü", Hex("FF")},
        {"Windows-1252 only", "€Ÿ", Hex("83 A2")},
        {"ý", "ý", Hex("EF BB BF C4 80")},
        {"þ", "þ", Hex("EF BB BF C4 81")},
        {"ÿ", "ÿ", Hex("EF BB BF C4 82")},
        {"unassigned code", "\xC2\x81", Hex("EF BB BF C2 84")},
        {"Latin with one Chinese character", "Li 李", Hex("EF BB BF 4F 6C 23 E6 9D 91")},
        {"shifted bytes would begin like a marked line", "ì¸¼", Hex("EF BB BF C3 AF C2 BB C2 BF")},
        {"the same, longer", "ì¸¼A", Hex("EF BB BF C3 AF C2 BB C2 BF 44")},
        {"two of its three bytes", "ì¸", Hex("EF BB")},
        {"the three bytes later in the line", "Aì¸¼", Hex("44 EF BB BF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeSavedLine(c.value), c.line);
        EXPECT_EQ(decodeSavedLine(c.line), c.value);
    }
}

// What a line cannot hold is left out on writing; the rest of the value is kept.
TEST(SavedReading, LeavesOutWhatALineCannotHold) {
    struct Case {
        const char* name;
        std::string value;
        std::string line;
        std::string readBack;
    };
    const std::vector<Case> cases = {
        {"bell and line feed would end the line", "A\aB\nC", Hex("44 45 46"), "ABC"},
        {"the same in a marked line", "\a李\n", Hex("EF BB BF E6 9D 91"), "李"},
        {"U+D7FD to U+D7FF would become surrogates", "\uD7FDA\uD7FF", Hex("EF BB BF 44"), "A"},
        {"U+10FFFD to U+10FFFF would pass U+10FFFF", "\U0010FFFDA\U0010FFFF", Hex("EF BB BF 44"),
         "A"},
        {"malformed byte", "A\xFFZ", Hex("EF BB BF 44 5D"), "AZ"},
        {"character cut short", "A\xE6\x9D", Hex("EF BB BF 44"), "A"},
        {"overlong", "A\xC1\x81", Hex("EF BB BF 44"), "A"},
        {"encoded surrogate", "A\xED\xA0\x80", Hex("EF BB BF 44"), "A"},
        {"beyond U+10FFFF", "A\xF4\x90\x80\x80", Hex("EF BB BF 44"), "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeSavedLine(c.value), c.line);
        EXPECT_EQ(decodeSavedLine(c.line), c.readBack);
    }
}

TEST(Shift, RoundTripsCodesUpTo252AndDropsThoseThatLeaveTheRange) {
    const std::string low = Range(0, 252);
    const std::string shifted = Range(3, 255);
    // Bytes 253 to 255 would pass 255 after adding 3, so encodeShift drops them. No shifted byte
    // can be 0 to 2, so decodeShift drops those. For example, 'a', 253, 'b', 254, 255 gives "de".
    EXPECT_EQ(encodeShift(low), shifted);
    EXPECT_EQ(decodeShift(shifted), low);
    EXPECT_EQ(encodeShift(Range(0, 255)), shifted);
    EXPECT_EQ(decodeShift(Range(0, 255)), low);
    EXPECT_EQ(encodeShift(Bytes({'a', 253, 'b', 254, 255})), "de");
    EXPECT_EQ(decodeShift(Bytes({0, 'd', 1, 2, 'e'})), "ab");
}

TEST(Shift, ConvertsBetweenUtf8AndWindows1252) {
    struct Case {
        std::string utf8;
        std::string codePage;
    };
    const std::vector<Case> both = {
        {"Ann", "Ann"},
        {"é", Bytes({0xE9})},
        {"€", Bytes({0x80})},
        {"Ÿ", Bytes({0x9F})},
        {"ÿ", Bytes({0xFF})},
        {"\xC2\xA0", Bytes({0xA0})},
        {"Zoë – ‰", Bytes({'Z', 'o', 0xEB, ' ', 0x96, ' ', 0x89})},
    };
    for (const Case& c : both) {
        EXPECT_EQ(toCodePage(c.utf8), c.codePage) << c.utf8;
        EXPECT_EQ(fromCodePage(c.codePage), c.utf8) << c.utf8;
    }
    // A character with no Windows-1252 code becomes "?", and so does a malformed byte. U+0081 also
    // becomes "?", even though fromCodePage maps the byte 0x81 to U+0081, so unassigned codes do
    // not make the round trip.
    const std::vector<Case> lossy = {{"中", "?"}, {"a😀b", "a?b"}, {"\xC2\x81", "?"}, {"\xFF", "?"}};
    for (const Case& c : lossy)
        EXPECT_EQ(toCodePage(c.utf8), c.codePage) << c.utf8;
    // Codes the code page leaves unassigned pass through as the same code point.
    EXPECT_EQ(fromCodePage(Bytes({0x81, 0x9D})), "\xC2\x81\xC2\x9D");
}

TEST(SavedReadingParser, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        SavedEntries expected;
    };
    // SavedEntries{} is eight empty entries, as the unreadable-file test below shows. In "no break
    // after the eighth", '1' - 3 gives '.'. Eight lone CRs fill all eight lines with empty text,
    // so the text after them is never read. CR LF counts as one line end, while CR CR and LF CR
    // count as two.
    const std::vector<Case> cases = {
        {"eight CR LF lines", encodeSavedReading(AnnAndZoe), AnnAndZoeEntries},
        {"empty input", "", {}},
        {"fewer than eight", "Dqq\r\nDxjxvw", {"Ann", "August"}},
        {"ninth line ignored", encodeSavedReading(AnnAndZoe) + "Ere\r\nEre", AnnAndZoeEntries},
        {"no break after the eighth",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8",
         {".", "/", "0", "1", "2", "3", "4", "5"}},
        {"lone LF", "Dqq\nEre\n", {"Ann", "Bob"}},
        {"lone CR", "Dqq\rEre\r", {"Ann", "Bob"}},
        {"mixed", "D\rE\nF\r\nG", {"A", "B", "C", "D"}},
        {"CR CR is two ends", "Dqq\r\rEre", {"Ann", "", "Bob"}},
        {"LF CR is two ends", "Dqq\n\rEre", {"Ann", "", "Bob"}},
        {"CR LF LF", "Dqq\r\n\nEre", {"Ann", "", "Bob"}},
        {"empty lines", "\r\n\r\nDqq", {"", "", "Ann"}},
        {"eight lone CRs then text", "\r\r\r\r\r\r\r\rEre", {}},
        {"shifted code page", Bytes({']', 'r', 0xEE, 0x83}), {"Zoë€"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseSavedReading(c.bytes), c.expected);
        // Steps of 1 and 3 put a CR at the end of one chunk and its LF at the start of the next,
        // which must still count as one line end.
        EXPECT_EQ(ParseInSteps(c.bytes, 1), c.expected);
        EXPECT_EQ(ParseInSteps(c.bytes, 3), c.expected);
    }
}

TEST(SavedReadingParser, ReadsMarkedLinesAndSkipsWhatCannotBeDecoded) {
    struct Case {
        const char* name;
        std::string bytes;
        SavedEntries expected;
    };
    // In marked lines each code point moves down by 3. U+FEFF becomes U+FEFC. Codes 0 to 2 are
    // dropped, and U+0003 becomes the NUL before the 'A'. U+E000 to U+E002 would land on
    // surrogates and are dropped, while U+E003 becomes U+E000. U+10FFFF becomes U+10FFFC. A
    // malformed or cut-short sequence is skipped without taking the line end with it.
    const std::vector<Case> cases = {
        {"marked, then Windows-1252", Hex("EF BB BF E6 9D 91 0D 0A 44 71 71"), {"李", "Ann"}},
        {"the mark alone", Hex("EF BB BF 0D 0A 44"), {"", "A"}},
        {"marked second line", Hex("44 0D 0A EF BB BF E6 9D 91"), {"A", "李"}},
        {"part of the mark is Windows-1252", Hex("EF BB 44"), {"ì¸A"}},
        {"the mark after the start is Windows-1252", Hex("44 EF BB BF"), {"Aì¸¼"}},
        {"mark twice: the second is U+FEFF", Hex("EF BB BF EF BB BF"), {"\uFEFC"}},
        {"malformed bytes", Hex("EF BB BF 44 FF 80 C0 84 F8 88 80 80 80 45"), {"AB"}},
        {"cut short at the line end", Hex("EF BB BF 44 E6 9D 0D 0A 45"), {"A", "B"}},
        {"cut short inside", Hex("EF BB BF E6 9D 44"), {"A"}},
        {"cut short at the end of the file", Hex("EF BB BF 44 F0 9F 98"), {"A"}},
        {"encoded surrogate", Hex("EF BB BF ED A0 80 44"), {"A"}},
        {"beyond U+10FFFF", Hex("EF BB BF F4 90 80 80 44"), {"A"}},
        {"overlong", Hex("EF BB BF E0 81 84 44"), {"A"}},
        {"below U+0003", Hex("EF BB BF 00 01 02 03 44"), {std::string("\0A", 2)}},
        {"U+E000 to U+E002 would become surrogates",
         Hex("EF BB BF EE 80 80 EE 80 82 EE 80 83"),
         {"\uE000"}},
        {"U+10FFFF", Hex("EF BB BF F4 8F BF BF"), {"\U0010FFFC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseSavedReading(c.bytes), c.expected);
        EXPECT_EQ(ParseInSteps(c.bytes, 1), c.expected);
        EXPECT_EQ(ParseInSteps(c.bytes, 2), c.expected);
    }
}

TEST(SavedReadingParser, KeepsAtMost64KiBOfALineAndSkipsTheRest) {
    // MaxSavedLineBytes bytes of 'D' decode to as many 'A's. Bytes past the cap are skipped up to
    // the line end, which still separates the next line.
    const std::string full(MaxSavedLineBytes, 'D');
    const std::string fullDecoded(MaxSavedLineBytes, 'A');
    struct Case {
        const char* name;
        std::string bytes;
        SavedEntries expected;
    };
    // In a marked line the mark counts toward the cap, hence substr(3). In the last row the text
    // reaches one byte under the cap, and the three-byte character that would cross it is dropped
    // whole.
    const std::vector<Case> cases = {
        {"exactly 64 KiB", full + "\r\nEre", {fullDecoded, "Bob"}},
        {"one byte over", full + "F\r\nEre", {fullDecoded, "Bob"}},
        {"far over, lone CR", full + std::string(300000, 'F') + "\rEre", {fullDecoded, "Bob"}},
        {"two long lines", full + "F\n" + full + "G\nEre", {fullDecoded, fullDecoded, "Bob"}},
        {"marked, exactly 64 KiB",
         std::string(MarkedLineStart) + full.substr(3) + "\nEre",
         {fullDecoded.substr(3), "Bob"}},
        {"marked, cut inside a character",
         std::string(MarkedLineStart) + full.substr(4) + "\xE6\x9D\x91\nEre",
         {fullDecoded.substr(4), "Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseSavedReading(c.bytes), c.expected);
        EXPECT_EQ(ParseInSteps(c.bytes, SavedReadChunkBytes), c.expected);
        // SavedReadChunkBytes hands out chunks of that size. 7001 does not divide the line length,
        // so the cap falls inside a chunk.
        EXPECT_EQ(ParseInSteps(c.bytes, 7001), c.expected);
    }
}

TEST(SavedReadingParser, StopsAskingForBytesAfterTheEighthLine) {
    int calls = 0;
    const SavedEntries entries = parseSavedReading([&calls](char* buffer, std::size_t size) {
        ++calls;
        if (calls > 8) {
            ADD_FAILURE() << "read past the eighth line";
            return std::size_t{0};
        }
        // Each call hands out exactly one line. The call number passes through the shift, so "1"
        // reads back as "." and "8" as "5", which gives "Ann." and "Ann5".
        const std::string line = "Dqq" + std::to_string(calls) + "\r\n";
        EXPECT_GE(size, line.size());
        line.copy(buffer, line.size());
        return line.size();
    });
    // Exactly eight calls: the parser must not ask again once the eighth line has ended.
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(entries[0], "Ann.");
    EXPECT_EQ(entries[7], "Ann5");
}

class SavedReadingFile : public ::testing::Test {
protected:
    // Every test gets its own temporary folder. ASSERT stops the test when the folder could not be
    // made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(SavedReadingFile, WritesAndReadsBackAReading) {
    struct Case {
        const char* name;
        Reading reading;
        SavedEntries expected;
    };
    const std::vector<Case> cases = {
        {"code page text", AnnAndZoe, AnnAndZoeEntries},
        {"empty", Reading{}, {}},
        {"spaces and signs",
         MakeReading({" Ann  Lee ", "31", "December", "2050"}, {"Bob && Co €", "", "", ""}),
         {" Ann  Lee ", "December", "31", "2050", "Bob && Co €"}},
        {"outside the code page",
         MakeReading({"李 Li", "1", "May", "1900"}, {"ÿ", "", "", ""}),
         {"李 Li", "May", "1", "1900", "ÿ"}},
    };
    const QString path = Path("reading.qnl");
    // The 5000 bytes are longer than any case's encoding, so each write must replace the whole
    // file rather than overwrite only its start.
    ASSERT_TRUE(WriteFile(path, QByteArray(5000, 'x')));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeSavedReading(path, c.reading));
        EXPECT_EQ(ReadAll(path).toStdString(), encodeSavedReading(c.reading));
        EXPECT_EQ(readSavedReading(path), c.expected);
    }
    // Only the target file is left in the folder after all the writes.
    EXPECT_EQ(Listing(dir.path()), QStringList{"reading.qnl"});
}

// 21,844 Chinese characters make a marked line of 65,535 bytes; one more would pass the 64 KiB
// that the reader keeps of a line.
TEST_F(SavedReadingFile, SavesOnlyWhatReadsBackWhole) {
    std::string longest;
    for (int i = 0; i < 21844; ++i)
        longest += "李";
    const QString path = Path("reading.qnl");
    ASSERT_TRUE(writeSavedReading(path, AnnAndZoe));

    // 3 bytes of mark plus 21,845 characters of 3 bytes each is 65,538 bytes, past the 65,536-byte
    // cap.
    const Reading tooLong = MakeReading({longest + "李", "1", "May", "1990"}, {"B", "", "", ""});
    EXPECT_FALSE(readsBackWhole(encodeSavedReading(tooLong)));
    EXPECT_FALSE(writeSavedReading(path, tooLong));
    // The refused write keeps the previous reading whole.
    EXPECT_EQ(readSavedReading(path), AnnAndZoeEntries);
    EXPECT_EQ(Listing(dir.path()), QStringList{"reading.qnl"});

    const Reading longestSaved = MakeReading({"B", "", "", ""}, {longest, "1", "May", "1990"});
    ASSERT_TRUE(writeSavedReading(path, longestSaved));
    // 3 bytes of mark and 21,844 × 3 = 65,532 bytes of characters, then 16 bytes for eight CR LF
    // pairs, then "B", "May", "1" and "1990" at 1, 3, 1 and 4 bytes.
    EXPECT_EQ(ReadAll(path).size(), 3 + 65532 + 8 * 2 + 1 + 3 + 1 + 4);
    EXPECT_EQ(readSavedReading(path), EntriesOf(longestSaved));
}

TEST_F(SavedReadingFile, ReadsAHugeFileWithoutLineBreaksInBoundedMemory) {
    const QString path = Path("huge.qnl");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, 'D');
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(file.write(block), block.size());
        ASSERT_EQ(file.write("\r\nEre\r\n"), 7);
    }
    const SavedEntries expected = {std::string(MaxSavedLineBytes, 'A'), "Bob"};
    // The reader must skip the 100 MiB first line after keeping its first MaxSavedLineBytes bytes,
    // and still reach "Bob".
    EXPECT_EQ(readSavedReading(path), expected);
}

TEST_F(SavedReadingFile, ReadsABinaryFileLineByLine) {
    const QString path = Path("binary.qnl");
    ASSERT_TRUE(WriteFile(path, QByteArray::fromStdString(Range(0, 255))));
    const SavedEntries entries = readSavedReading(path);
    // Lines end at 0x0A and 0x0D; the shift drops 0..2 and the rest is Windows-1252.
    EXPECT_EQ(entries[0], Range(0, 6));
    // Bytes 0x0B and 0x0C lie between the two line ends and come back as 8 and 9.
    EXPECT_EQ(entries[1], Range(8, 9));
    EXPECT_TRUE(entries[2].starts_with(Range(0x0B, 0x7F) + "€")) << entries[2];
    EXPECT_TRUE(entries[2].ends_with("ûü")) << entries[2];
    // 0x0E to 0xFF come back as 0x0B to 0xFC, read as Windows-1252.
    EXPECT_EQ(entries[2], fromCodePage(Range(0x0B, 0xFC)));
    for (std::size_t k = 3; k < SavedLineCount; ++k)
        EXPECT_EQ(entries[k], "");
}

TEST_F(SavedReadingFile, AnUnreadableFileGivesEightEmptyEntries) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.qnl"));
    ASSERT_TRUE(WriteFile(Path("plain"), "Dqq\r\n"));
    for (const QString& path :
         {Path("missing.qnl"), Path("folder.qnl"), Path("plain/x.qnl"), QString()}) {
        EXPECT_EQ(readSavedReading(path), SavedEntries{}) << path.toStdString();
    }
}

TEST_F(SavedReadingFile, AFailedSaveLeavesTheFolderAsItWas) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.qnl"));
    ASSERT_TRUE(WriteFile(Path("plain"), "previous"));
    const QStringList before = Listing(dir.path());
    for (const QString& path :
         {Path("missing/x.qnl"), Path("plain/x.qnl"), Path("folder.qnl"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(writeSavedReading(path, AnnAndZoe));
        EXPECT_EQ(Listing(dir.path()), before);
        EXPECT_EQ(ReadAll(Path("plain")), "previous");
        EXPECT_TRUE(QFileInfo(Path("folder.qnl")).isDir());
    }
}

#ifdef QUENLOW_HAVE_FILE_SIZE_LIMIT
// A write that fails partway (here: the file size limit is reached) keeps the previous file.
TEST_F(SavedReadingFile, ASaveThatFailsMidwayKeepsThePreviousFileWhole) {
    const QString path = Path("reading.qnl");
    ASSERT_TRUE(writeSavedReading(path, AnnAndZoe));
    const QByteArray previous = ReadAll(path);
    // About 60,000 bytes, far past the 4096-byte limit set below.
    const Reading large =
        MakeReading({std::string(60000, 'n'), "1", "May", "1990"}, {"B", "", "", ""});

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the file size limit raises SIGXFSZ, which by default ends the process. Ignoring it
    // makes the write return an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = writeSavedReading(path, large);
    // The limit and the handler are restored before the checks, so later file reads and test
    // output are not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The failed write leaves the earlier file byte for byte, with no other file beside it.
    EXPECT_EQ(ReadAll(path), previous);
    EXPECT_EQ(Listing(dir.path()), QStringList{"reading.qnl"});
    EXPECT_EQ(readSavedReading(path), AnnAndZoeEntries);
}
#endif
