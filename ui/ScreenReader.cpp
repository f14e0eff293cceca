/*
 * Adjusts what Qt reports to screen readers. A factory hands out custom accessible interfaces for
 * widgets marked by dynamic properties (windows read as dialogs, labels read with their window)
 * and for TextLink overlays. FocusFirst holds back a line edit's focus-in handling by one turn of
 * the event loop, so the focus report comes before the selection change. TextLinks are siblings on
 * one viewport, and announce marks exactly one of them as current. The markers must be set before
 * Qt first builds the widget's interface, because the factory only consults them at that moment.
 */
#include "ui/ScreenReader.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace quenlow {
namespace {

// Parented to the field, so it is deleted with the field, and it watches only that field.
class FocusFirst : public QObject {
public:
    explicit FocusFirst(QLineEdit* field) : QObject(field), m_field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While m_replaying is set, the re-sent event passes through so the field handles it
        // normally instead of being deferred again.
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
                // If the focus left before the queued call ran, the field must not act as if it
                // had just gained it.
                if (!m_field->hasFocus())
                    return;
                QFocusEvent late(QEvent::FocusIn, reason);
                // The flag is set only for the synchronous sendEvent, so a later real FocusIn is
                // still deferred.
                m_replaying = true;
                QCoreApplication::sendEvent(m_field, &late);
                m_replaying = false;
            },
            Qt::QueuedConnection);
        // Swallowing the event keeps the field from selecting its text now; Qt still sends its
        // focus report after the event is handled.
        return true;
    }

private:
    QLineEdit* m_field;
    bool m_replaying = false;
};

constexpr char DialogProperty[] = "quenlowReadAsDialog";
constexpr char WindowTextProperty[] = "quenlowReadWithWindow";

// A label that labels nothing and is labelled by nothing, wherever it stands.
class WindowText : public QAccessibleWidget {
public:
    explicit WindowText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    // With no relations, a titled group's labelled-by link disappears, so the label counts as
    // standalone.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
};

class TextLinkAccessible : public QAccessibleWidget {
public:
    explicit TextLinkAccessible(TextLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* link = static_cast<const TextLink*>(widget());
        if (kind == QAccessible::Name)
            return link->address();
        if (kind == QAccessible::Description)
            return link->place();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        // Reports the walk's position, not keyboard focus: the link itself has NoFocus.
        state.focused = static_cast<const TextLink*>(widget())->isCurrent();
        return state;
    }
};

} // namespace

TextLink::TextLink(QWidget* viewport) : QWidget(viewport) {
    // Mouse input falls through to the text underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TextLink::setLink(const QString& address, const QString& place, const QRect& area) {
    m_address = address;
    m_place = place;
    setGeometry(area);
    show();
}

void TextLink::announce() {
    // Only direct siblings on the same viewport, so at most one link per text is current.
    const auto links = parentWidget()->findChildren<TextLink*>(Qt::FindDirectChildrenOnly);
    for (TextLink* link : links)
        link->m_current = link == this;
    // m_current is updated even with no screen reader, so the state is right if one starts later.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QAccessibleInterface* screenReaderAccessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // Checked first, so a widget carrying both markers is read as a dialog.
    if (object->property(DialogProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(WindowTextProperty).toBool())
        return new WindowText(label);
    if (auto* link = qobject_cast<TextLink*>(object))
        return new TextLinkAccessible(link);
    // Null lets Qt fall back to its other factories and its built-in interfaces.
    return nullptr;
}

void announceFocusFirst(QLineEdit* field) {
    field->installEventFilter(new FocusFirst(field));
}

void announceCurrentTab(QTabBar* tabs) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A bar that has the focus is left to Qt's own reports, and an index of -1 means no tab to
    // name.
    if (!QAccessible::isActive() || tabs->hasFocus() || tabs->currentIndex() < 0)
        return;
    QAccessibleEvent current(tabs, QAccessible::Focus);
    // The child is the tab's index, so the report names that tab, not the whole bar.
    current.setChild(tabs->currentIndex());
    QAccessible::updateAccessibility(&current);
#else
    Q_UNUSED(tabs);
#endif
}

void readAsDialog(QWidget* window) {
    window->setProperty(DialogProperty, true);
}

void readWithWindow(QLabel* text) {
    text->setProperty(WindowTextProperty, true);
}

} // namespace quenlow
