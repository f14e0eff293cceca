#include "Reading.h"

#include "Calendar.h"

namespace quenlow {

Reading& CurrentReading() {
    static Reading reading;
    return reading;
}

void RequestReading(const PersonEntry& person1, const PersonEntry& person2,
                    ReadingDisplay& display) {
    if (person1.name.empty()) {
        display.ShowMessage(MissingUserNameMessage, MessageIcon::Error, MessageButtons::Ok);
        display.FocusUserName();
        return;
    }
    if (person2.name.empty()) {
        display.ShowMessage(MissingCompanionNameMessage, MessageIcon::Error, MessageButtons::Ok);
        display.FocusCompanionName();
        return;
    }
    Reading& reading = CurrentReading();
    reading.person1 = person1;
    reading.person2 = person2;
    reading.sign1 = SignForBirthDate(person1.month, person1.day);
    reading.sign2 = SignForBirthDate(person2.month, person2.day);

    // Copies: the display calls below may not alias the reading being filled.
    const std::string sign1 = reading.sign1;
    const std::string sign2 = reading.sign2;
    ApplySignProfile(1, sign1, display);
    ApplySignProfile(2, sign2, display);
    ApplyPairReading(sign1, sign2, display);
    display.ShowResultWindow();
    display.CloseInputWindow();
}

} // namespace quenlow
