#pragma once

// The window set-up, fonts and pictures that lived here are in WindowSetUp.h, Fonts.h and
// Pictures.h; this header includes them for the files that still take them from here.
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/WindowSetUp.h"

#include <QString>

#include <string_view>

namespace quenlow {

QString fromUtf8(std::string_view text);

} // namespace quenlow
