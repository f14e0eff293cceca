#include "ui/DateList.h"

#include "ui/Fonts.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace quenlow {
namespace {

// On Linux the toolkit's own combo box names itself by its value, so the listener could not
// tell whose date or which part a "July" is: the list is named by its accessible name instead,
// its value the item shown.
class DateListAccessible : public QAccessibleWidget {
public:
    explicit DateListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

DateList::DateList(const QString& accessibleName, int characters, QWidget* parent)
    : QComboBox(parent) {
    // Sized by characters, not by measuring every item (three times over, by default).
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(characters);
    setEditable(false);
    setFont(plainFont());
    setAccessibleName(accessibleName);
    view()->setAccessibleName(accessibleName);
}

QAccessibleInterface* dateListAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(DateList::staticMetaObject.className()))
        return nullptr;
    return new DateListAccessible(static_cast<DateList*>(object));
}

} // namespace quenlow
