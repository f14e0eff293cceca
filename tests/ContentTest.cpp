/*
 * Checks the prose in SignTable and PairTable against per-entry length figures and form rules.
 * CodePoints counts characters in UTF-8, so an accented letter counts once. ExpectProse holds each
 * text within 10% of its own figure and inside the range shared by its column. The last test
 * splits every text into sentences of lower-case words with Sentences and fails when a sentence of
 * eight or more words appears in two different texts.
 */
#include "engine/PairTable.h"
#include "engine/SignTable.h"
#include "tests/TableRows.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::rows;

namespace {

// figure is the text's expected length in characters; low and high bound every text of the same
// column.
struct Size {
    int figure, low, high;
};

// The code points of a UTF-8 text; an invalid or truncated sequence gives 0xFFFD.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
        // 11110xxx is 4. A continuation byte or 0xF8 and above gives 0, which is invalid.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        // 0x7F >> length keeps the lead's payload bits: 0x1F (five bits) for length 2, 0x0F for 3
        // and 0x07 for 4.
        char32_t point = length == 1 ? lead : length == 0 ? 0 : lead & (0x7F >> length);
        // A sequence cut off by the end of the text is invalid.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Each continuation byte must have the form 10xxxxxx.
            valid = (next >> 6) == 2;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : 0xFFFD);
        // After an invalid sequence only one byte is skipped. Each bad byte then gives its own
        // U+FFFD, and decoding picks up again at the next byte.
        i += valid ? length : 1;
    }
    return points;
}

// Checks a prose text's length in characters (within 10% of its figure and inside its range)
// and form: printable text (accented letters included), no doubled or outer spaces.
void ExpectProse(std::string_view text, Size size, bool lineBreaksAllowed,
                 const std::string& what) {
    SCOPED_TRACE(what);
    const std::vector<char32_t> points = CodePoints(text);
    const int length = static_cast<int>(points.size());
    EXPECT_GE(length, size.low);
    EXPECT_LE(length, size.high);
    // These two checks give the 10% band in integers. For a figure of 727, 10 * length must fall
    // between 6543 and 7997, so the length must be 655 to 799.
    EXPECT_GE(length * 10, size.figure * 9);
    EXPECT_LE(length * 10, size.figure * 11);
    // ASSERT stops the check here, so front() and back() are never called on an empty text.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(text.find("  "), std::string_view::npos);
    for (const char32_t c : points) {
        const bool lineBreak = c == '\r' || c == '\n';
        // Code points below 0x20, DEL and the C1 range 0x80..0x9F are excluded. U+FFFD is excluded
        // too, so malformed UTF-8 fails here.
        const bool printable = c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0) && c != 0xFFFD;
        EXPECT_TRUE(printable || (lineBreaksAllowed && lineBreak))
            << "character U+" << std::hex << static_cast<unsigned>(c);
    }
}

// The search moves on by one byte, so overlapping matches count: "aa" is found twice in "aaa".
int Count(std::string_view text, std::string_view part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The sentences of a text, as lower-case word lists.
std::vector<std::vector<std::string>> Sentences(std::string_view text) {
    // The list starts with one empty sentence, and each end mark opens a new one. A text ending in
    // "." therefore ends with an empty sentence, which the caller's length check skips.
    std::vector<std::vector<std::string>> result(1);
    std::string word;
    auto endWord = [&] {
        if (!word.empty())
            result.back().push_back(word);
        word.clear();
    };
    for (const char c : text) {
        // An apostrophe stays inside the word, so "don't" is one word. Every other character ends
        // the word.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        } else {
            endWord();
            // Semicolons and colons end a sentence as well as . ! and ?.
            if (c == '.' || c == '!' || c == '?' || c == ';' || c == ':')
                result.emplace_back();
        }
    }
    endWord();
    return result;
}

} // namespace

TEST(Content, SignProseHasItsSizeAndForm) {
    // These figures are indexed by table row. Each column's lowest and highest figure are also its
    // low and high bounds below.
    const int positive[] = {727, 755, 745, 866, 1000, 513, 717, 702, 874, 732, 754, 681};
    const int negative[] = {604, 405, 526, 572, 646, 331, 366, 506, 378, 549, 655, 415};
    const int travel[] = {516, 514, 643, 517, 568, 681, 827, 570, 759, 613, 623, 424};
    for (int r = 0; r < 12; ++r) {
        const SignProfile& p = SignTable[r];
        const std::string sign(p.SignName);
        ExpectProse(p.PositiveTraits, {positive[r], 513, 1000}, false, sign + " positive");
        ExpectProse(p.NegativeTraits, {negative[r], 331, 655}, false, sign + " negative");
        // Only row 4's travel profile may hold line breaks.
        ExpectProse(p.TravelProfile, {travel[r], 424, 827}, r == 4, sign + " travel");
        EXPECT_EQ(p.PositiveTraits.substr(0, 3), "You") << sign;
        EXPECT_EQ(p.NegativeTraits.find("&"), std::string_view::npos) << sign;
        EXPECT_EQ(p.PositiveTraits.find("&"), std::string_view::npos) << sign;
        EXPECT_EQ(p.TravelProfile.find("&"), std::string_view::npos) << sign;
    }
    // Leo's travel profile alone has two paragraphs with one empty line between them.
    const std::string_view leo = profileOf("Leo").TravelProfile;
    // gap is the byte offset of the empty line between the two paragraphs.
    const auto gap = leo.find("\r\n\r\n");
    ASSERT_NE(gap, std::string_view::npos);
    // Exactly two CRLFs means both belong to the gap, so neither paragraph has a line break of its
    // own.
    EXPECT_EQ(Count(leo, "\r\n"), 2);
    // These sizes are in bytes, not characters. The first paragraph is 343 ± 10% bytes. The second
    // starts after the gap's 4 bytes and is 221 ± 10% bytes.
    EXPECT_NEAR(static_cast<double>(gap), 343.0, 34.3);
    EXPECT_NEAR(static_cast<double>(leo.size() - gap - 4), 221.0, 22.1);
}

TEST(Content, KindsOfTravelAndFamousPersons) {
    const int famousCounts[] = {5, 5, 5, 5, 6, 5, 5, 5, 7, 7, 5, 5};
    for (int r = 0; r < 12; ++r) {
        const SignProfile& p = SignTable[r];
        SCOPED_TRACE(std::string(p.SignName));
        // Lines are separated by CRLF, so a text with no separator is one line. Rows 7, 8 and 9
        // hold three lines and all others two.
        const int lines = Count(p.KindOfTravel, "\r\n") + 1;
        EXPECT_EQ(lines, (r == 7 || r == 8 || r == 9) ? 3 : 2);
        // The text must not end in a line break, which would otherwise count as an extra line.
        EXPECT_NE(p.KindOfTravel.substr(p.KindOfTravel.size() - 1), "\n");
        // Names are separated by ", ", so the name count is the separator count plus one.
        EXPECT_EQ(Count(p.FamousPersons, ", ") + 1, famousCounts[r]);
        EXPECT_LE(p.FamousPersons.size(), 110u);
        EXPECT_NE(p.FamousPersons.back(), ',');
        EXPECT_NE(p.FamousPersons.back(), ' ');
    }
}

TEST(Content, PairTextsHaveTheirSizeAndForm) {
    const int figures[78] = {400, 359, 412, 508, 486, 461, 377, 370, 376, 393, 423, 306, 433,
                             334, 424, 442, 397, 430, 351, 503, 435, 527, 394, 360, 482, 321,
                             419, 310, 381, 406, 349, 435, 422, 403, 376, 398, 336, 452, 413,
                             401, 447, 373, 493, 412, 393, 461, 539, 395, 443, 400, 425, 398,
                             462, 457, 441, 532, 449, 506, 481, 439, 467, 503, 485, 440, 481,
                             591, 524, 533, 590, 600, 515, 568, 545, 543, 434, 530, 525, 437};
    for (int r = 0; r < 78; ++r) {
        ExpectProse(PairTable[r].Text, {figures[r], 306, 600}, false,
                    std::string(PairTable[r].Name));
        EXPECT_EQ(PairTable[r].Text.find('&'), std::string_view::npos) << PairTable[r].Name;
    }
}

TEST(Content, NoLongSentenceStandsInTwoTexts) {
    std::vector<std::pair<std::string, std::string_view>> texts;
    for (const SignProfile& p : SignTable) {
        texts.emplace_back(std::string(p.SignName) + " positive", p.PositiveTraits);
        texts.emplace_back(std::string(p.SignName) + " negative", p.NegativeTraits);
        texts.emplace_back(std::string(p.SignName) + " travel", p.TravelProfile);
    }
    for (const PairRow& row : PairTable)
        texts.emplace_back(std::string(row.Name), row.Text);

    // Maps each word list to the first text that held it. A sentence repeated inside one text
    // passes, because it->second is the same name.
    std::map<std::vector<std::string>, std::string> seen;
    for (const auto& [name, text] : texts) {
        for (const auto& sentence : Sentences(text)) {
            // Short sentences are skipped, including the empty ones left by final punctuation,
            // since common short phrases may repeat.
            if (sentence.size() < 8)
                continue;
            const auto [it, inserted] = seen.emplace(sentence, name);
            EXPECT_TRUE(inserted || it->second == name)
                << "a sentence of " << name << " stands in " << it->second << " too";
        }
    }
}
