#include "Reading.h"
#include "Calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quenlow;

namespace {

// Records every call the reading request makes of the windows, in order.
class RecordingDisplay : public ReadingDisplay {
public:
    std::vector<std::string> calls;

    MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override {
        calls.push_back("message:" + std::string(text) +
                        (icon == MessageIcon::Error ? ":error" : ":information") +
                        (buttons == MessageButtons::Ok ? ":ok" : ":yesno"));
        return MessageAnswer::Ok;
    }
    void FocusUserName() override { calls.push_back("focus:user"); }
    void FocusCompanionName() override { calls.push_back("focus:companion"); }
    void EnsureResultWindow() override { calls.push_back("ensure"); }
    void ShowSignProfile(int person, const SignProfile& profile, int picture) override {
        calls.push_back("profile:" + std::to_string(person) + ":" + std::string(profile.SignName) +
                        ":" + std::to_string(picture));
    }
    void ShowPairReading(std::string_view title, std::string_view) override {
        calls.push_back("pair:" + std::string(title));
    }
    void ShowResultWindow() override { calls.push_back("show"); }
    void CloseInputWindow() override { calls.push_back("close"); }
};

PersonEntry Person(std::string name, std::string month, std::string day,
                   std::string year = "1990") {
    return {std::move(name), std::move(day), std::move(month), std::move(year)};
}

class ReadingRequest : public ::testing::Test {
protected:
    void SetUp() override { CurrentReading() = Reading{}; }
    RecordingDisplay display;
};

} // namespace

TEST_F(ReadingRequest, SuccessfulRequestCallsTheWindowsInOrder) {
    requestReading(Person("Ann", "August", "1"), Person("Bob", "April", "2"), display);
    const std::vector<std::string> expected = {
        "ensure", "profile:1:Leo:5",    "ensure", "profile:2:Aries:1",
        "ensure", "pair:Leo and Aries", "show",   "close"};
    EXPECT_EQ(display.calls, expected);

    const Reading& r = CurrentReading();
    EXPECT_EQ(r.person1, Person("Ann", "August", "1"));
    EXPECT_EQ(r.person2, Person("Bob", "April", "2"));
    EXPECT_EQ(r.sign1, "Leo");
    EXPECT_EQ(r.sign2, "Aries");
    EXPECT_EQ(r.profile1.LuckyNumber, "8 && 9");
    EXPECT_EQ(r.profile1.Compatibility, "Aries && Sagittarius");
    EXPECT_EQ(r.profile2.SignName, "Aries");
    EXPECT_EQ(r.pair.Title, "Leo and Aries");
    EXPECT_EQ(r.pair.Text, PairTable[4].Text);
}

TEST_F(ReadingRequest, EmptyNamesAreRefusedAndChangeNothing) {
    struct Case {
        const char* user;
        const char* companion;
        const char* expectedMessage;
        const char* expectedFocus;
    };
    const Case cases[] = {
        {"", "", "message:Please enter your name:error:ok", "focus:user"},
        {"", "Bob", "message:Please enter your name:error:ok", "focus:user"},
        {"Ann", "", "message:Please enter your companion's name:error:ok", "focus:companion"},
    };
    requestReading(Person("Old", "March", "5"), Person("Reading", "May", "9"), display);
    const Reading before = CurrentReading();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.companion);
        display.calls.clear();
        requestReading(Person(c.user, "July", "30"), Person(c.companion, "June", "1"), display);
        const std::vector<std::string> expected = {c.expectedMessage, c.expectedFocus};
        EXPECT_EQ(display.calls, expected);
        EXPECT_EQ(CurrentReading(), before);
    }
}

TEST_F(ReadingRequest, BlankNameImpossibleDateAndYearPlayNoPart) {
    requestReading(Person(" ", "February", "31", "1900"), Person(" ", "January", "1", "2050"),
                   display);
    EXPECT_EQ(CurrentReading().person1.name, " ");
    EXPECT_EQ(CurrentReading().pair.Title, "Pisces and Capricorn");
    EXPECT_EQ(CurrentReading().pair.Text, PairTable[74].Text);
}

TEST_F(ReadingRequest, SameSignForBoth) {
    requestReading(Person("A", "July", "25"), Person("A", "August", "20"), display);
    EXPECT_EQ(CurrentReading().pair.Title, "Leo and Leo");
    EXPECT_EQ(CurrentReading().profile1, CurrentReading().profile2);
}

TEST(SignTableTest, RowsAndLookup) {
    const std::string_view elements[] = {"Fire", "Earth", "Air", "Water"};
    const std::string_view qualities[] = {"Cardinal", "Fixed", "Mutable"};
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(SignTable[r].SignName, SignNames[r]);
        EXPECT_EQ(findSignRow(SignNames[r]), r);
        EXPECT_EQ(pictureNumber(r), r + 1);
        EXPECT_EQ(SignTable[r].Element, elements[r % 4]);
        EXPECT_EQ(SignTable[r].Quality, qualities[r % 3]);
    }
    for (const char* name : {"", "leo", " Leo", "Leo ", "LEO"})
        EXPECT_FALSE(findSignRow(name)) << '"' << name << '"';
    EXPECT_EQ(SignTable[8].KindOfTravel,
              "Mountain Adventure Trips\r\nDeep Sea Fishing\r\nCross Country Backpack Trips");
    EXPECT_EQ(SignTable[11].LuckyColor, "Sea green");
    EXPECT_EQ(SignTable[9].LuckyNumber, "8 && 2");
}

TEST(SignTableTest, CompatibilityNamesTheOtherSignsOfTheElement) {
    for (int r = 0; r < 12; ++r) {
        const std::string_view compatibility = SignTable[r].Compatibility;
        const auto cut = compatibility.find(" && ");
        ASSERT_NE(cut, std::string_view::npos) << SignNames[r];
        for (std::string_view other :
             {compatibility.substr(0, cut), compatibility.substr(cut + 4)}) {
            const auto row = findSignRow(other);
            ASSERT_TRUE(row) << other;
            EXPECT_NE(*row, r);
            EXPECT_EQ(*row % 4, r % 4) << SignNames[r] << " / " << other;
        }
    }
}

TEST_F(ReadingRequest, LookupsThatMissChangeNothing) {
    requestReading(Person("Ann", "August", "1"), Person("Bob", "April", "2"), display);
    const Reading before = CurrentReading();
    display.calls.clear();
    for (const char* name : {"", "leo", " Leo"})
        applySignProfile(1, name, display);
    applyPairReading("", "Leo", display);
    applyPairReading("leo", "Aries", display);
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(CurrentReading(), before);
}

TEST(PairTableTest, RowsAreNamedInOrderAndEveryOrderedPairFindsOneRow) {
    int row = 0;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(findPairRow(SignNames[i], SignNames[i]), 12 * i - i * (i - 1) / 2);
        for (int j = i; j < 12; ++j, ++row)
            EXPECT_EQ(PairTable[row].Name,
                      std::string(SignNames[i]) + " and " + std::string(SignNames[j]));
    }
    for (std::string_view a : SignNames) {
        for (std::string_view b : SignNames) {
            const auto found = findPairRow(a, b);
            ASSERT_TRUE(found);
            int matches = 0;
            for (const PairRow& r : PairTable) {
                matches += r.Name == std::string(a) + " and " + std::string(b) ||
                           r.Name == std::string(b) + " and " + std::string(a);
            }
            EXPECT_EQ(matches, 1);
            EXPECT_EQ(findPairRow(b, a), found);
        }
    }
    EXPECT_EQ(findPairRow("Capricorn", "Sagittarius"), 69);
    EXPECT_EQ(findPairRow("Aries", "Aries"), 0);
    EXPECT_EQ(findPairRow("Pisces", "Pisces"), 77);
}

TEST_F(ReadingRequest, PairTitleFollowsPersonOrder) {
    applyPairReading("Capricorn", "Sagittarius", display);
    EXPECT_EQ(CurrentReading().pair.Title, "Capricorn and Sagittarius");
    EXPECT_EQ(CurrentReading().pair.Text, PairTable[69].Text);
    applyPairReading("Aries", "Leo", display);
    const std::string text = CurrentReading().pair.Text;
    applyPairReading("Leo", "Aries", display);
    EXPECT_EQ(CurrentReading().pair.Title, "Leo and Aries");
    EXPECT_EQ(CurrentReading().pair.Text, text);
}
