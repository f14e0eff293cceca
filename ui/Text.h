#pragma once

#include <QString>

#include <string_view>

namespace quenlow {

// A UTF-8 text of the engine's tables and messages as a QString.
QString fromUtf8(std::string_view text);

} // namespace quenlow
