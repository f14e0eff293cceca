#pragma once

#include <string_view>

namespace quenlow {

// The caption of every message box, and of the windows.
inline constexpr std::string_view ApplicationTitle = "Quenlow";
inline constexpr std::string_view WindowCaption = "Quenlow v1.10";

enum class MessageIcon { Error, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

} // namespace quenlow
