#include "AboutWindow.h"

#include "Caption.h"
#include "LinkLabel.h"
#include "WebPages.h"
#include "WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quenlow {
namespace {

const QColor DarkRed(122, 48, 41);
const QColor Navy(0, 0, 128);
const QColor LinkBlue(0, 0, 255);

QFont verdana(double points) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

AboutWindow::AboutWindow(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_platform(platform) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setUpWindow(this, "frmAbout", 430, 260, PinkBackground);

    const QPixmap icon = programIconPixmap();
    if (!icon.isNull())
        setWindowIcon(icon);
    auto* picIcon = named(new QLabel(this), "picIcon");
    picIcon->setGeometry(12, 12, 32, 32);
    picIcon->setScaledContents(true);
    picIcon->setPixmap(icon);

    auto* label2 = named(new QLabel(fromUtf8(WindowCaption), this), "Label2");
    label2->setTextFormat(Qt::PlainText);
    label2->setFont(boldVerdana(14.25));
    label2->setGeometry(56, 12, 362, 32);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* label1 = named(
        new QLabel(QStringLiteral("Quenlow generates your travel compatibility based on the sun "
                                  "signs of Western Astrology. This shows how well you and your "
                                  "partner get along as traveling companions. Copyright (c) 2026 "
                                  "Quenlow. All rights reserved."),
                   this),
        "Label1");
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    label1->setFont(verdana(8.25));
    setTextColour(label1, DarkRed);
    label1->setGeometry(12, 52, 406, 64);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* lblHomePage =
        named(new LinkLabel(QStringLiteral("Click here to visit ") + fromUtf8(PublisherBaseAddress),
                            this),
              "lblHomePage");
    setTextColour(lblHomePage, LinkBlue);
    lblHomePage->setGeometry(12, 116, 406, 18);
    lblHomePage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    openPageOnClick(lblHomePage, m_platform, Page::Home);

    auto* label3 = named(
        new QLabel(QStringLiteral("Home business opportunity! Start your own Internet business "
                                  "and make money online: get this software fully branded for "
                                  "your own web site."),
                   this),
        "Label3");
    label3->setTextFormat(Qt::PlainText);
    label3->setWordWrap(true);
    QFont bold = label3->font();
    bold.setBold(true);
    label3->setFont(bold);
    setTextColour(label3, Navy);
    label3->setGeometry(12, 142, 406, 48);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* lblCobrand =
        named(new LinkLabel(QStringLiteral("Click here for more details"), this), "lblCobrand");
    setTextColour(lblCobrand, LinkBlue);
    lblCobrand->setGeometry(12, 190, 406, 18);
    lblCobrand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The offer link leads to the fully branded edition, like the main windows' lblFullBrand.
    openPageOnClick(lblCobrand, m_platform, Page::FullyBranded);

    auto* line2 = named(new QFrame(this), "Line2");
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    line2->setGeometry(0, 214, 430, 4);

    auto* cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdOK->setGeometry(338, 224, 80, 26);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    // The links come after the button.
    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCobrand);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace quenlow
