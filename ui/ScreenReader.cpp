#include "ui/ScreenReader.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace quenlow {
namespace {

class FocusFirst : public QObject {
public:
    explicit FocusFirst(QLineEdit* field) : QObject(field), m_field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_replaying || watched != m_field || event->type() != QEvent::FocusIn)
            return QObject::eventFilter(watched, event);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The reasons for which QLineEdit selects its text as it takes the focus.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return QObject::eventFilter(watched, event);
        // Qt tells the screen reader of the focus once this event has been handled. The field
        // handles it a moment later instead, with whatever it changes as it takes the focus
        // (selecting its text, a form's placeholder cleared), so that the screen reader hears
        // of the focus first.
        QMetaObject::invokeMethod(
            this,
            [this, reason] {
                if (!m_field->hasFocus())
                    return;
                QFocusEvent late(QEvent::FocusIn, reason);
                m_replaying = true;
                QCoreApplication::sendEvent(m_field, &late);
                m_replaying = false;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QLineEdit* m_field;
    bool m_replaying = false;
};

constexpr char DialogProperty[] = "quenlowReadAsDialog";

} // namespace

QAccessibleInterface* dialogAccessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(DialogProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

void announceFocusFirst(QLineEdit* field) {
    field->installEventFilter(new FocusFirst(field));
}

void readAsDialog(QWidget* window) {
    window->setProperty(DialogProperty, true);
}

} // namespace quenlow
