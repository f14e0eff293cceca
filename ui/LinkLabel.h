#pragma once

#include <QLabel>

namespace quenlow {

// A label that takes clicks: underlined, a pointing hand over it, no keyboard focus, and one
// clicked() per left click. Its text is always plain text.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The text a label shows for a stored value: "&&" shows as "&", a lone "&" vanishes.
QString displayText(const QString& stored);

} // namespace quenlow
