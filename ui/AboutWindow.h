#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quenlow {

class Platform;

// The about box: the program's name, its description and rights notice, a link to the
// publisher's site and the fully branded offer. All its contents are fixed. OK and Enter accept
// it, Esc and the close box reject it; it is deleted when it closes.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(Platform& platform, QWidget* parent = nullptr);

private:
    Platform& m_platform;
};

} // namespace quenlow
