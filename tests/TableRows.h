#pragma once

#include "engine/PairTable.h"
#include "engine/SignTable.h"

#include <gtest/gtest.h>

#include <string_view>

// The tables' rows by the names a reader looks for them by, for the engine's tests.
namespace quenlow::rows {

inline std::string_view pairText(std::string_view name) {
    for (const PairRow& row : PairTable) {
        if (row.Name == name)
            return row.Text;
    }
    ADD_FAILURE() << "no pair " << name;
    return {};
}

inline const SignProfile& profileOf(std::string_view sign) {
    for (const SignProfile& profile : SignTable) {
        if (profile.SignName == sign)
            return profile;
    }
    ADD_FAILURE() << "no sign " << sign;
    return SignTable.front();
}

} // namespace quenlow::rows
