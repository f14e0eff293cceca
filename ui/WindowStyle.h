#pragma once

// The window set-up, fonts and pictures that lived here are in WindowSetUp.h, Fonts.h and
// Pictures.h; this header includes them for the files that still take them from here.
#include "Fonts.h"
#include "Pictures.h"
#include "WindowSetUp.h"

#include <QString>

#include <string_view>

namespace quenlow {

QString fromUtf8(std::string_view text);

} // namespace quenlow
