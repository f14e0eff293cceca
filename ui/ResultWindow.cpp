/*
 * Shows a reading in a main window with a tab bar above a stack of three pages: a travel page with
 * both persons' kind of travel and travel profile plus the pair reading, and one sun sign profile
 * page for each person. The constructor builds the pages; createTravelPage and createProfilePage
 * record their labels and text boxes in m_profiles and m_captions, and showReading later fills
 * them from the parts of a Reading that are present. Each picture box's sign is kept in
 * m_pictureSigns so showPictures can redraw the pictures when the window is shown or moves to
 * another screen. Text boxes empty the program's own clipboard text when their text changes and,
 * through eventFilter on their viewports, on mouse activity. Ctrl+Tab and Ctrl+Shift+Tab cycle
 * through the pages.
 */
#include "ui/ResultWindow.h"

#include "engine/PairTable.h"
#include "engine/SignTable.h"
#include "platform/Platform.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Pictures.h"
#include "ui/Promotions.h"
#include "ui/ScreenReader.h"
#include "ui/Text.h"
#include "ui/WindowSetUp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>

namespace quenlow {
namespace {

// This must equal the number of tabs and stacked pages. switchPage wraps modulo it, and pageNames
// is sized by it.
constexpr int PageCount = 3;

// The captions lblCaption_0 to lblCaption_26: on the travel page the two kinds of travel and the
// two travel profiles, then eleven on each profile page, then the pair's title.
constexpr int KindOfTravelCaption = 0;
// Captions 0 and 1 are the kinds of travel, and 2 and 3 are the travel profiles.
constexpr int TravelProfileCaption = 2;
constexpr int FirstProfileCaption = 4;
// Each profile page has eight rows plus the famous persons, positive traits and negative traits
// captions, which makes eleven. Person 1 uses 4 to 14 and person 2 uses 15 to 25.
constexpr int CaptionsPerProfile = 11;
// 4 + 2 × 11 = 26, the last caption index; caption() checks that it is one less than CaptionCount.
constexpr int PairTitleCaption = FirstProfileCaption + 2 * CaptionsPerProfile;

// What the pages show before a reading fills them, as the window was first drawn: the famous
// persons of Sagittarius, the travel compatibility of Sagittarius and Capricorn and the picture
// of Aquarius.
constexpr std::string_view InitialSign = "Sagittarius";
constexpr std::string_view InitialPartnerSign = "Capricorn";
constexpr std::string_view InitialPictureSign = "Aquarius";

std::string_view initialFamousPersons() {
    // If the sign is not in the table, the famous persons start empty.
    const std::optional<int> row = findSignRow(InitialSign);
    return row ? SignTable[static_cast<std::size_t>(*row)].FamousPersons : std::string_view();
}

std::string_view initialPairText() {
    // If the pair is not in the table, the compatibility text starts empty.
    const std::optional<int> row = findPairRow(InitialSign, InitialPartnerSign);
    return row ? PairTable[static_cast<std::size_t>(*row)].Text : std::string_view();
}

// How a table value reads on screen, in the user's language: "&&" as "&", line breaks kept.
QString shown(std::string_view context, std::string_view value) {
    // Translation runs on the table's own text; displayText then turns the result into label text,
    // and CR LF becomes LF.
    return displayText(translated(context, value))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString shown(std::string_view value) {
    // Values without a named context come from the sign table.
    return shown("SignTable", value);
}

QString plain(std::string_view text) {
    // This is for the plain text boxes: the text is translated and its line breaks converted, but
    // it does not go through displayText as shown() does.
    return translated("SignTable", text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QLabel* valueLabel(const QString& name, const QString& initial, const QString& accessibleName,
                   QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(plainFont());
    // Plain text format keeps a table value from ever being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(initial);
    // The accessible name is set separately, usually from the caption text, so a screen reader
    // names the value by its heading.
    label->setAccessibleName(accessibleName);
    return label;
}

QGroupBox* group(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    // The object name is the given name, and the group title uses bold Verdana.
    box->setObjectName(QLatin1String(name));
    box->setFont(boldVerdana());
    return box;
}

} // namespace

ResultWindow::ResultWindow(Platform& platform, QWidget* parent) : MainWindow(platform, parent) {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 0);
    layout->setSpacing(0);

    m_forum = makeForumLabel(m_platform, central);
    m_forum->setFixedHeight(22);
    layout->addWidget(m_forum);
    layout->addSpacing(6);

    m_tabs = new QTabBar(central);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_tabs->setAccessibleName(tr("Result Pages"));
    m_tabs->addTab(tr("Travel Compatibility"));
    m_tabs->addTab(tr("Your Sun Sign Profile"));
    m_tabs->addTab(tr("Your Companion's Sun Sign Profile"));
    m_tabs->setFont(boldVerdana());
    m_tabs->setFixedHeight(26);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    layout->addWidget(m_tabs);

    m_pages = new QStackedWidget(central);
    m_pages->setFixedHeight(482);
    m_pages->addWidget(createTravelPage());
    m_pages->addWidget(createProfilePage(0));
    m_pages->addWidget(createProfilePage(1));
    const char* pageNames[PageCount] = {"fraTravel", "fraSunSign", "fraSunSign2"};
    for (int i = 0; i < PageCount; ++i) {
        // The cast relies on createTravelPage and createProfilePage each returning a QFrame. Names
        // are matched by index, so their order must follow the addWidget calls above.
        auto* page = static_cast<QFrame*>(m_pages->widget(i));
        page->setObjectName(QLatin1String(pageNames[i]));
        page->setFrameShape(QFrame::StyledPanel);
        page->setAutoFillBackground(true);
        // Each page's accessible name is its tab's text.
        page->setAccessibleName(m_tabs->tabText(i));
    }
    layout->addWidget(m_pages);
    layout->addSpacing(8);
    layout->addWidget(createButtons());
    layout->addStretch(1);

    // A click on a tab and the shortcuts both go through showPage, which keeps the tab bar and the
    // stacked page in step.
    connect(m_tabs, &QTabBar::currentChanged, this, &ResultWindow::showPage);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { switchPage(1); });
    // On X11 and Wayland Shift+Tab arrives as Backtab, and the keyboard map offers the press
    // as Ctrl+Shift+Tab and as Ctrl+Backtab; a key event made without the map (as by QTest)
    // reads Ctrl+Shift+Backtab. Ctrl+Backtab stays out: a real press would then match two
    // keys of one shortcut, which Qt takes as ambiguous and does not act on.
    auto* previous = new QShortcut(this);
    previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    connect(previous, &QShortcut::activated, this, [this] { switchPage(-1); });

    createMenus();
    setUpWindow(this, "frmTravelAstrology", 780, 650, PinkBackground);
    // setCurrentIndex emits nothing when the tab is already current, so the first page is also
    // shown directly.
    m_tabs->setCurrentIndex(0);
    showPage(0);
    // The window opens with the focus on the page tabs, not on the forum line above them.
    m_tabs->setFocus();
}

QWidget* ResultWindow::createButtons() {
    auto* row = new QWidget(centralWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    // The offer frame sits at a fixed 470 by 64 to the left of the buttons.
    m_offers = makeOfferFrame(m_platform, row);
    m_offers->setFixedSize(470, 64);
    layout->addWidget(m_offers);
    layout->addSpacing(5);
    // handler is either a signal of this window, which the owner answers, or QWidget::close, in
    // the case of Exit.
    const auto button = [&](const char* name, const QString& caption, auto signal) {
        auto* b = new QPushButton(caption, row);
        b->setObjectName(QLatin1String(name));
        b->setFont(boldVerdana());
        b->setAutoDefault(false);
        b->setFixedSize(90, 30);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, signal);
        return b;
    };
    // Print and Back only emit signals; the window itself does not print or go back.
    button("cmdPrint", tr("&Print"), &ResultWindow::printRequested);
    button("cmdExit", tr("E&xit"), &QWidget::close);
    QPushButton* cmdBack = button("cmdBack", tr("&Back"), &ResultWindow::backRequested);
    layout->addStretch(1);
    // The forum line and the offer follow the buttons.
    chainLinks(cmdBack, m_forum, m_offers);
    return row;
}

void ResultWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    // The menu items emit the same signals and call the same close as the buttons.
    connect(addMenuAction(file, "mnuPrint", tr("&Print")), &QAction::triggered, this,
            &ResultWindow::printRequested);
    file->addSeparator();
    connect(addMenuAction(file, "mnuBack", tr("&Back")), &QAction::triggered, this,
            &ResultWindow::backRequested);
    file->addSeparator();
    connect(addMenuAction(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &QWidget::close);
    addWebMenus();
}

QLabel* ResultWindow::caption(int index, const QString& text, QWidget* parent) {
    // Indices run from 0 to PairTitleCaption, so this check ties the last index to the size of
    // m_captions.
    static_assert(PairTitleCaption + 1 == CaptionCount);
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblCaption_%1").arg(index));
    label->setTextFormat(Qt::PlainText);
    label->setFont(boldVerdana());
    // Each index is filled once while the pages are built. Later code reads captions by index, as
    // showPairReading does for the pair title.
    m_captions[index] = label;
    return label;
}

QPlainTextEdit* ResultWindow::textBox(const QString& name, const QString& accessibleName,
                                      QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setFont(plainFont());
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse tracking makes moves without a held button reach the viewport, and the filter sends
    // every press, release, double click and move to eventFilter.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    // A change of text, as showSignProfile makes, empties the program's own clipboard text.
    connect(box, &QPlainTextEdit::textChanged, this, [this] { m_platform.clearOwnClipboard(); });
    return box;
}

QFrame* ResultWindow::createTravelPage() {
    auto* page = new QFrame;
    auto* layout = new QVBoxLayout(page);

    QGroupBox* kinds = group("Frame1", tr("Kind Of Travel"), page);
    auto* kindsGrid = new QGridLayout(kinds);
    kindsGrid->addWidget(caption(KindOfTravelCaption, tr("Your Kind of Travel"), kinds), 0, 0);
    kindsGrid->addWidget(
        caption(KindOfTravelCaption + 1, tr("Your Partner's Kind of Travel"), kinds), 0, 1);

    QGroupBox* profiles = group("Frame2", tr("Travel Profile"), page);
    auto* profilesGrid = new QGridLayout(profiles);
    profilesGrid->addWidget(caption(TravelProfileCaption, tr("Your Travel Profile"), profiles), 0,
                            0);
    profilesGrid->addWidget(
        caption(TravelProfileCaption + 1, tr("Your Partner's Travel Profile"), profiles), 0, 1);

    // Column 0 is the user and column 1 the partner. The captions were made first so their texts
    // can serve as the accessible names of the values beneath them.
    for (int i = 0; i < 2; ++i) {
        QLabel* kind = valueLabel(QStringLiteral("lblKindOfTravel_%1").arg(i), tr("Travel Kind"),
                                  m_captions[KindOfTravelCaption + i]->text(), kinds);
        kind->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        kind->setMinimumHeight(46);
        kindsGrid->addWidget(kind, 1, i);
        m_profiles[i].kindOfTravel = kind;

        QPlainTextEdit* text = textBox(QStringLiteral("txtTravelProfile_%1").arg(i),
                                       m_captions[TravelProfileCaption + i]->text(), profiles);
        profilesGrid->addWidget(text, 1, i);
        m_profiles[i].travelProfile = text;
    }

    QGroupBox* pair = group("Frame3", tr("Travel Compatibility"), page);
    auto* pairLayout = new QVBoxLayout(pair);
    QLabel* title = caption(PairTitleCaption, tr("Your Partner's Travel Profile"), pair);
    title->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    pairLayout->addWidget(title);
    m_travelCompatibility = valueLabel(QStringLiteral("lblTravelCompatibility"),
                                       shown("PairTable", initialPairText()), QString(), pair);
    m_travelCompatibility->setWordWrap(true);
    m_travelCompatibility->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The reading itself is reached with Tab, after the travel profiles; with no name of its
    // own, a screen reader reads out its text.
    m_travelCompatibility->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    m_travelCompatibility->setFocusPolicy(Qt::StrongFocus);
    pairLayout->addWidget(m_travelCompatibility, 1);

    // The kinds of travel keep their natural height, and the profiles and the pair reading share
    // the extra height equally.
    layout->addWidget(kinds);
    layout->addWidget(profiles, 1);
    layout->addWidget(pair, 1);
    return page;
}

QFrame* ResultWindow::createProfilePage(int index) {
    auto* page = new QFrame;
    auto* layout = new QGridLayout(page);
    layout->setColumnStretch(1, 1);
    ProfileControls& c = m_profiles[index];
    // Example: index 1 uses captions 15 to 25, and name("lblElement") gives "lblElement_1".
    const int firstCaption = FirstProfileCaption + CaptionsPerProfile * index;
    const auto name = [index](const char* control) {
        return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(index);
    };
    struct Row {
        const char* heading;
        const char* control;
        const char* initial;
        QLabel** target;
    };
    // Each heading is both the caption and the value's accessible name, and the initial text shows
    // until a reading fills the value. The texts are marked for translation here and translated
    // with tr where they are used.
    const Row rows[] = {
        {QT_TR_NOOP("Element"), "lblElement", QT_TR_NOOP("Element"), &c.element},
        {QT_TR_NOOP("Ruling Planet"), "lblRulingPlanet", QT_TR_NOOP("Rulling Planet"),
         &c.rulingPlanet},
        {QT_TR_NOOP("Lucky Number"), "lblLuckyNumber", QT_TR_NOOP("Lucky Number"), &c.luckyNumber},
        {QT_TR_NOOP("Lucky Color"), "lblLuckyColor", QT_TR_NOOP("Lucky Color"), &c.luckyColor},
        {QT_TR_NOOP("Lucky Day"), "lblLuckyDay", QT_TR_NOOP("Lucky Day"), &c.luckyDay},
        {QT_TR_NOOP("BirthStone"), "lblBirthStone", QT_TR_NOOP("Birth Stone"), &c.birthStone},
        {QT_TR_NOOP("Quality"), "lblQuality", QT_TR_NOOP("Quality"), &c.quality},
        {QT_TR_NOOP("Compatibility"), "lblCompatibility", QT_TR_NOOP("Compatibility"),
         &c.compatibility},
    };
    int row = 0;
    // Rows 0 to 7 get the table's captions; famous persons, positive traits and negative traits
    // then take rows 8, 9 and 10, which makes the eleven captions.
    for (const Row& r : rows) {
        layout->addWidget(caption(firstCaption + row, tr(r.heading), page), row, 0);
        *r.target = valueLabel(name(r.control), tr(r.initial), tr(r.heading), page);
        layout->addWidget(*r.target, row, 1);
        ++row;
    }
    QLabel* famousHeading =
        caption(firstCaption + row, tr("Famous Personalities Born Under this Sign"), page);
    famousHeading->setWordWrap(true);
    famousHeading->setFixedWidth(200);
    layout->addWidget(famousHeading, row, 0);
    c.famousPersons = valueLabel(name("lblFamousPersons"), shown(initialFamousPersons()),
                                 famousHeading->text(), page);
    c.famousPersons->setWordWrap(true);
    layout->addWidget(c.famousPersons, row, 1);
    ++row;
    layout->addWidget(caption(firstCaption + row, tr("Positive Traits"), page), row, 0,
                      Qt::AlignTop);
    c.positiveTraits = textBox(name("txtPositiveTraits"), tr("Positive Traits"), page);
    // The trait boxes span columns 1 and 2 and share the leftover height through their row
    // stretch.
    layout->addWidget(c.positiveTraits, row, 1, 1, 2);
    layout->setRowStretch(row, 1);
    ++row;
    layout->addWidget(caption(firstCaption + row, tr("Negative Traits"), page), row, 0,
                      Qt::AlignTop);
    c.negativeTraits = textBox(name("txtNegativeTraits"), tr("Negative Traits"), page);
    layout->addWidget(c.negativeTraits, row, 1, 1, 2);
    layout->setRowStretch(row, 1);

    // The sign's name and picture at the top right.
    c.sunSign = valueLabel(name("lblSunSign"), tr("Element"), tr("Sun Sign"), page);
    c.sunSign->setFont(boldVerdana(14));
    c.sunSign->setAlignment(Qt::AlignCenter);
    layout->addWidget(c.sunSign, 0, 2, 2, 1);
    c.picture = new QLabel(page);
    c.picture->setObjectName(name("picSunSign"));
    c.picture->setAccessibleName(tr("Sun Sign Picture"));
    c.picture->setFixedSize(200, 200);
    // The picture spans rows 2 to 8 of column 2, below the sign's name, which spans rows 0 and 1.
    layout->addWidget(c.picture, 2, 2, 7, 1, Qt::AlignTop | Qt::AlignHCenter);
    return page;
}

void ResultWindow::showEvent(QShowEvent* event) {
    // A picture box that no reading has filled shows Aquarius. It is decoded only here: a
    // window filled before it is shown never needs it.
    for (QString& sign : m_pictureSigns) {
        // An empty entry marks a picture box that no reading has filled.
        if (sign.isEmpty())
            sign = fromUtf8(InitialPictureSign);
    }
    showPictures();
    // The pictures follow the pixel ratio of the screen the window is on.
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &ResultWindow::showPictures,
                Qt::UniqueConnection);
    MainWindow::showEvent(event);
}

void ResultWindow::showPictures() {
    for (std::size_t i = 0; i < m_profiles.size(); ++i) {
        // Entries still empty, such as before the first show with no reading, leave their box as
        // it is.
        if (!m_pictureSigns[i].isEmpty())
            m_profiles[i].picture->setPixmap(signPicture(m_pictureSigns[i], devicePixelRatioF()));
    }
}

void ResultWindow::showPage(int index) {
    // Indices outside 0 to PageCount − 1 are ignored.
    if (index < 0 || index >= PageCount)
        return;
    m_tabs->setCurrentIndex(index);
    m_pages->setCurrentIndex(index);
}

void ResultWindow::switchPage(int step) {
    // Adding PageCount keeps the index non-negative before the modulo. Example: from page 0 with
    // step −1, (0 − 1 + 3) % 3 = 2, so the walk wraps to the last page.
    showPage((m_tabs->currentIndex() + step + PageCount) % PageCount);
    announceCurrentTab(m_tabs);
}

void ResultWindow::showReading(const Reading& reading) {
    // Only the parts that are present are shown; a missing part leaves what the pages already
    // show.
    if (!reading.profile1.SignName.empty())
        showSignProfile(1, reading.profile1);
    if (!reading.profile2.SignName.empty())
        showSignProfile(2, reading.profile2);
    if (!reading.pair.Title.empty())
        showPairReading(reading.pair.Title, reading.pair.Text);
}

void ResultWindow::showSignProfile(int person, const SignProfile& profile) {
    // person is 1 or 2. The kind of travel and travel profile stored here belong to the travel
    // page, and the other fields belong to this person's profile page.
    ProfileControls& c = m_profiles[person - 1];
    c.birthStone->setText(shown(profile.BirthStone));
    c.compatibility->setText(shown(profile.Compatibility));
    c.element->setText(shown(profile.Element));
    c.famousPersons->setText(shown(profile.FamousPersons));
    c.luckyColor->setText(shown(profile.LuckyColor));
    c.luckyDay->setText(shown(profile.LuckyDay));
    c.luckyNumber->setText(shown(profile.LuckyNumber));
    c.quality->setText(shown(profile.Quality));
    c.rulingPlanet->setText(shown(profile.RulingPlanet));
    c.sunSign->setText(shown(profile.SignName));
    c.kindOfTravel->setText(shown(profile.KindOfTravel));
    c.travelProfile->setPlainText(plain(profile.TravelProfile));
    c.negativeTraits->setPlainText(plain(profile.NegativeTraits));
    c.positiveTraits->setPlainText(plain(profile.PositiveTraits));
    // The sign is recorded so showPictures can redraw this picture later, and it is drawn at once
    // at the current pixel ratio.
    QString& pictureSign = m_pictureSigns[static_cast<std::size_t>(person - 1)];
    pictureSign = fromUtf8(profile.SignName);
    c.picture->setPixmap(signPicture(pictureSign, devicePixelRatioF()));
}

void ResultWindow::showPairReading(std::string_view title, std::string_view text) {
    m_captions[PairTitleCaption]->setText(
        tr("Travel Compatibility of %1").arg(fromUtf8(translatedPairTitle(title, translatedUtf8))));
    // The caption is resized to fit the new title.
    m_captions[PairTitleCaption]->adjustSize();
    m_travelCompatibility->setText(shown("PairTable", text));
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse activity on the watched text-box viewports empties the program's own clipboard
    // text; every event still goes to the base filter, whose result decides whether it is
    // consumed.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        m_platform.clearOwnClipboard();
        break;
    default:
        break;
    }
    return MainWindow::eventFilter(watched, event);
}

} // namespace quenlow
