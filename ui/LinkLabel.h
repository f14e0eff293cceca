#pragma once

#include <QLabel>

#include <string_view>

class QAccessibleInterface;

namespace quenlow {

class Platform;

// A label that takes clicks: underlined, a pointing hand over it, and one clicked() per left
// click. It takes the focus from the keyboard only (Tab), draws a frame in its text colour around
// its text while it has it, and Enter or Space there count as a click. Screen readers meet it
// as a link that says where it leads. Its text is always plain text.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Where a click leads, for screen readers.
    void setAddress(const QString& address);
    QString address() const { return accessibleDescription(); }
    // What a click does: emits clicked().
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect focusFrame() const;
};

// The accessible interface of a LinkLabel, for QAccessible::installFactory
// (installAccessibleFactories() installs it).
QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object);

// A click on the label opens the page of that name through the platform; the label tells
// screen readers the page's address.
void openPageOnClick(LinkLabel* label, Platform& platform, std::string_view pageName);

// The text a label shows for a stored value: "&&" shows as "&", a lone "&" vanishes.
QString displayText(const QString& stored);

} // namespace quenlow
