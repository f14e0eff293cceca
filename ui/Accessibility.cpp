#include "Accessibility.h"

#include "DateList.h"
#include "LinkLabel.h"

#include <QAccessible>

namespace quenlow {

void installAccessibleFactories() {
    QAccessible::installFactory(linkLabelAccessible);
    QAccessible::installFactory(dateListAccessible);
}

} // namespace quenlow
