#pragma once

#include "Reading.h"

namespace quenlow {

// A reading display that shows nothing: the reading request with no window at all.
class NullDisplay : public ReadingDisplay {
public:
    MessageAnswer ShowMessage(std::string_view, MessageIcon, MessageButtons) override {
        return MessageAnswer::Ok;
    }
    void FocusUserName() override {}
    void FocusCompanionName() override {}
    void EnsureResultWindow() override {}
    void ShowSignProfile(int, const SignProfile&, int) override {}
    void ShowPairReading(std::string_view, std::string_view) override {}
    void ShowResultWindow() override {}
    void CloseInputWindow() override {}
};

} // namespace quenlow
