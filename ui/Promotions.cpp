/*
 * Builds the forum line and the offer group shared by the windows, and keeps the Tab key on
 * whichever offer label is in front. The group stacks two word-wrapped labels with StackAll, so
 * both stay shown at full size and only their stacking order decides which one is seen. An event
 * filter on each label re-runs focusFront on every stacking change. As a result, bringToFront, the
 * start-up draw and chainLinks all leave the focus policy matching the label on top.
 */
#include "ui/Promotions.h"

#include "platform/Platform.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/WebPages.h"
#include "ui/WindowSetUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStackedLayout>

#include <cmath>

namespace quenlow {
namespace {

constexpr QRgb OfferBlue = qRgb(0, 0, 255);
constexpr QRgb ForumRed = qRgb(122, 48, 41);

LinkLabel* makeOfferLabel(Platform& platform, const char* name, const QString& text,
                          std::string_view page, QWidget* parent) {
    auto* label = named(new LinkLabel(text, parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // The label paints its own background, so the one in front covers the one behind it in the
    // stack.
    label->setAutoFillBackground(true);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    setTextColour(label, OfferBlue);
    openPageOnClick(label, platform, page);
    return label;
}

} // namespace

LinkLabel* makeForumLabel(Platform& platform, QWidget* window) {
    auto* label =
        named(new LinkLabel(QCoreApplication::translate(
                                "Promotions", "Click here to visit www.quenlow.example, the "
                                              "most popular esoteric forum online!"),
                            window),
              "Label14");
    label->setAlignment(Qt::AlignCenter);
    QFont f = boldVerdana(8.25);
    f.setUnderline(true);
    label->setFont(f);
    // The fixed vertical policy keeps the line at its size hint's height instead of letting it
    // grow with the window.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTextColour(label, ForumRed);
    openPageOnClick(label, platform, Page::Home);
    return label;
}

OfferFrame::OfferFrame(Platform& platform, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("fraFullBrand"));
    setAccessibleName(tr("Offers"));
    auto* stack = new QStackedLayout(this);
    // StackAll keeps both labels visible and filling the group, and raise() decides which one is
    // on top.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_coBrand = makeOfferLabel(
        platform, "lblCobrand",
        tr("Co-brand this software for your site: put your site's name and link here to "
           "increase loyalty and traffic. See Help for details, or click here for more info on "
           "co-branding."),
        Page::CoBrand, this);
    m_fullBrand = makeOfferLabel(
        platform, "lblFullBrand",
        tr("Home business opportunity: start your own Internet business and make money "
           "online. Get this software fully branded for your website - click here for more "
           "details."),
        Page::FullyBranded, this);
    stack->addWidget(m_coBrand);
    stack->addWidget(m_fullBrand);
    m_coBrand->installEventFilter(this);
    m_fullBrand->installEventFilter(this);
    // The filters are already installed, so this raise can reach eventFilter as well. focusFront
    // then sets lblFullBrand's TabFocus either way.
    m_fullBrand->raise();
    focusFront();
}

void OfferFrame::bringToFront(Offer offer) {
    (offer == Offer::CoBrand ? m_coBrand : m_fullBrand)->raise();
}

void OfferFrame::focusFront() {
    const QObjectList& order = children();
    // raise() moves a widget to the end of its parent's child list, so the later of the two in
    // children() is the one in front. Example: after bringToFront(CoBrand), m_coBrand comes after
    // m_fullBrand and coBrandInFront is true.
    const bool coBrandInFront = order.indexOf(m_coBrand) > order.indexOf(m_fullBrand);
    m_coBrand->setFocusPolicy(coBrandInFront ? Qt::TabFocus : Qt::NoFocus);
    m_fullBrand->setFocusPolicy(coBrandInFront ? Qt::NoFocus : Qt::TabFocus);
}

bool OfferFrame::eventFilter(QObject* watched, QEvent* event) {
    // ZOrderChange reaches whichever label was restacked. Whatever raised it, the focus policies
    // follow at once.
    if (event->type() == QEvent::ZOrderChange)
        focusFront();
    // The event is never consumed here; it passes on unchanged.
    return QGroupBox::eventFilter(watched, event);
}

OfferFrame* makeOfferFrame(Platform& platform, QWidget* window) {
    return new OfferFrame(platform, window);
}

QWidget* chainLinks(QWidget* last, LinkLabel* forum, OfferFrame* offers) {
    // Both offers join the chain (a control without focus cannot); then the one behind leaves
    // the Tab key to the front one.
    QList<QWidget*> links;
    // Either argument may be null, and the chain then skips it.
    if (forum)
        links << forum;
    if (offers)
        links << offers->fullBrand() << offers->coBrand();
    for (QWidget* link : std::as_const(links)) {
        // Example: with a forum line and offers, the order becomes last, forum, lblFullBrand,
        // lblCobrand. focusFront afterwards sets the hidden label to NoFocus, so Tab passes over
        // it.
        link->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(last, link);
        last = link;
    }
    if (offers)
        offers->focusFront();
    return last;
}

void pickStartupOffer(Platform& platform, OfferFrame* offers) {
    // The nearest whole number, halves to the even neighbour (the default rounding mode).
    const int n = static_cast<int>(std::nearbyint(6 * platform.random() + 1));
    if (!offers)
        return;
    if (n == 1 || n == 3 || n == 5)
        offers->bringToFront(OfferFrame::Offer::CoBrand);
    else if (n == 2 || n == 4 || n == 6)
        offers->bringToFront(OfferFrame::Offer::FullyBranded);
}

} // namespace quenlow
