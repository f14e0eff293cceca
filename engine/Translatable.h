#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text that the program shows in the user's language. It expands to the text
// itself, so the engine keeps the English as its data; lupdate reads the mark as
// QT_TRANSLATE_NOOP(context, text), and the windows look the text up in that context.
#define QUENLOW_TRANSLATE_NOOP(context, text) text

namespace quenlow {

// Gives a marked text in the user's language, from its context and English source.
using Translate = std::function<std::string(std::string_view context, std::string_view source)>;

// The English itself: what every text reads as where no translation is asked for.
std::string keepEnglish(std::string_view context, std::string_view source);

// The pattern with %1 to %9 replaced by the values, in one pass, as a translator orders them.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace quenlow
