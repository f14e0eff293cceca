#include "InputWindow.h"

#include "Calendar.h"
#include "LinkLabel.h"
#include "Menus.h"
#include "Platform.h"
#include "Program.h"
#include "Promotions.h"
#include "SavedReadingFile.h"
#include "WindowStyle.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlow {
namespace {

QLabel* Heading(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(BoldVerdana());
    return label;
}

// A pick-only list sized by a number of characters: measuring every item for the size hint, as
// QComboBox does by default three times over, was a tenth of the program's start-up.
QComboBox* List(const char* name, const QString& accessibleName, int characters, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(characters);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setEditable(false);
    return list;
}

template <typename Texts>
void Fill(const std::initializer_list<QComboBox*> lists, const Texts& texts) {
    QStringList items;
    for (std::string_view text : texts)
        items << FromUtf8(text);
    for (QComboBox* list : lists)
        list->addItems(items);
}

void Select(QComboBox* list, const std::string& value) {
    const int index =
        list->findText(QString::fromStdString(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

PersonEntry Entry(const QLineEdit* name, const QComboBox* day, const QComboBox* month,
                  const QComboBox* year) {
    return {name->text().toStdString(), day->currentText().toStdString(),
            month->currentText().toStdString(), year->currentText().toStdString()};
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(8);

    layout->addWidget(MakeForumLabel(central));

    auto* cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen->setFont(BoldVerdana());
    layout->addWidget(cmdOpen);

    auto makePersonFrame = [&](const char* frameName, const QString& caption, const char* nameLabel,
                               const char* dateLabel, const char* nameBox, const char* month,
                               const char* day, const char* year, QLineEdit*& nameEdit,
                               QComboBox*& monthList, QComboBox*& dayList, QComboBox*& yearList) {
        auto* frame = new QGroupBox(caption, central);
        frame->setObjectName(QLatin1String(frameName));
        frame->setFont(BoldVerdana());
        auto* grid = new QVBoxLayout(frame);
        QLabel* nameHeading = Heading(nameLabel, QStringLiteral("Name"), frame);
        grid->addWidget(nameHeading);
        nameEdit = new QLineEdit(frame);
        nameEdit->setObjectName(QLatin1String(nameBox));
        nameEdit->setFont(PlainFont());
        nameEdit->setAccessibleName(caption + QStringLiteral(": Name"));
        nameHeading->setBuddy(nameEdit);
        grid->addWidget(nameEdit);
        grid->addWidget(Heading(dateLabel, QStringLiteral("Birth Day"), frame));
        auto* row = new QHBoxLayout;
        monthList = List(month, caption + QStringLiteral(": Birth Month"), 7, frame);
        dayList = List(day, caption + QStringLiteral(": Birth Day"), 2, frame);
        yearList = List(year, caption + QStringLiteral(": Birth Year"), 4, frame);
        for (QComboBox* list : {monthList, dayList, yearList}) {
            list->setFont(PlainFont());
            row->addWidget(list);
        }
        row->setStretch(0, 3);
        row->setStretch(1, 1);
        row->setStretch(2, 2);
        grid->addLayout(row);
        return frame;
    };
    auto* frames = new QHBoxLayout;
    frames->addWidget(makePersonFrame("fraDetails", QStringLiteral("Your Details"), "Label1",
                                      "Label2", "txtName", "cboMonth", "cboDate", "cboYear",
                                      txtName_, cboMonth_, cboDate_, cboYear_));
    frames->addWidget(makePersonFrame("Frame1", QStringLiteral("Your Travel Companion's Details"),
                                      "Label5", "Label4", "txtName2", "cboMonth2", "cboDate2",
                                      "cboYear2", txtName2_, cboMonth2_, cboDate2_, cboYear2_));
    layout->addLayout(frames);

    auto* cmdProceed = new QPushButton(QStringLiteral("&Get Our Travel Compatibility"), central);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    cmdProceed->setFont(BoldVerdana());
    layout->addWidget(cmdProceed);

    auto* offers = MakeOfferFrame(central);
    offers->setFixedHeight(64);
    layout->addWidget(offers);

    for (QPushButton* button : {cmdOpen, cmdProceed}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);

    setTabOrder(txtName_, cboMonth_);
    setTabOrder(cboMonth_, cboDate_);
    setTabOrder(cboDate_, cboYear_);
    setTabOrder(cboYear_, txtName2_);
    setTabOrder(txtName2_, cboMonth2_);
    setTabOrder(cboMonth2_, cboDate2_);
    setTabOrder(cboDate2_, cboYear2_);
    setTabOrder(cboYear2_, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(AddMenuAction(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            [this] { close(); });
    AddWebMenus(this);

    SetUpWindow(this, "frmMain", 660, 360, PinkBackground);
    Form_Load();
}

void frmMain::Form_Load() {
    Fill({cboMonth_}, MonthList);
    Fill({cboMonth2_}, MonthList);
    Fill({cboDate_, cboDate2_}, DayList);
    Fill({cboYear_, cboYear2_}, YearList());
    for (QComboBox* list : {cboMonth_, cboDate_, cboYear_, cboMonth2_, cboDate2_, cboYear2_})
        list->setCurrentIndex(0);
    txtName_->setFocus();
}

void frmMain::focusUserName() {
    txtName_->setFocus(Qt::OtherFocusReason);
}
void frmMain::focusCompanionName() {
    txtName2_->setFocus(Qt::OtherFocusReason);
}

void frmMain::closeAsHandOver() {
    handOver_ = true;
    close();
}

void frmMain::setEntries(const std::array<std::string, 8>& entries) {
    txtName_->setText(QString::fromStdString(entries[0]));
    Select(cboMonth_, entries[1]);
    Select(cboDate_, entries[2]);
    Select(cboYear_, entries[3]);
    txtName2_->setText(QString::fromStdString(entries[4]));
    Select(cboMonth2_, entries[5]);
    Select(cboDate2_, entries[6]);
    Select(cboYear2_, entries[7]);
}

void frmMain::cmdProceed_Click() {
    RequestReading(Entry(txtName_, cboDate_, cboMonth_, cboYear_),
                   Entry(txtName2_, cboDate2_, cboMonth2_, cboYear2_), Program::instance());
}

void frmMain::cmdOpen_Click() {
    const QString path =
        platform().chooseOpenFile(this, QStringLiteral("Select the source file"),
                                  QStringLiteral("Quenlow (*.qnl)"), QStringLiteral("qnl"));
    if (!path.isEmpty())
        OpenSavedReading(path);
}

void frmMain::OpenSavedReading(const QString& path) {
    if (!path.endsWith(QStringLiteral("qnl"), Qt::CaseSensitive)) {
        platform().showMessage(this, QStringLiteral("Please Check The File."), MessageIcon::Error,
                               MessageButtons::Ok);
        return;
    }
    setEntries(ReadSavedReading(path));
    cmdProceed_Click();
    Program::instance().HideExitWindow();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Form_Unload: only a close by the user leads to the exit screen.
    event->accept();
    Program::instance().WindowClosing(this);
    if (!handOver_)
        Program::instance().ExitFlow();
}

} // namespace quenlow
