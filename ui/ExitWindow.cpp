#include "ExitWindow.h"

#include "LinkLabel.h"
#include "Platform.h"
#include "Program.h"
#include "Reading.h"
#include "Referral.h"
#include "WebPages.h"
#include "WindowStyle.h"

#include <QCheckBox>
#include <QCloseEvent>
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
constexpr std::array<std::string_view, 4> PromotionTexts = {
    "Free programs like this one can be created and maintained only with the support of their "
    "users. The best way to support us is to visit our forum at www.quenlow.example regularly "
    "and take part in its discussions and other activities.",
    "Please visit our forum at www.quenlow.example regularly and support it by taking part in "
    "the discussions and other activities. Without such regular visits we cannot support and "
    "maintain these programs.",
    "www.quenlow.example is a free online discussion forum for all things esoteric. To help us "
    "develop and maintain this software, please visit it regularly.",
    "Our forum at www.quenlow.example needs your help! Visiting it regularly and taking part in "
    "its discussions and activities helps us maintain and develop more programs like this one.",
};

constexpr std::string_view OtherProgramsText =
    "Enjoyed this software? Then try our other astrology, psychic, tarot, numerology and occult "
    "programs. They are simple, easy to use, fun and informative. Try them out and share the "
    "experience with your friends and family!";

const QColor Navy(0, 0, 128);
const QColor DarkBlue(0, 0, 192);

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A group box with a white bold caption on navy.
QGroupBox* NavyGroup(const QString& caption, const char* name, QWidget* parent) {
    auto* group = Named(new QGroupBox(caption, parent), name);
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

} // namespace

frmExit::frmExit(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    SetUpWindow(this, "frmExit", 740, 315, Qt::white);
    setAttribute(Qt::WA_DeleteOnClose);

    // Left part.
    picExitIcon_ = Named(new QLabel(this), "picExitIcon");
    picExitIcon_->setGeometry(10, 10, 32, 32);

    lblExitTitle_ = Named(new QLabel(this), "lblExitTitle");
    lblExitTitle_->setTextFormat(Qt::PlainText);
    QFont titleFont = lblExitTitle_->font();
    titleFont.setPointSize(18);
    lblExitTitle_->setFont(titleFont);
    lblExitTitle_->move(52, 8);

    Label2_ = Named(new QLabel(this), "Label2");
    Label2_->setTextFormat(Qt::PlainText);
    Label2_->setWordWrap(true);
    Label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = Label2_->font();
    bold.setBold(true);
    Label2_->setFont(bold);
    Label2_->setGeometry(10, 46, 508, 66);

    const QString site = QUrl(FromUtf8(PublisherBaseAddress)).host();
    Check1_ = Named(
        new QCheckBox(QStringLiteral("Click Here To Visit ") + site + QStringLiteral(" Now"), this),
        "Check1");
    QFont checkFont(QStringLiteral("Verdana"));
    checkFont.setPointSizeF(14.25);
    Check1_->setFont(checkFont);
    SetTextColour(Check1_, DarkBlue);
    Check1_->setCursor(Qt::PointingHandCursor);
    Check1_->setGeometry(10, 112, 508, 30);
    connect(Check1_, &QCheckBox::clicked, this, &frmExit::Check1_Click);

    cmdClose_ = Named(new QPushButton(QStringLiteral("E&xit"), this), "cmdClose");
    cmdClose_->setGeometry(428, 144, 90, 28);
    connect(cmdClose_, &QPushButton::clicked, this, &frmExit::cmdClose_Click);

    // The refer-a-friend form.
    Frame2_ = NavyGroup(QStringLiteral("Refer A Friend"), "Frame2", this);
    Frame2_->setGeometry(10, 178, 508, 131);
    const auto field = [this](const char* name, std::string_view placeholder, int x, int y) {
        auto* edit = Named(new QLineEdit(FromUtf8(placeholder), Frame2_), name);
        edit->setAccessibleName(FromUtf8(placeholder));
        edit->setFont(PlainFont());
        edit->setGeometry(x, y, 236, 26);
        edit->installEventFilter(this);
        return edit;
    };
    txtName_ = field("txtName", Placeholder::Name, 12, 30);
    txtEmail_ = field("txtEmail", Placeholder::Email, 260, 30);
    txtFriendName_ = field("txtFriendName", Placeholder::FriendName, 12, 62);
    txtFriendEmail_ = field("txtFriendEmail", Placeholder::FriendEmail, 260, 62);

    cmdSubmit_ =
        Named(new QPushButton(QStringLiteral("Refer A Friend &Now"), Frame2_), "cmdSubmit");
    QFont submitFont = cmdSubmit_->font();
    submitFont.setBold(true);
    cmdSubmit_->setFont(submitFont);
    cmdSubmit_->setGeometry(164, 96, 180, 28);
    connect(cmdSubmit_, &QPushButton::clicked, this, &frmExit::cmdSubmit_Click);

    // Beyond the group's visible rectangle: reachable only with the Tab key.
    txtMessage_ = Named(new QPlainTextEdit(Frame2_), "txtMessage");
    txtMessage_->setAccessibleName(FromUtf8(Placeholder::Message));
    txtMessage_->setPlainText(FromUtf8(Placeholder::Message) + QStringLiteral("\r\n"));
    txtMessage_->setFont(PlainFont());
    txtMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage_->setTabChangesFocus(true);
    txtMessage_->setGeometry(12, 150, 484, 60);
    txtMessage_->installEventFilter(this);

    // Right-hand column: the maker's other programs.
    Frame6_ = NavyGroup(QStringLiteral("Download Veltrano"), "Frame6", this);
    Frame6_->setGeometry(528, 0, 212, 315);
    Label3_ = Named(new QLabel(FromUtf8(OtherProgramsText), Frame6_), "Label3");
    Label3_->setTextFormat(Qt::PlainText);
    Label3_->setWordWrap(true);
    Label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3_->setFont(PlainFont());
    SetTextColour(Label3_, Qt::white);
    Label3_->setGeometry(12, 34, 188, 200);

    lblGoToHome_ = Named(new LinkLabel(QStringLiteral("Click Here To Visit Veltrano"), Frame6_),
                         "lblGoToHome");
    QFont linkFont = lblGoToHome_->font();
    linkFont.setBold(true);
    lblGoToHome_->setFont(linkFont);
    SetTextColour(lblGoToHome_, Qt::yellow);
    lblGoToHome_->setGeometry(12, 270, 188, 28);
    connect(lblGoToHome_, &LinkLabel::clicked, this, &frmExit::lblGoToHome_Click);

    QWidget::setTabOrder(cmdClose_, Check1_);
    QWidget::setTabOrder(Check1_, txtName_);
    QWidget::setTabOrder(txtName_, cmdSubmit_);
    QWidget::setTabOrder(cmdSubmit_, txtEmail_);
    QWidget::setTabOrder(txtEmail_, txtFriendEmail_);
    QWidget::setTabOrder(txtFriendEmail_, txtFriendName_);
    QWidget::setTabOrder(txtFriendName_, txtMessage_);
    cmdClose_->setFocus();

    Form_Load();
}

void frmExit::Form_Load() {
    setWindowTitle(FromUtf8(WindowCaption));
    lblExitTitle_->setText(FromUtf8(WindowCaption));
    lblExitTitle_->adjustSize();

    const QPixmap icon = ProgramIconPixmap();
    if (!icon.isNull())
        setWindowIcon(icon);
    picExitIcon_->setScaledContents(true);
    picExitIcon_->setPixmap(icon);

    platform().seedRandom();
    const int k = std::clamp(static_cast<int>(std::floor(4 * platform().random())), 0, 3);
    Label2_->setText(FromUtf8(PromotionTexts[static_cast<std::size_t>(k)]));

    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void frmExit::cmdClose_Click() {
    Program::instance().EndProgram();
}

void frmExit::closeEvent(QCloseEvent* event) {
    event->accept();
    Program::instance().WindowClosing(this);
    Program::instance().EndProgram();
}

// A click that checks the box opens the home page; the box never stays checked.
void frmExit::Check1_Click() {
    if (!Check1_->isChecked())
        return;
    Check1_->setChecked(false);
    OpenWebPage(Page::Home);
}

void frmExit::lblGoToHome_Click() {
    OpenWebPage(Page::Veltrano);
}

void frmExit::cmdSubmit_Click() {
    ReferralRequest& request = CurrentReferral();
    request.name = TrimSpaces(FieldText(txtName_));
    request.email = TrimSpaces(FieldText(txtEmail_));
    request.message = TrimSpaces(FieldText(txtMessage_));
    request.friendName = TrimSpaces(FieldText(txtFriendName_));
    request.friendEmail = TrimSpaces(FieldText(txtFriendEmail_));

    const auto refuse = [this](std::string_view message) {
        platform().showMessage(this, FromUtf8(message), MessageIcon::Error, MessageButtons::Ok);
    };
    if (request.email == request.friendEmail)
        return refuse(ReferralMessage::DistinctEmails);
    const auto lacks = [&request](QChar c) {
        return !request.email.contains(c) || !request.friendEmail.contains(c);
    };
    if (lacks(QLatin1Char('@')) || lacks(QLatin1Char('.')))
        return refuse(ReferralMessage::ProperEmail);
    SubmitReferral(this);
}

bool frmExit::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Switching to another window is no move between the form's fields.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (event->type() == QEvent::FocusIn)
            Field_GotFocus(field);
        else
            Field_LostFocus(field);
        break;
    }
    case QEvent::KeyPress:
        if (watched == txtEmail_ || watched == txtFriendEmail_)
            return EmailField_KeyPress(static_cast<QLineEdit*>(watched),
                                       static_cast<QKeyEvent*>(event)->text());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmExit::Field_GotFocus(QWidget* field) {
    if (TrimSpaces(FieldText(field)) == PlaceholderOf(field))
        SetFieldText(field, QString());
}

void frmExit::Field_LostFocus(QWidget* field) {
    if (TrimSpaces(FieldText(field)).isEmpty())
        SetFieldText(field, PlaceholderOf(field));
}

bool frmExit::EmailField_KeyPress(QLineEdit* field, const QString& typed) {
    if (typed != QLatin1String(" "))
        return false;
    platform().showMessage(this, FromUtf8(ReferralMessage::SpaceInEmail), MessageIcon::Error,
                           MessageButtons::Ok);
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

// A field's text with line breaks as CR LF.
QString frmExit::FieldText(QWidget* field) const {
    if (field == txtMessage_)
        return txtMessage_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return static_cast<QLineEdit*>(field)->text();
}

void frmExit::SetFieldText(QWidget* field, const QString& text) {
    if (field == txtMessage_)
        txtMessage_->setPlainText(text);
    else
        static_cast<QLineEdit*>(field)->setText(text);
}

QString frmExit::PlaceholderOf(QWidget* field) const {
    if (field == txtName_)
        return FromUtf8(Placeholder::Name);
    if (field == txtEmail_)
        return FromUtf8(Placeholder::Email);
    if (field == txtFriendName_)
        return FromUtf8(Placeholder::FriendName);
    if (field == txtFriendEmail_)
        return FromUtf8(Placeholder::FriendEmail);
    return FromUtf8(Placeholder::Message);
}

} // namespace quenlow
