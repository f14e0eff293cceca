#pragma once

#include "ui/Referral.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quenlow {

class LinkLabel;
class Platform;

// The farewell screen: shown by the exit flow, top-most; closing it ends the program. It holds
// one of four promotional texts drawn at load, the visit box, the refer-a-friend form and the
// panel of the maker's other programs.
class ExitWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExitWindow(Platform& platform, QWidget* parent = nullptr);

    // The last refer-a-friend entries, kept while the program runs.
    const ReferralRequest& referral() const { return m_referral; }

signals:
    // Closing the window ends the program.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* createLeftPart();
    QGroupBox* createReferralForm();
    QGroupBox* createOtherPrograms();
    void load();
    void visitHomePage();
    void submitReferral();

    // The placeholder rules of the five form fields.
    void clearPlaceholder(QWidget* field);
    void restorePlaceholder(QWidget* field);
    // Refuses a typed space in an e-mail field; returns true when the key was refused.
    bool refuseSpace(QLineEdit* field, const QString& typed);

    QString fieldText(QWidget* field) const;
    void setFieldText(QWidget* field, const QString& text);
    QString placeholderOf(QWidget* field) const;

    Platform& m_platform;
    ReferralRequest m_referral;

    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_promotion = nullptr;
    QCheckBox* m_visitBox = nullptr;
    QPushButton* m_closeButton = nullptr;
    QGroupBox* m_referralGroup = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_friendName = nullptr;
    QLineEdit* m_friendEmail = nullptr;
    QPushButton* m_submitButton = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QGroupBox* m_otherPrograms = nullptr;
    QLabel* m_otherProgramsText = nullptr;
    LinkLabel* m_veltranoLink = nullptr;
};

} // namespace quenlow
