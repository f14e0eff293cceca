#pragma once

#include "PairTable.h"
#include "SignTable.h"

#include <string>
#include <string_view>

namespace quenlow {

// One person's entries, as text exactly as the input window shows them.
struct PersonEntry {
    std::string name;
    std::string day;
    std::string month;
    std::string year;

    bool operator==(const PersonEntry&) const = default;
};

struct Reading {
    PersonEntry person1; // the user
    PersonEntry person2; // the travel companion
    std::string sign1;
    std::string sign2;
    SignProfile profile1;
    SignProfile profile2;
    PairReading pair;

    bool operator==(const Reading&) const = default;
};

// The program's one current reading, written only by RequestReading.
Reading& CurrentReading();

enum class MessageIcon { Error, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

inline constexpr std::string_view ApplicationTitle = "Quenlow";
inline constexpr std::string_view WindowCaption = "Quenlow v1.10";

// What the reading request needs of the windows. The windows implement it; tests record it.
class ReadingDisplay {
public:
    virtual ~ReadingDisplay() = default;

    // A modal message box captioned with the application title.
    virtual MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    virtual void FocusUserName() = 0;
    virtual void FocusCompanionName() = 0;
    // Creates the result window, without showing it, if it is not open.
    virtual void EnsureResultWindow() = 0;
    virtual void ShowSignProfile(int person, const SignProfile& profile, int pictureNumber) = 0;
    virtual void ShowPairReading(std::string_view title, std::string_view text) = 0;
    virtual void ShowResultWindow() = 0;
    // Closes the input window as a hand-over: no exit screen follows.
    virtual void CloseInputWindow() = 0;
};

inline constexpr std::string_view MissingUserNameMessage = "Please enter your name";
inline constexpr std::string_view MissingCompanionNameMessage =
    "Please enter your companion's name";

// The program's main operation: checks both names, derives both signs, fills the current
// reading and the result window, shows it and closes the input window.
void RequestReading(const PersonEntry& person1, const PersonEntry& person2,
                    ReadingDisplay& display);

} // namespace quenlow
