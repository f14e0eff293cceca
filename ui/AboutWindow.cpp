/*
 * Builds the about dialog: a title row of the program icon and caption, the description and rights
 * text, a link to the publisher's home page, the fully branded offer with its link, a sunken rule
 * and an OK button. The widgets are made first and then stacked in nested box layouts. The outer
 * layout has no side margins, so the rule spans the whole window, while the inner layouts keep 12
 * pixels at each side. Focus starts on OK and Tab then moves through the two links. The dialog is
 * application-modal and is deleted once it closes.
 */
#include "ui/AboutWindow.h"

#include "ui/Caption.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Pictures.h"
#include "ui/Text.h"
#include "ui/WebPages.h"
#include "ui/WindowSetUp.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quenlow {
namespace {

// Text colours of the description, the offer and the links.
constexpr QRgb DarkRed = qRgb(122, 48, 41);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb LinkBlue = qRgb(0, 0, 255);

// A label of plain text, wrapped, top left, of a fixed height.
QLabel* textLabel(const char* name, const QString& text, int height) {
    // Plain text format, so any markup in a translated text is shown literally. The fixed height
    // keeps the layout from growing when the text wraps to more lines.
    auto* label = named(new QLabel(text), name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedHeight(height);
    return label;
}

// A one-line link label, right-aligned.
LinkLabel* link(const char* name, const QString& text) {
    auto* label = named(new LinkLabel(text), name);
    setTextColour(label, LinkBlue);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One line high, whatever the font's own line height.
    label->setFixedHeight(18);
    return label;
}

} // namespace

AboutWindow::AboutWindow(Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_platform(platform) {
    // The dialog frees itself on close, so a caller must not use its pointer after the dialog
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setUpWindow(this, "frmAbout", 430, 260, QColor(PinkBackground));

    // The window icon is set only when a pixmap was found, but the picture label always takes it,
    // so a null pixmap leaves an empty 32 by 32 space in the title row.
    const QPixmap icon = programIconPixmap();
    if (!icon.isNull())
        setWindowIcon(icon);
    auto* picIcon = named(new QLabel, "picIcon");
    picIcon->setFixedSize(32, 32);
    // Stretches the pixmap to the label's 32 by 32 size.
    picIcon->setScaledContents(true);
    picIcon->setPixmap(icon);

    auto* label2 = named(new QLabel(fromUtf8(WindowCaption)), "Label2");
    label2->setTextFormat(Qt::PlainText);
    label2->setFont(boldVerdana(14.25));
    label2->setFixedHeight(32);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QLabel* label1 = textLabel(
        "Label1",
        tr("Quenlow generates your travel compatibility based on the sun signs of Western "
           "Astrology. This shows how well you and your partner get along as traveling "
           "companions. Copyright (c) 2026 Quenlow. All rights reserved."),
        64);
    label1->setFont(verdana(8.25));
    setTextColour(label1, QColor(DarkRed));

    LinkLabel* lblHomePage =
        link("lblHomePage", tr("Click here to visit %1").arg(fromUtf8(PublisherBaseAddress)));
    openPageOnClick(lblHomePage, m_platform, Page::Home);

    QLabel* label3 =
        textLabel("Label3",
                  tr("Home business opportunity! Start your own Internet business and make "
                     "money online: get this software fully branded for your own web site."),
                  48);
    // Starts from the label's own font, so only the weight changes and the family and size stay.
    QFont bold = label3->font();
    bold.setBold(true);
    label3->setFont(bold);
    setTextColour(label3, QColor(Navy));

    LinkLabel* lblCobrand = link("lblCobrand", tr("Click here for more details"));
    // The offer link leads to the fully branded edition, like the main windows' lblFullBrand.
    openPageOnClick(lblCobrand, m_platform, Page::FullyBranded);

    auto* line2 = named(new QFrame, "Line2");
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    line2->setFixedHeight(4);

    auto* cmdOK = named(new QPushButton(tr("OK")), "cmdOK");
    cmdOK->setFixedSize(80, 26);
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);

    // The texts and the button keep 12 pixels from the sides; the line runs across the window.
    auto* title = new QHBoxLayout;
    title->setSpacing(12);
    title->addWidget(picIcon);
    title->addWidget(label2);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(12, 0, 12, 0);
    texts->setSpacing(0);
    texts->addLayout(title);
    texts->addSpacing(8);
    texts->addWidget(label1);
    texts->addWidget(lblHomePage);
    texts->addSpacing(8);
    texts->addWidget(label3);
    texts->addWidget(lblCobrand);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    // No side margins here, so the line runs edge to edge; the top and bottom margins frame the
    // whole column.
    layout->setContentsMargins(0, 12, 0, 10);
    layout->setSpacing(0);
    layout->addLayout(texts);
    layout->addSpacing(6);
    layout->addWidget(line2);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The trailing stretch takes any spare height, so the rows stay packed at the top.
    layout->addStretch(1);

    cmdOK->setFocus();
    // The links come after the button.
    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCobrand);
    // Accepting closes the dialog, and the delete-on-close attribute then frees it.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace quenlow
