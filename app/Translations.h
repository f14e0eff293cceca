#pragma once

#include <QLocale>

namespace quenlow {

// Shows the program in the first of the locale's interface languages that it speaks: its own
// texts from the built-in translations and Qt's (the Yes and No buttons, the file dialogs) from
// Qt's. English, or no language it speaks, keeps the English texts. A later call replaces the
// translations of an earlier one.
void installTranslations(const QLocale& locale = QLocale::system());

} // namespace quenlow
