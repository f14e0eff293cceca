#include "ui/LinkLabel.h"

#include "ui/WebPages.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace quenlow {
namespace {

// A link label as a screen reader meets it: the role of a link, its text as the name, the
// address as the description, and a press action that clicks it.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(LinkLabel::staticMetaObject.className()))
        return nullptr;
    return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click opens the page without moving the focus, as before.
    setFocusPolicy(Qt::TabFocus);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setAccessibleName(text);
}

void LinkLabel::setAddress(const QString& address) {
    setAccessibleDescription(address);
}

void LinkLabel::activate() {
    emit clicked();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool opens = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    if (!opens || modifiers != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit clicked();
}

// A solid frame in the label's own text colour, which its background already sets off (the
// style's focus frame is too faint to find on the program's coloured backgrounds).
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(focusFrame().adjusted(0, 0, -1, -1));
}

// Around the text of a one-line label, a little wider than it; a wrapping label is framed
// whole.
QRect LinkLabel::focusFrame() const {
    const QRect inside = contentsRect().adjusted(1, 1, -1, -1);
    if (wordWrap())
        return inside;
    const QRect shown = style()->itemTextRect(
        fontMetrics(), contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
        isEnabled(), text());
    return shown.adjusted(-3, -1, 3, 1).intersected(inside);
}

void openPageOnClick(LinkLabel* label, Platform& platform, std::string_view pageName) {
    label->setAddress(QString::fromStdString(pageAddress(pageName)));
    QObject::connect(label, &LinkLabel::clicked, label,
                     [&platform, pageName] { openWebPage(platform, pageName); });
}

QString displayText(const QString& stored) {
    QString shown;
    shown.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == QLatin1Char('&')) {
            if (i + 1 < stored.size() && stored[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += stored[i];
    }
    return shown;
}

} // namespace quenlow
