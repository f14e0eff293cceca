#pragma once

#include "SignTable.h"

#include <QMainWindow>

#include <array>
#include <string_view>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QTabBar;

namespace quenlow {

// The result window: the pair's travel compatibility and both sign profiles on three tabs.
class frmTravelAstrology : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTravelAstrology(QWidget* parent = nullptr);

    void ShowSignProfile(int person, const SignProfile& profile, int pictureNumber);
    void ShowPairReading(std::string_view title, std::string_view text);
    // Closes the window as a return to the input window: no exit screen follows.
    void closeAsHandOver();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ProfileControls {
        QLabel* lblElement;
        QLabel* lblRulingPlanet;
        QLabel* lblLuckyNumber;
        QLabel* lblLuckyColor;
        QLabel* lblLuckyDay;
        QLabel* lblBirthStone;
        QLabel* lblQuality;
        QLabel* lblCompatibility;
        QLabel* lblFamousPersons;
        QPlainTextEdit* txtPositiveTraits;
        QPlainTextEdit* txtNegativeTraits;
        QLabel* lblSunSign;
        QLabel* picSunSign;
        QLabel* lblKindOfTravel;
        QPlainTextEdit* txtTravelProfile;
    };

    void Form_Load();
    void Tabs_Click();
    void cmdPrint_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    QFrame* MakeTravelPage(QWidget* parent);
    QFrame* MakeProfilePage(int index, QWidget* parent);
    QLabel* Caption(int index, const QString& text, QWidget* parent);
    QPlainTextEdit* TextBox(const QString& name, const QString& accessibleName, QWidget* parent);

    QTabBar* tabs_;
    std::array<QFrame*, 3> pages_{};
    std::array<ProfileControls, 2> profile_{};
    std::array<QLabel*, 27> lblCaption_{};
    QLabel* lblTravelCompatibility_;
    bool handOver_ = false;
};

} // namespace quenlow
