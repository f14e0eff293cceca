#pragma once

#include <QFont>

namespace quenlow {

// A Verdana face of the given point size (fontconfig offers a substitute where Verdana is not
// installed), regular or bold.
QFont verdana(double pointSize);
QFont boldVerdana(double pointSize = 9);

// The regular (not bold) user-interface font, set explicitly so that a bold frame around a
// control does not pass its weight on.
QFont plainFont();

} // namespace quenlow
