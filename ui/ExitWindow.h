#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quenlow {

class LinkLabel;

// The farewell screen: shown by the exit flow, top-most; closing it ends the program. It holds
// one of four promotional texts drawn at load, the visit box, the refer-a-friend form and the
// panel of the maker's other programs.
class frmExit : public QWidget {
    Q_OBJECT
public:
    explicit frmExit(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void cmdClose_Click();
    void Check1_Click();
    void cmdSubmit_Click();
    void lblGoToHome_Click();

    // The placeholder rules of the five form fields.
    void Field_GotFocus(QWidget* field);
    void Field_LostFocus(QWidget* field);
    // Refuses a typed space in an e-mail field; returns true when the key was refused.
    bool EmailField_KeyPress(QLineEdit* field, const QString& typed);

    QString FieldText(QWidget* field) const;
    void SetFieldText(QWidget* field, const QString& text);
    QString PlaceholderOf(QWidget* field) const;

    QLabel* picExitIcon_ = nullptr;
    QLabel* lblExitTitle_ = nullptr;
    QLabel* Label2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtEmail_ = nullptr;
    QLineEdit* txtFriendName_ = nullptr;
    QLineEdit* txtFriendEmail_ = nullptr;
    QPushButton* cmdSubmit_ = nullptr;
    QPlainTextEdit* txtMessage_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QLabel* Label3_ = nullptr;
    LinkLabel* lblGoToHome_ = nullptr;
};

} // namespace quenlow
