/*
 * Builds the main input window: a forum label, a button that opens a saved reading, two frames
 * each holding a name and month, day and year lists, a proceed button and an offer frame. Each
 * list item shows a possibly translated text but holds the engine's own text as its data, and
 * entries are read and matched by that data. requestReading() emits one entry for the user and one
 * for the companion. Opening a saved reading fills the fields from the file, requests the reading
 * and then emits savedReadingOpened(). The constructor builds the widgets, sets the tab order,
 * adds the menus, sets up the window, fills the lists and focuses the user's name.
 */
#include "ui/InputWindow.h"

#include "engine/Calendar.h"
#include "platform/Platform.h"
#include "storage/SavedReadingFile.h"
#include "ui/DateList.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Promotions.h"
#include "ui/ScreenReader.h"
#include "ui/Text.h"
#include "ui/WindowSetUp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlow {
namespace {

// Indexes each frame's array of three lists, and their stretch positions in the row, because the
// lists are added in this order.
enum DatePart { Month, Day, Year };

QLabel* heading(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(boldVerdana());
    return label;
}

QComboBox* dateList(const char* name, const QString& accessibleName, int characters,
                    QWidget* parent) {
    return named(new DateList(accessibleName, characters, parent), name);
}

// Each item shows its text, in the user's language where the engine marks it for translation,
// and carries the engine's own text as its data: the month's English name is what the reading
// takes and a saved reading holds.
template <typename Texts>
void addItems(QComboBox* list, const Texts& texts, std::string_view context = {}) {
    // With an empty context the display text is the engine's text untranslated; the data is always
    // untranslated.
    for (std::string_view text : texts)
        list->addItem(context.empty() ? fromUtf8(text) : translated(context, text), fromUtf8(text));
}

void select(QComboBox* list, const std::string& value) {
    // Matched on the item data, exactly and case-sensitively, so a saved English month name finds
    // its item in any language. A value that is not found leaves the current selection unchanged.
    const int index = list->findData(QString::fromStdString(value), Qt::UserRole,
                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

std::string selected(const QComboBox* list) {
    // Returns the stored data, not the shown text, so the language has no effect on what the
    // reading takes.
    return list->currentData().toString().toStdString();
}

PersonEntry entry(const QLineEdit* name, const std::array<QComboBox*, 3>& date) {
    // PersonEntry takes the name, day, month and year in that order, unlike the lists' Month, Day,
    // Year order.
    return {name->text().toStdString(), selected(date[Day]), selected(date[Month]),
            selected(date[Year])};
}

} // namespace

InputWindow::InputWindow(Platform& platform, QWidget* parent) : MainWindow(platform, parent) {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(8);

    m_forum = makeForumLabel(m_platform, central);
    layout->addWidget(m_forum);

    auto* cmdOpen = new QPushButton(tr("&Open Previously Saved Reading"), central);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setFont(boldVerdana());
    layout->addWidget(cmdOpen);

    auto* frames = new QHBoxLayout;
    frames->addWidget(createPersonFrame(
        "fraDetails", tr("Your Details"),
        {tr("Your name"), tr("Your birth month"), tr("Your birth day"), tr("Your birth year")},
        {"Label1", "Label2", "txtName", "cboMonth", "cboDate", "cboYear"}, m_userName, m_userDate));
    frames->addWidget(
        createPersonFrame("Frame1", tr("Your Travel Companion's Details"),
                          {tr("Your companion's name"), tr("Your companion's birth month"),
                           tr("Your companion's birth day"), tr("Your companion's birth year")},
                          {"Label5", "Label4", "txtName2", "cboMonth2", "cboDate2", "cboYear2"},
                          m_companionName, m_companionDate));
    layout->addLayout(frames);

    auto* cmdProceed = new QPushButton(tr("&Get Our Travel Compatibility"), central);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setFont(boldVerdana());
    layout->addWidget(cmdProceed);

    m_offers = makeOfferFrame(m_platform, central);
    m_offers->setFixedHeight(64);
    layout->addWidget(m_offers);

    // Neither button is a default, so pressing Enter in a field presses neither of them.
    for (QPushButton* button : {cmdOpen, cmdProceed}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(cmdProceed, &QPushButton::clicked, this, &InputWindow::requestReading);
    connect(cmdOpen, &QPushButton::clicked, this, &InputWindow::chooseSavedReading);

    // Tab runs through the user's fields, then the companion's, then Proceed and Open.
    QWidget* order[] = {m_userName,           m_userDate[Month],
                        m_userDate[Day],      m_userDate[Year],
                        m_companionName,      m_companionDate[Month],
                        m_companionDate[Day], m_companionDate[Year],
                        cmdProceed,           cmdOpen};
    // Links each neighbouring pair, so the chain follows the array.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    chainLinks(cmdOpen, m_forum, m_offers);

    createMenus();
    setUpWindow(this, "frmMain", 660, 360, PinkBackground);
    // Filled after the window is set up; each list then selects its first item.
    fillLists();
    m_userName->setFocus();
}

QWidget* InputWindow::createPersonFrame(const char* frameName, const QString& caption,
                                        const std::array<QString, 4>& fieldNames,
                                        const std::array<const char*, 6>& names,
                                        QLineEdit*& nameBox, std::array<QComboBox*, 3>& lists) {
    auto* frame = new QGroupBox(caption, centralWidget());
    frame->setObjectName(QLatin1String(frameName));
    frame->setFont(boldVerdana());
    auto* column = new QVBoxLayout(frame);
    // names holds the name heading, the date heading, the name box and the three lists in that
    // order: 0, 1, 2 and 3 to 5.
    QLabel* nameHeading = heading(names[0], tr("Name"), frame);
    column->addWidget(nameHeading);
    nameBox = new QLineEdit(frame);
    nameBox->setObjectName(QLatin1String(names[2]));
    nameBox->setFont(plainFont());
    // A screen reader names each field with its owner and part: "Your companion's birth day".
    nameBox->setAccessibleName(fieldNames[0]);
    announceFocusFirst(nameBox);
    // The buddy lets the heading's access key move the focus to the name box.
    nameHeading->setBuddy(nameBox);
    column->addWidget(nameBox);
    column->addWidget(heading(names[1], tr("Birth Day"), frame));
    auto* row = new QHBoxLayout;
    lists[Month] = dateList(names[3], fieldNames[1], 7, frame);
    lists[Day] = dateList(names[4], fieldNames[2], 2, frame);
    lists[Year] = dateList(names[5], fieldNames[3], 4, frame);
    for (QComboBox* list : lists)
        row->addWidget(list);
    // The row's spare width goes 3:1:2 to month, day and year.
    row->setStretch(Month, 3);
    row->setStretch(Day, 1);
    row->setStretch(Year, 2);
    column->addLayout(row);
    return frame;
}

void InputWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(addMenuAction(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &QWidget::close);
    addWebMenus();
}

void InputWindow::fillLists() {
    // Iterates over copies of the two arrays; the pointers inside still reach the window's lists.
    for (const auto& date : {m_userDate, m_companionDate}) {
        addItems(date[Month], MonthList, "Calendar");
        addItems(date[Day], DayList);
        addItems(date[Year], yearList());
        for (QComboBox* list : date)
            list->setCurrentIndex(0);
    }
}

QString InputWindow::refusalMessage(const Refusal& refusal) {
    // Any refusal that does not name the user is taken to concern the companion.
    return refusal.missingName == Person::User ? tr("Please enter your name")
                                               : tr("Please enter your companion's name");
}

void InputWindow::focusName(Person person) {
    (person == Person::User ? m_userName : m_companionName)->setFocus(Qt::OtherFocusReason);
}

// The eight entries run: the user's name, month, day and year, then the companion's name, month,
// day and year.
void InputWindow::setEntries(const std::array<std::string, 8>& entries) {
    m_userName->setText(QString::fromStdString(entries[0]));
    select(m_userDate[Month], entries[1]);
    select(m_userDate[Day], entries[2]);
    select(m_userDate[Year], entries[3]);
    m_companionName->setText(QString::fromStdString(entries[4]));
    select(m_companionDate[Month], entries[5]);
    select(m_companionDate[Day], entries[6]);
    select(m_companionDate[Year], entries[7]);
}

void InputWindow::requestReading() {
    emit readingRequested(entry(m_userName, m_userDate), entry(m_companionName, m_companionDate));
}

void InputWindow::chooseSavedReading() {
    // A click that lands after the window closed (an access key clicks a moment after the key)
    // opens no dialog beside the farewell screen.
    if (isClosed())
        return;
    const QString path =
        m_platform.chooseOpenFile(this, tr("Select the source file"), tr("Quenlow (*.qnl)"));
    // An empty path means the file dialog was cancelled, so nothing happens.
    if (!path.isEmpty())
        openSavedReading(path);
}

void InputWindow::openSavedReading(const QString& path) {
    // A case-sensitive suffix test: "a.qnl" passes, while "a.QNL" gets the check-the-file message.
    if (!path.endsWith(QStringLiteral("qnl"), Qt::CaseSensitive)) {
        m_platform.showMessage(this, tr("Please Check The File."), MessageIcon::Error,
                               MessageButtons::Ok);
        return;
    }
    // The fields are filled before the reading is requested, so the request reads the loaded
    // values; the signal follows both steps.
    setEntries(readSavedReading(path));
    requestReading();
    emit savedReadingOpened();
}

} // namespace quenlow
