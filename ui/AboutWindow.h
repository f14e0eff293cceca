#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quenlow {

class LinkLabel;

// The about box: the program's name, its description and rights notice, a link to the
// publisher's site and the fully branded offer. All its contents are fixed.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void lblHomePage_Click();
    void lblCobrand_Click();
    void cmdOK_Click();
};

// Shows a new about box, application-modal and centred on the screen; it is deleted when it
// closes. Returns at once.
void ShowAboutWindow(QWidget* parent);

} // namespace quenlow
