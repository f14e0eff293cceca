#include "SavedReading.h"
#include "SavedReadingFile.h"
#include "Shift.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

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
const SavedEntries AnnAndZoeEntries = {"Ann", "August", "1", "1990", "Zoë", "April", "2", "1985"};

std::string Bytes(std::initializer_list<int> codes) {
    std::string out;
    for (const int c : codes)
        out.push_back(static_cast<char>(c));
    return out;
}

std::string Range(int first, int last) {
    std::string out;
    for (int c = first; c <= last; ++c)
        out.push_back(static_cast<char>(c));
    return out;
}

// A byte source that hands out at most `step` bytes per call.
SavedEntries ParseInSteps(std::string_view bytes, std::size_t step) {
    return parseSavedReading([&bytes, step](char* buffer, std::size_t size) {
        const std::size_t n = std::min({step, size, bytes.size()});
        bytes.copy(buffer, n);
        bytes.remove_prefix(n);
        return n;
    });
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Listing(const QString& dir) {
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
    EXPECT_EQ(encodeSavedReading(AnnAndZoe), expected);
    EXPECT_EQ(encodeSavedReading(Reading{}), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(Shift, RoundTripsCodesUpTo252AndDropsThoseThatLeaveTheRange) {
    const std::string low = Range(0, 252);
    const std::string shifted = Range(3, 255);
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
    const std::vector<Case> lossy = {
        {"中", "?"}, {"a😀b", "a?b"}, {"\xC2\x81", "?"}, {"\xFF", "?"}};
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
        EXPECT_EQ(ParseInSteps(c.bytes, 1), c.expected);
        EXPECT_EQ(ParseInSteps(c.bytes, 3), c.expected);
    }
}

TEST(SavedReadingParser, KeepsAtMost64KiBOfALineAndSkipsTheRest) {
    const std::string full(MaxSavedLineBytes, 'D');
    const std::string fullDecoded(MaxSavedLineBytes, 'A');
    struct Case {
        const char* name;
        std::string bytes;
        SavedEntries expected;
    };
    const std::vector<Case> cases = {
        {"exactly 64 KiB", full + "\r\nEre", {fullDecoded, "Bob"}},
        {"one byte over", full + "F\r\nEre", {fullDecoded, "Bob"}},
        {"far over, lone CR", full + std::string(300000, 'F') + "\rEre", {fullDecoded, "Bob"}},
        {"two long lines", full + "F\n" + full + "G\nEre", {fullDecoded, fullDecoded, "Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseSavedReading(c.bytes), c.expected);
        EXPECT_EQ(ParseInSteps(c.bytes, SavedReadChunkBytes), c.expected);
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
        const std::string line = "Dqq" + std::to_string(calls) + "\r\n";
        EXPECT_GE(size, line.size());
        line.copy(buffer, line.size());
        return line.size();
    });
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(entries[0], "Ann.");
    EXPECT_EQ(entries[7], "Ann5");
}

class SavedReadingFile : public ::testing::Test {
protected:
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
         {"? Li", "May", "1", "1900"}},
    };
    const QString path = Path("reading.qnl");
    ASSERT_TRUE(WriteFile(path, QByteArray(5000, 'x')));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeSavedReading(path, c.reading));
        EXPECT_EQ(ReadAll(path).toStdString(), encodeSavedReading(c.reading));
        EXPECT_EQ(readSavedReading(path), c.expected);
    }
    EXPECT_EQ(Listing(dir.path()), QStringList{"reading.qnl"});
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
    EXPECT_EQ(readSavedReading(path), expected);
}

TEST_F(SavedReadingFile, ReadsABinaryFileLineByLine) {
    const QString path = Path("binary.qnl");
    ASSERT_TRUE(WriteFile(path, QByteArray::fromStdString(Range(0, 255))));
    const SavedEntries entries = readSavedReading(path);
    // Lines end at 0x0A and 0x0D; the shift drops 0..2 and the rest is Windows-1252.
    EXPECT_EQ(entries[0], Range(0, 6));
    EXPECT_EQ(entries[1], Range(8, 9));
    EXPECT_TRUE(entries[2].starts_with(Range(0x0B, 0x7F) + "€")) << entries[2];
    EXPECT_TRUE(entries[2].ends_with("ûü")) << entries[2];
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

// A write that fails partway (here: the file size limit is reached) keeps the previous file.
TEST_F(SavedReadingFile, ASaveThatFailsMidwayKeepsThePreviousFileWhole) {
    const QString path = Path("reading.qnl");
    ASSERT_TRUE(writeSavedReading(path, AnnAndZoe));
    const QByteArray previous = ReadAll(path);
    const Reading large =
        MakeReading({std::string(200000, 'n'), "1", "May", "1990"}, {"B", "", "", ""});

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = writeSavedReading(path, large);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(path), previous);
    EXPECT_EQ(Listing(dir.path()), QStringList{"reading.qnl"});
    EXPECT_EQ(readSavedReading(path), AnnAndZoeEntries);
}
