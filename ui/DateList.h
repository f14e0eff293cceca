#pragma once

#include <QComboBox>

class QAccessibleInterface;

namespace quenlow {

// A pick-only list of a birth date's month, day or year, as wide as the given number of
// characters. A screen reader meets it by its accessible name ("Your birth month") with the item
// shown as its value, and its list of items carries the same name.
class DateList : public QComboBox {
    Q_OBJECT
public:
    DateList(const QString& accessibleName, int characters, QWidget* parent = nullptr);
};

// The accessible interface of a DateList, for QAccessible::installFactory
// (installAccessibleFactories() installs it).
QAccessibleInterface* dateListAccessible(const QString& className, QObject* object);

} // namespace quenlow
