/*
 * Registers with Qt's accessibility system the factories for link labels, date lists and windows
 * read as dialogs.
 */
#include "ui/Accessibility.h"

#include "ui/DateList.h"
#include "ui/LinkLabel.h"
#include "ui/ScreenReader.h"

#include <QAccessible>

namespace quenlow {

void installAccessibleFactories() {
    QAccessible::installFactory(linkLabelAccessible);
    QAccessible::installFactory(dateListAccessible);
    QAccessible::installFactory(screenReaderAccessible);
}

} // namespace quenlow
