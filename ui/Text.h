#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quenlow {

// A UTF-8 text of the engine's tables and messages as a QString.
QString fromUtf8(std::string_view text);

// A text the engine marks with QUENLOW_TRANSLATE_NOOP, in the user's language.
QString translated(std::string_view context, std::string_view source);
// The same as UTF-8, for the engine's composers (a Translate).
std::string translatedUtf8(std::string_view context, std::string_view source);

} // namespace quenlow
