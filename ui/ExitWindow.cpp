/*
 * Builds the farewell window. The left column holds the icon and caption, one promotion drawn at
 * random, the visit check box, Exit and a refer-a-friend form; the right column is a navy panel on
 * the maker's other programs with a link. The constructor builds both parts, lays them out,
 * corrects the group margins, places the message field by hand, sets the tab order and then calls
 * load(). The five form fields share one event filter: it clears a field's placeholder text on
 * focus-in, restores it on focus-out when the field is left blank, and refuses spaces in the two
 * e-mail fields. submitReferral() checks the entries before passing them on, and closing the
 * window emits closed().
 */
#include "ui/ExitWindow.h"

#include "platform/Platform.h"
#include "ui/Caption.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Pictures.h"
#include "ui/Referral.h"
#include "ui/ScreenReader.h"
#include "ui/Text.h"
#include "ui/WebPages.h"
#include "ui/WindowSetUp.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>

namespace quenlow {
namespace {

// The promotional texts of Label2, one drawn per load.
constexpr std::array<const char*, 4> PromotionTexts = {
    QT_TRANSLATE_NOOP(
        "quenlow::ExitWindow",
        "Free programs like this one can be created and maintained only with the support of their "
        "users. The best way to support us is to visit our forum at www.quenlow.example regularly "
        "and take part in its discussions and other activities."),
    QT_TRANSLATE_NOOP(
        "quenlow::ExitWindow",
        "Please visit our forum at www.quenlow.example regularly and support it by taking part in "
        "the discussions and other activities. Without such regular visits we cannot support and "
        "maintain these programs."),
    QT_TRANSLATE_NOOP(
        "quenlow::ExitWindow",
        "www.quenlow.example is a free online discussion forum for all things esoteric. To help us "
        "develop and maintain this software, please visit it regularly."),
    QT_TRANSLATE_NOOP(
        "quenlow::ExitWindow",
        "Our forum at www.quenlow.example needs your help! Visiting it regularly and taking part "
        "in its discussions and activities helps us maintain and develop more programs like this "
        "one."),
};

// Marked for translation only; it is translated where used, with tr() under the same context.
constexpr const char* OtherProgramsText = QT_TRANSLATE_NOOP(
    "quenlow::ExitWindow",
    "Enjoyed this software? Then try our other astrology, psychic, tarot, numerology and occult "
    "programs. They are simple, easy to use, fun and informative. Try them out and share the "
    "experience with your friends and family!");

constexpr QRgb DarkBlue = qRgb(0, 0, 192);

// A group box with a white bold caption on navy.
QGroupBox* navyGroup(const QString& caption, const char* name) {
    auto* group = named(new QGroupBox(caption), name);
    // The selector uses the box's object name, so the style reaches only this box and not the
    // controls inside it. The 22 pixel top padding leaves room for the caption drawn 4 pixels
    // down.
    group->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { background-color: rgb(0, 0, 128); border: 1px solid "
                       "rgb(0, 0, 128); margin: 0px; padding-top: 22px; }"
                       "QGroupBox#%1::title { subcontrol-origin: padding; subcontrol-position: "
                       "top left; left: 8px; top: 4px; color: white; }")
            .arg(QLatin1String(name)));
    QFont font = group->font();
    font.setBold(true);
    group->setFont(font);
    return group;
}

// Margins that put the first control of a group box's layout at (left, top) of the box and keep
// the controls `right` and `bottom` from its edges, whatever room the box's own frame and
// caption take. Called once the box is in its window, with the window's font.
void placeInGroup(QGroupBox* group, int left, int top, int right, int bottom) {
    // Polishing first applies the style sheet's padding, so contentsMargins() reports the room the
    // frame and caption really take. For example, a frame top of 22 with top 30 gives the layout
    // an 8 pixel top margin.
    group->ensurePolished();
    const QMargins frame = group->contentsMargins();
    group->layout()->setContentsMargins(left - frame.left(), top - frame.top(),
                                        right - frame.right(), bottom - frame.bottom());
}

} // namespace

ExitWindow::ExitWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_platform(platform) {
    readAsDialog(this);
    setUpWindow(this, "frmExit", 740, 315, Qt::white);
    // The window frees itself once closed.
    setAttribute(Qt::WA_DeleteOnClose);

    QLayout* leftPart = createLeftPart();
    m_otherPrograms = createOtherPrograms();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(leftPart);
    layout->addWidget(m_otherPrograms);
    // Run after both groups sit in this window's layout, so their polish uses the window's font
    // and style.
    placeInGroup(m_referralGroup, 12, 30, 12, 7);
    placeInGroup(m_otherPrograms, 12, 34, 12, 17);
    // Beyond the form's visible rectangle, below its button: reachable only with the Tab key.
    // No layout places a control outside its box, so this one field is placed by hand.
    m_message->setGeometry(12, 150, 484, 60);

    // Tab runs Exit, the visit box, the name, the submit button, the two e-mails, the friend's
    // name and then the message.
    QWidget::setTabOrder(m_closeButton, m_visitBox);
    QWidget::setTabOrder(m_visitBox, m_name);
    QWidget::setTabOrder(m_name, m_submitButton);
    QWidget::setTabOrder(m_submitButton, m_email);
    QWidget::setTabOrder(m_email, m_friendEmail);
    QWidget::setTabOrder(m_friendEmail, m_friendName);
    QWidget::setTabOrder(m_friendName, m_message);
    // The link comes after the form.
    QWidget::setTabOrder(m_message, m_veltranoLink);
    // Exit holds the focus when the window opens.
    m_closeButton->setFocus();

    // Runs last, because it fills widgets that the create functions made.
    load();
}

// The icon and title, the promotion, the visit box, Exit and the refer-a-friend form.
QLayout* ExitWindow::createLeftPart() {
    m_icon = named(new QLabel, "picExitIcon");
    m_icon->setFixedSize(32, 32);

    m_title = named(new QLabel, "lblExitTitle");
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(18);
    m_title->setFont(titleFont);

    m_promotion = named(new QLabel, "Label2");
    m_promotion->setTextFormat(Qt::PlainText);
    m_promotion->setWordWrap(true);
    m_promotion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = m_promotion->font();
    bold.setBold(true);
    m_promotion->setFont(bold);
    m_promotion->setFixedHeight(66);

    // Only the host part of the address is shown, without its scheme or path.
    const QString site = QUrl(fromUtf8(PublisherBaseAddress)).host();
    m_visitBox = named(new QCheckBox(tr("Click Here To Visit %1 Now").arg(site)), "Check1");
    m_visitBox->setFont(verdana(14.25));
    setTextColour(m_visitBox, QColor(DarkBlue));
    m_visitBox->setCursor(Qt::PointingHandCursor);
    m_visitBox->setFixedHeight(30);
    // The clicked signal fires only on user clicks, so the setChecked(false) in visitHomePage()
    // does not call it again.
    connect(m_visitBox, &QCheckBox::clicked, this, &ExitWindow::visitHomePage);

    m_closeButton = named(new QPushButton(tr("E&xit")), "cmdClose");
    m_closeButton->setFixedSize(90, 28);
    // Closing goes through closeEvent(), which emits closed().
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_referralGroup = createReferralForm();
    // Fixed height, so the form keeps its size inside the left column.
    m_referralGroup->setFixedHeight(131);

    // The icon two pixels below the title's top.
    auto* iconPlace = new QVBoxLayout;
    iconPlace->setContentsMargins(0, 2, 0, 4);
    iconPlace->addWidget(m_icon);
    auto* title = new QHBoxLayout;
    title->setSpacing(10);
    title->addLayout(iconPlace);
    title->addWidget(m_title, 0, Qt::AlignLeft | Qt::AlignTop);
    title->addStretch(1);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    exitRow->addWidget(m_closeButton);

    auto* part = new QVBoxLayout;
    part->setContentsMargins(0, 8, 0, 6);
    part->setSpacing(0);
    part->addLayout(title);
    part->addWidget(m_promotion);
    part->addWidget(m_visitBox);
    part->addSpacing(2);
    part->addLayout(exitRow);
    part->addSpacing(6);
    part->addWidget(m_referralGroup);
    part->addStretch(1);
    return part;
}

QGroupBox* ExitWindow::createReferralForm() {
    QGroupBox* group = navyGroup(tr("Refer A Friend"), "Frame2");
    // Each line edit starts with its placeholder as its real text, and the same text serves as its
    // accessible name. The event filter on this window handles the field's placeholder and space
    // rules.
    const auto field = [this, group](const char* name, const char* placeholder) {
        auto* edit = named(new QLineEdit(referralText(placeholder), group), name);
        edit->setAccessibleName(referralText(placeholder));
        edit->setFont(plainFont());
        // Fixed size, so both grid columns are the same width.
        edit->setFixedSize(236, 26);
        edit->installEventFilter(this);
        announceFocusFirst(edit);
        return edit;
    };
    m_name = field("txtName", Placeholder::Name);
    m_email = field("txtEmail", Placeholder::Email);
    m_friendName = field("txtFriendName", Placeholder::FriendName);
    m_friendEmail = field("txtFriendEmail", Placeholder::FriendEmail);

    m_submitButton = named(new QPushButton(tr("Refer A Friend &Now"), group), "cmdSubmit");
    QFont submitFont = m_submitButton->font();
    submitFont.setBold(true);
    m_submitButton->setFont(submitFont);
    m_submitButton->setFixedSize(180, 28);
    connect(m_submitButton, &QPushButton::clicked, this, &ExitWindow::submitReferral);

    // Parented to the group but never added to its layout; the constructor places it by hand.
    m_message = named(new QPlainTextEdit(group), "txtMessage");
    m_message->setAccessibleName(referralText(Placeholder::Message));
    // The starting text is the placeholder followed by a line break.
    m_message->setPlainText(referralText(Placeholder::Message) + QStringLiteral("\r\n"));
    m_message->setFont(plainFont());
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of inserting a tab, so the field takes its place in the tab
    // chain.
    m_message->setTabChangesFocus(true);
    // Gets the same placeholder handling as the line edits, but not the space rule, which applies
    // only to the e-mail fields.
    m_message->installEventFilter(this);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(6);
    fields->addWidget(m_name, 0, 0);
    fields->addWidget(m_email, 0, 1);
    fields->addWidget(m_friendName, 1, 0);
    fields->addWidget(m_friendEmail, 1, 1);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(0);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addWidget(m_submitButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return group;
}

// The right-hand column: the maker's other programs.
QGroupBox* ExitWindow::createOtherPrograms() {
    // Fixed width for the right-hand column; the left part takes the rest of the window.
    QGroupBox* group = navyGroup(tr("Download Veltrano"), "Frame6");
    group->setFixedWidth(212);
    m_otherProgramsText = named(new QLabel, "Label3");
    readWithWindow(m_otherProgramsText);
    m_otherProgramsText->setText(tr(OtherProgramsText));
    m_otherProgramsText->setTextFormat(Qt::PlainText);
    m_otherProgramsText->setWordWrap(true);
    m_otherProgramsText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_otherProgramsText->setFont(plainFont());
    setTextColour(m_otherProgramsText, Qt::white);
    // Fixed height, so the link below always sits at the same place.
    m_otherProgramsText->setFixedHeight(200);

    m_veltranoLink = named(new LinkLabel(tr("Click Here To Visit Veltrano")), "lblGoToHome");
    QFont linkFont = m_veltranoLink->font();
    linkFont.setBold(true);
    m_veltranoLink->setFont(linkFont);
    setTextColour(m_veltranoLink, Qt::yellow);
    m_veltranoLink->setFixedHeight(28);
    openPageOnClick(m_veltranoLink, m_platform, Page::Veltrano);

    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(0);
    layout->addWidget(m_otherProgramsText);
    // Leaves a 36 pixel gap between the text and the link.
    layout->addSpacing(36);
    layout->addWidget(m_veltranoLink);
    layout->addStretch(1);
    return group;
}

void ExitWindow::load() {
    setWindowTitle(fromUtf8(WindowCaption));
    m_title->setText(fromUtf8(WindowCaption));

    const QPixmap icon = programIconPixmap();
    if (!icon.isNull())
        setWindowIcon(icon);
    m_icon->setScaledContents(true);
    m_icon->setPixmap(icon);

    // Seeds before the draw, so each load can show a different text.
    m_platform.seedRandom();
    // Scales the draw to 0 through 3; for example, 0.6 gives floor(2.4) = 2, the third text. The
    // clamp keeps an index in the array's range even if a draw reached 1.
    const int k = std::clamp(static_cast<int>(std::floor(4 * m_platform.random())), 0, 3);
    m_promotion->setText(tr(PromotionTexts[static_cast<std::size_t>(k)]));

    // Set while the window is still hidden; on a visible window Qt would hide it when its flags
    // change.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void ExitWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted, and the delete-on-close attribute then frees the window.
    event->accept();
    emit closed();
}

// A click that checks the box opens the home page; the box never stays checked.
void ExitWindow::visitHomePage() {
    // Acts only on a click that checked the box.
    if (!m_visitBox->isChecked())
        return;
    m_visitBox->setChecked(false);
    openWebPage(m_platform, Page::Home);
}

void ExitWindow::submitReferral() {
    // Writes straight into m_referral, so the entries are kept even when the checks below refuse
    // them.
    ReferralRequest& request = m_referral;
    // Each entry is stored after trimSpaces(), so a field that still shows its placeholder stores
    // the placeholder text.
    request.name = trimSpaces(fieldText(m_name));
    request.email = trimSpaces(fieldText(m_email));
    request.message = trimSpaces(fieldText(m_message));
    request.friendName = trimSpaces(fieldText(m_friendName));
    request.friendEmail = trimSpaces(fieldText(m_friendEmail));

    const auto refuse = [this](const char* message) {
        m_platform.showMessage(this, referralText(message), MessageIcon::Error, MessageButtons::Ok);
    };
    // Runs first, so two equal addresses, blank ones included, get the distinct-address message
    // rather than the format one.
    if (request.email == request.friendEmail)
        return refuse(ReferralMessage::DistinctEmails);
    // True when either address lacks the character; for example, "a@b" lacks '.' and is refused.
    const auto lacks = [&request](QChar c) {
        return !request.email.contains(c) || !request.friendEmail.contains(c);
    };
    if (lacks(QLatin1Char('@')) || lacks(QLatin1Char('.')))
        return refuse(ReferralMessage::ProperEmail);
    // The quenlow:: qualifier reaches the free function, which the member of the same name would
    // otherwise hide.
    quenlow::submitReferral(m_platform, request, this);
}

bool ExitWindow::eventFilter(QObject* watched, QEvent* event) {
    // Null for a watched object that is not a widget; only the form's fields install this filter.
    auto* field = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Switching to another window is no move between the form's fields.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // Focus moving in clears the placeholder, and focus moving out restores it.
        if (event->type() == QEvent::FocusIn)
            clearPlaceholder(field);
        else
            restorePlaceholder(field);
        break;
    }
    case QEvent::KeyPress:
        // In the e-mail fields, a refused key is swallowed by returning true; any other key falls
        // through to the base filter.
        if (watched == m_email || watched == m_friendEmail)
            return refuseSpace(static_cast<QLineEdit*>(watched),
                               static_cast<QKeyEvent*>(event)->text());
        break;
    default:
        break;
    }
    // The base filter passes the event on to the watched field.
    return QWidget::eventFilter(watched, event);
}

void ExitWindow::clearPlaceholder(QWidget* field) {
    // Clears the field only while it still holds its placeholder, so a field with the user's own
    // text keeps it.
    if (trimSpaces(fieldText(field)) == placeholderOf(field))
        setFieldText(field, QString());
}

void ExitWindow::restorePlaceholder(QWidget* field) {
    // A field left blank, or holding only what trimSpaces() removes, gets its placeholder back.
    if (trimSpaces(fieldText(field)).isEmpty())
        setFieldText(field, placeholderOf(field));
}

bool ExitWindow::refuseSpace(QLineEdit* field, const QString& typed) {
    // Only a key whose text is exactly one space is refused; any other key goes through.
    if (typed != QLatin1String(" "))
        return false;
    m_platform.showMessage(this, referralText(ReferralMessage::SpaceInEmail), MessageIcon::Error,
                           MessageButtons::Ok);
    // The message box takes the focus away, so the e-mail field gets it back.
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

// A field's text with line breaks as CR LF.
QString ExitWindow::fieldText(QWidget* field) const {
    // The plain text edit separates lines with LF; each one becomes CR LF.
    if (field == m_message)
        return m_message->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Any field other than the message is taken to be one of the four line edits.
    return static_cast<QLineEdit*>(field)->text();
}

void ExitWindow::setFieldText(QWidget* field, const QString& text) {
    if (field == m_message)
        m_message->setPlainText(text);
    else
        static_cast<QLineEdit*>(field)->setText(text);
}

// Maps a field to its placeholder by identity.
QString ExitWindow::placeholderOf(QWidget* field) const {
    if (field == m_name)
        return referralText(Placeholder::Name);
    if (field == m_email)
        return referralText(Placeholder::Email);
    if (field == m_friendName)
        return referralText(Placeholder::FriendName);
    if (field == m_friendEmail)
        return referralText(Placeholder::FriendEmail);
    // Every field that is not one of the four line edits gets the message's placeholder.
    return referralText(Placeholder::Message);
}

} // namespace quenlow
