#pragma once

#include "engine/Addresses.h"

#include <string_view>

namespace quenlow {

class Platform;

// Hands an address to the default browser through the platform, when openableAddress lets it
// pass; nothing is reported.
void openAddress(Platform& platform, std::string_view address);
void openWebPage(Platform& platform, std::string_view pageName);

} // namespace quenlow
