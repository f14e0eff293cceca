#pragma once

#include <string_view>

namespace quenlow {

// The caption of every window: the program's name and the project's version (CMakeLists.txt's
// project(), passed in as QUENLOW_VERSION).
inline constexpr std::string_view WindowCaption = "Quenlow v" QUENLOW_VERSION;

} // namespace quenlow
