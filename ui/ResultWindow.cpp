#include "ResultWindow.h"

#include "LinkLabel.h"
#include "Menus.h"
#include "PairTable.h"
#include "Platform.h"
#include "Program.h"
#include "Promotions.h"
#include "ReportWindow.h"
#include "WindowStyle.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace quenlow {
namespace {

constexpr int WindowWidth = 780;
constexpr int WindowHeight = 650;
const QRect PageArea(10, 60, 760, 482);

// How a stored value reads on screen: "&&" as "&", line breaks kept.
QString Shown(std::string_view value) {
    return DisplayText(FromUtf8(value)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QLabel* ValueLabel(const QString& name, const QString& initial, const QString& accessibleName,
                   QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(PlainFont());
    label->setTextFormat(Qt::PlainText);
    label->setText(initial);
    label->setAccessibleName(accessibleName);
    return label;
}

} // namespace

frmTravelAstrology::frmTravelAstrology(QWidget* parent) : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    MakeForumLabel(central)->setGeometry(10, 6, 760, 22);

    tabs_ = new QTabBar(central);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setAccessibleName(QStringLiteral("Result Pages"));
    tabs_->addTab(QStringLiteral("Travel Compatibility"));
    tabs_->addTab(QStringLiteral("Your Sun Sign Profile"));
    tabs_->addTab(QStringLiteral("Your Companion's Sun Sign Profile"));
    tabs_->setFont(BoldVerdana());
    tabs_->setGeometry(10, 34, 760, 27);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);

    // The three pages lie one over the other; the selected tab's page is brought to the front.
    pages_[2] = MakeProfilePage(1, central);
    pages_[1] = MakeProfilePage(0, central);
    pages_[0] = MakeTravelPage(central);
    pages_[0]->setObjectName(QStringLiteral("fraTravel"));
    pages_[1]->setObjectName(QStringLiteral("fraSunSign"));
    pages_[2]->setObjectName(QStringLiteral("fraSunSign2"));
    for (QFrame* page : pages_) {
        page->setGeometry(PageArea);
        page->setFrameShape(QFrame::StyledPanel);
        page->setAutoFillBackground(true);
    }

    auto* offers = MakeOfferFrame(central);
    offers->setGeometry(10, 550, 470, 64);

    auto makeButton = [&](const char* name, const QString& caption, int x, auto handler) {
        auto* button = new QPushButton(caption, central);
        button->setObjectName(QLatin1String(name));
        button->setFont(BoldVerdana());
        button->setAutoDefault(false);
        button->setGeometry(x, 567, 90, 30);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    makeButton("cmdPrint", QStringLiteral("&Print"), 490, &frmTravelAstrology::cmdPrint_Click);
    makeButton("cmdExit", QStringLiteral("E&xit"), 585, &frmTravelAstrology::cmdExit_Click);
    makeButton("cmdBack", QStringLiteral("&Back"), 680, &frmTravelAstrology::cmdBack_Click);

    connect(tabs_, &QTabBar::currentChanged, this, &frmTravelAstrology::Tabs_Click);

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(AddMenuAction(file, "mnuPrint", QStringLiteral("&Print")), &QAction::triggered, this,
            &frmTravelAstrology::cmdPrint_Click);
    file->addSeparator();
    connect(AddMenuAction(file, "mnuBack", QStringLiteral("&Back")), &QAction::triggered, this,
            &frmTravelAstrology::cmdBack_Click);
    file->addSeparator();
    connect(AddMenuAction(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &frmTravelAstrology::cmdExit_Click);
    AddWebMenus(this);

    SetUpWindow(this, "frmTravelAstrology", WindowWidth, WindowHeight, PinkBackground);
    Form_Load();
}

QLabel* frmTravelAstrology::Caption(int index, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblCaption_%1").arg(index));
    label->setTextFormat(Qt::PlainText);
    label->setFont(BoldVerdana());
    lblCaption_[index] = label;
    return label;
}

QPlainTextEdit* frmTravelAstrology::TextBox(const QString& name, const QString& accessibleName,
                                            QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setFont(PlainFont());
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    connect(box, &QPlainTextEdit::textChanged, this, [] { platform().clearClipboard(); });
    return box;
}

QFrame* frmTravelAstrology::MakeTravelPage(QWidget* parent) {
    auto* page = new QFrame(parent);
    auto* layout = new QVBoxLayout(page);

    auto* kinds = new QGroupBox(QStringLiteral("Kind Of Travel"), page);
    kinds->setObjectName(QStringLiteral("Frame1"));
    kinds->setFont(BoldVerdana());
    auto* kindsGrid = new QGridLayout(kinds);
    kindsGrid->addWidget(Caption(0, QStringLiteral("Your Kind of Travel"), kinds), 0, 0);
    kindsGrid->addWidget(Caption(1, QStringLiteral("Your Partner's Kind of Travel"), kinds), 0, 1);

    auto* profiles = new QGroupBox(QStringLiteral("Travel Profile"), page);
    profiles->setObjectName(QStringLiteral("Frame2"));
    profiles->setFont(BoldVerdana());
    auto* profilesGrid = new QGridLayout(profiles);
    profilesGrid->addWidget(Caption(2, QStringLiteral("Your Travel Profile"), profiles), 0, 0);
    profilesGrid->addWidget(Caption(3, QStringLiteral("Your Partner's Travel Profile"), profiles),
                            0, 1);

    for (int i = 0; i < 2; ++i) {
        QLabel* kind = ValueLabel(QStringLiteral("lblKindOfTravel_%1").arg(i),
                                  QStringLiteral("Travel Kind"), lblCaption_[i]->text(), kinds);
        kind->setFont(PlainFont());
        kind->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        kind->setMinimumHeight(46);
        kindsGrid->addWidget(kind, 1, i);
        profile_[i].lblKindOfTravel = kind;

        QPlainTextEdit* text = TextBox(QStringLiteral("txtTravelProfile_%1").arg(i),
                                       lblCaption_[2 + i]->text(), profiles);
        text->setFont(PlainFont());
        profilesGrid->addWidget(text, 1, i);
        profile_[i].txtTravelProfile = text;
    }

    auto* pair = new QGroupBox(QStringLiteral("Travel Compatibility"), page);
    pair->setObjectName(QStringLiteral("Frame3"));
    pair->setFont(BoldVerdana());
    auto* pairLayout = new QVBoxLayout(pair);
    QLabel* heading = Caption(26, QStringLiteral("Your Partner's Travel Profile"), pair);
    heading->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    pairLayout->addWidget(heading);
    lblTravelCompatibility_ =
        ValueLabel(QStringLiteral("lblTravelCompatibility"), Shown(PairTable[69].Text),
                   QStringLiteral("Travel Compatibility"), pair);
    lblTravelCompatibility_->setFont(PlainFont());
    lblTravelCompatibility_->setWordWrap(true);
    lblTravelCompatibility_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pairLayout->addWidget(lblTravelCompatibility_, 1);

    layout->addWidget(kinds);
    layout->addWidget(profiles, 1);
    layout->addWidget(pair, 1);
    return page;
}

QFrame* frmTravelAstrology::MakeProfilePage(int index, QWidget* parent) {
    auto* page = new QFrame(parent);
    auto* layout = new QGridLayout(page);
    layout->setColumnStretch(1, 1);
    ProfileControls& c = profile_[index];
    const int firstCaption = 4 + 11 * index;
    const auto name = [index](const char* control) {
        return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(index);
    };
    struct Row {
        const char* heading;
        const char* control;
        const char* initial;
        QLabel** target;
    };
    const Row rows[] = {
        {"Element", "lblElement", "Element", &c.lblElement},
        {"Ruling Planet", "lblRulingPlanet", "Rulling Planet", &c.lblRulingPlanet},
        {"Lucky Number", "lblLuckyNumber", "Lucky Number", &c.lblLuckyNumber},
        {"Lucky Color", "lblLuckyColor", "Lucky Color", &c.lblLuckyColor},
        {"Lucky Day", "lblLuckyDay", "Lucky Day", &c.lblLuckyDay},
        {"BirthStone", "lblBirthStone", "Birth Stone", &c.lblBirthStone},
        {"Quality", "lblQuality", "Quality", &c.lblQuality},
        {"Compatibility", "lblCompatibility", "Compatibility", &c.lblCompatibility},
    };
    int row = 0;
    for (const Row& r : rows) {
        layout->addWidget(Caption(firstCaption + row, QLatin1String(r.heading), page), row, 0);
        *r.target =
            ValueLabel(name(r.control), QLatin1String(r.initial), QLatin1String(r.heading), page);
        layout->addWidget(*r.target, row, 1);
        ++row;
    }
    QLabel* famousHeading = Caption(
        firstCaption + row, QStringLiteral("Famous Personalities Born Under this Sign"), page);
    famousHeading->setWordWrap(true);
    famousHeading->setFixedWidth(200);
    layout->addWidget(famousHeading, row, 0);
    c.lblFamousPersons = ValueLabel(name("lblFamousPersons"), Shown(SignTable[8].FamousPersons),
                                    famousHeading->text(), page);
    c.lblFamousPersons->setWordWrap(true);
    layout->addWidget(c.lblFamousPersons, row, 1);
    ++row;
    layout->addWidget(Caption(firstCaption + row, QStringLiteral("Positive Traits"), page), row, 0,
                      Qt::AlignTop);
    c.txtPositiveTraits =
        TextBox(name("txtPositiveTraits"), QStringLiteral("Positive Traits"), page);
    layout->addWidget(c.txtPositiveTraits, row, 1, 1, 2);
    layout->setRowStretch(row, 1);
    ++row;
    layout->addWidget(Caption(firstCaption + row, QStringLiteral("Negative Traits"), page), row, 0,
                      Qt::AlignTop);
    c.txtNegativeTraits =
        TextBox(name("txtNegativeTraits"), QStringLiteral("Negative Traits"), page);
    layout->addWidget(c.txtNegativeTraits, row, 1, 1, 2);
    layout->setRowStretch(row, 1);

    // The sign's name and picture at the top right.
    c.lblSunSign =
        ValueLabel(name("lblSunSign"), QStringLiteral("Element"), QStringLiteral("Sun Sign"), page);
    c.lblSunSign->setFont(BoldVerdana(14));
    c.lblSunSign->setAlignment(Qt::AlignCenter);
    layout->addWidget(c.lblSunSign, 0, 2, 2, 1);
    c.picSunSign = new QLabel(page);
    c.picSunSign->setObjectName(name("picSunSign"));
    c.picSunSign->setAccessibleName(QStringLiteral("Sun Sign Picture"));
    c.picSunSign->setFixedSize(200, 200);
    c.picSunSign->setPixmap(SignPicture(11));
    layout->addWidget(c.picSunSign, 2, 2, 7, 1, Qt::AlignTop | Qt::AlignHCenter);
    return page;
}

void frmTravelAstrology::Form_Load() {
    tabs_->setCurrentIndex(0);
    pages_[0]->raise();
}

void frmTravelAstrology::Tabs_Click() {
    const int number = tabs_->currentIndex() + 1;
    if (number >= 1 && number <= 3)
        pages_[number - 1]->raise();
}

void frmTravelAstrology::ShowSignProfile(int person, const SignProfile& profile,
                                         int pictureNumber) {
    if (person != 1 && person != 2)
        return;
    ProfileControls& c = profile_[person - 1];
    c.lblBirthStone->setText(Shown(profile.BirthStone));
    c.lblCompatibility->setText(Shown(profile.Compatibility));
    c.lblElement->setText(Shown(profile.Element));
    c.lblFamousPersons->setText(Shown(profile.FamousPersons));
    c.lblLuckyColor->setText(Shown(profile.LuckyColor));
    c.lblLuckyDay->setText(Shown(profile.LuckyDay));
    c.lblLuckyNumber->setText(Shown(profile.LuckyNumber));
    c.lblQuality->setText(Shown(profile.Quality));
    c.lblRulingPlanet->setText(Shown(profile.RulingPlanet));
    c.lblSunSign->setText(Shown(profile.SignName));
    c.lblKindOfTravel->setText(Shown(profile.KindOfTravel));
    const auto plain = [](std::string_view text) {
        return FromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    c.txtTravelProfile->setPlainText(plain(profile.TravelProfile));
    c.txtNegativeTraits->setPlainText(plain(profile.NegativeTraits));
    c.txtPositiveTraits->setPlainText(plain(profile.PositiveTraits));
    c.picSunSign->setPixmap(SignPicture(pictureNumber));
}

void frmTravelAstrology::ShowPairReading(std::string_view title, std::string_view text) {
    lblCaption_[26]->setText(QStringLiteral("Travel Compatibility of ") + FromUtf8(title));
    lblCaption_[26]->adjustSize();
    lblTravelCompatibility_->setText(Shown(text));
}

void frmTravelAstrology::cmdPrint_Click() {
    ShowReportWindow(this);
}

void frmTravelAstrology::cmdBack_Click() {
    Program::instance().Back();
}

void frmTravelAstrology::cmdExit_Click() {
    close();
}

void frmTravelAstrology::closeAsHandOver() {
    handOver_ = true;
    close();
}

void frmTravelAstrology::closeEvent(QCloseEvent* event) {
    event->accept();
    Program::instance().WindowClosing(this);
    if (!handOver_)
        Program::instance().ExitFlow();
}

bool frmTravelAstrology::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        platform().clearClipboard();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quenlow
