#pragma once

#include "engine/Reading.h"
#include "ui/MainWindow.h"

#include <array>
#include <string>

class QComboBox;
class QLineEdit;

namespace quenlow {

class LinkLabel;
class OfferFrame;

// The input window: both persons' names and birth dates, the reading request, and the opening
// of a saved reading.
class InputWindow : public MainWindow {
    Q_OBJECT
public:
    explicit InputWindow(Platform& platform, QWidget* parent = nullptr);

    // The message a refused request shows (with the error icon), and the name box it sends the
    // user back to.
    static QString refusalMessage(const Refusal& refusal);
    void focusName(Person person);
    // Puts a saved reading's eight values into the fields, in file order; a list keeps its
    // selection for a value it does not hold.
    void setEntries(const std::array<std::string, 8>& entries);
    // Opens a saved reading as if the user had picked it in the open dialog: the name check,
    // the eight values into the fields, the reading request, then savedReadingOpened.
    void openSavedReading(const QString& path);
    // The offers along the bottom; the start-up draw picks the one in front.
    OfferFrame* offers() const { return m_offers; }

signals:
    void readingRequested(const quenlow::PersonEntry& user, const quenlow::PersonEntry& companion);
    void savedReadingOpened();

private:
    // fieldNames: the accessible names of the name box and the month, day and year lists.
    QWidget* createPersonFrame(const char* frameName, const QString& caption,
                               const std::array<QString, 4>& fieldNames,
                               const std::array<const char*, 6>& names, QLineEdit*& nameBox,
                               std::array<QComboBox*, 3>& lists);
    void createMenus();
    void fillLists();
    void requestReading();
    void chooseSavedReading();

    LinkLabel* m_forum = nullptr;
    OfferFrame* m_offers = nullptr;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_companionName = nullptr;
    // Month, day and year of each person.
    std::array<QComboBox*, 3> m_userDate{};
    std::array<QComboBox*, 3> m_companionDate{};
};

} // namespace quenlow
