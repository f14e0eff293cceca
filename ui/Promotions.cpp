#include "Promotions.h"

#include "LinkLabel.h"
#include "Platform.h"
#include "WebPages.h"
#include "WindowStyle.h"

#include <QEvent>
#include <QGroupBox>
#include <QStackedLayout>

#include <cmath>

namespace quenlow {
namespace {

LinkLabel* makeOfferLabel(Platform& platform, const char* name, const QString& text,
                          std::string_view page, QWidget* parent) {
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    openPageOnClick(label, platform, page);
    return label;
}

// The offer group. Of its two labels lying on each other, only the one in front takes the
// focus: the other cannot be seen.
class OfferFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    void watch(LinkLabel* label) {
        label->installEventFilter(this);
        m_labels << label;
    }

    // The front label takes the Tab key, the one behind it does not.
    void focusFront() {
        const QObjectList& order = children();
        LinkLabel* front = nullptr;
        for (LinkLabel* label : std::as_const(m_labels)) {
            if (!front || order.indexOf(label) > order.indexOf(front))
                front = label;
        }
        for (LinkLabel* label : std::as_const(m_labels))
            label->setFocusPolicy(label == front ? Qt::TabFocus : Qt::NoFocus);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange)
            focusFront();
        return QGroupBox::eventFilter(watched, event);
    }

private:
    QList<LinkLabel*> m_labels;
};

} // namespace

LinkLabel* makeForumLabel(Platform& platform, QWidget* window) {
    auto* label = new LinkLabel(
        QStringLiteral("Click here to visit www.quenlow.example, the most popular esoteric "
                       "forum online!"),
        window);
    label->setObjectName(QStringLiteral("Label14"));
    label->setAlignment(Qt::AlignCenter);
    QFont f = boldVerdana(8.25);
    f.setUnderline(true);
    label->setFont(f);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(122, 48, 41));
    label->setPalette(palette);
    openPageOnClick(label, platform, Page::Home);
    return label;
}

QGroupBox* makeOfferFrame(Platform& platform, QWidget* window) {
    auto* frame = new OfferFrame(window);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    frame->setAccessibleName(QStringLiteral("Offers"));
    auto* stack = new QStackedLayout(frame);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* cobrand = makeOfferLabel(
        platform, "lblCobrand",
        QStringLiteral("Co-brand this software for your site: put your site's name and link "
                       "here to increase loyalty and traffic. See Help for details, or click "
                       "here for more info on co-branding."),
        Page::CoBrand, frame);
    auto* fullBrand = makeOfferLabel(
        platform, "lblFullBrand",
        QStringLiteral("Home business opportunity: start your own Internet business and make "
                       "money online. Get this software fully branded for your website - click "
                       "here for more details."),
        Page::FullyBranded, frame);
    stack->addWidget(cobrand);
    stack->addWidget(fullBrand);
    frame->watch(cobrand);
    frame->watch(fullBrand);
    fullBrand->raise();
    frame->focusFront();
    return frame;
}

QWidget* chainLinks(QWidget* last, QWidget* window) {
    // Both offers join the chain (a control without focus cannot); then the one behind leaves
    // the Tab key to the front one.
    for (const char* name : {"Label14", "lblFullBrand", "lblCobrand"}) {
        if (auto* link = window->findChild<LinkLabel*>(QLatin1String(name))) {
            link->setFocusPolicy(Qt::TabFocus);
            QWidget::setTabOrder(last, link);
            last = link;
        }
    }
    if (auto* offers = dynamic_cast<OfferFrame*>(
            window->findChild<QGroupBox*>(QStringLiteral("fraFullBrand"))))
        offers->focusFront();
    return last;
}

void pickStartupOffer(Platform& platform, QWidget* inputWindow) {
    // The nearest whole number, halves to the even neighbour (the default rounding mode).
    const int n = static_cast<int>(std::nearbyint(6 * platform.random() + 1));
    if (!inputWindow)
        return;
    const char* front = nullptr;
    if (n == 1 || n == 3 || n == 5)
        front = "lblCobrand";
    else if (n == 2 || n == 4 || n == 6)
        front = "lblFullBrand";
    if (!front)
        return;
    if (QWidget* label = inputWindow->findChild<QWidget*>(QLatin1String(front)))
        label->raise();
}

} // namespace quenlow
