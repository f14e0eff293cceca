#pragma once

#include "engine/Reading.h"
#include "ui/MainWindow.h"

#include <QString>

#include <array>
#include <string_view>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;

namespace quenlow {

class LinkLabel;
class OfferFrame;

// The result window: the pair's travel compatibility and both sign profiles on three pages.
class ResultWindow : public MainWindow {
    Q_OBJECT
public:
    explicit ResultWindow(Platform& platform, QWidget* parent = nullptr);

    // Shows each person's profile and the pair that the reading holds; one it has not found yet
    // (empty) leaves what the window shows.
    void showReading(const Reading& reading);
    // Shows page 0 (travel compatibility), 1 (the user's profile) or 2 (the companion's).
    void showPage(int index);

signals:
    void printRequested();
    void backRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct ProfileControls {
        QLabel* element;
        QLabel* rulingPlanet;
        QLabel* luckyNumber;
        QLabel* luckyColor;
        QLabel* luckyDay;
        QLabel* birthStone;
        QLabel* quality;
        QLabel* compatibility;
        QLabel* famousPersons;
        QPlainTextEdit* positiveTraits;
        QPlainTextEdit* negativeTraits;
        QLabel* sunSign;
        QLabel* picture;
        QLabel* kindOfTravel;
        QPlainTextEdit* travelProfile;
    };

    void createMenus();
    QWidget* createButtons();
    QFrame* createTravelPage();
    QFrame* createProfilePage(int index);
    QLabel* caption(int index, const QString& text, QWidget* parent);
    QPlainTextEdit* textBox(const QString& name, const QString& accessibleName, QWidget* parent);
    void showSignProfile(int person, const SignProfile& profile);
    void showPairReading(std::string_view title, std::string_view text);
    void switchPage(int step);
    // Sets each profile's picture for the pixel ratio of the window's screen.
    void showPictures();

    static constexpr int CaptionCount = 27;

    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::array<ProfileControls, 2> m_profiles{};
    // The sign whose picture each profile shows; empty before the window is first shown.
    std::array<QString, 2> m_pictureSigns;
    std::array<QLabel*, CaptionCount> m_captions{};
    LinkLabel* m_forum = nullptr;
    OfferFrame* m_offers = nullptr;
    QLabel* m_travelCompatibility = nullptr;
};

} // namespace quenlow
