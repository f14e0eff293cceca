#include "Promotions.h"

#include "LinkLabel.h"
#include "Platform.h"
#include "WebPages.h"
#include "WindowStyle.h"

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
    QObject::connect(label, &LinkLabel::clicked, label,
                     [&platform, page] { openWebPage(platform, page); });
    return label;
}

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
    QObject::connect(label, &LinkLabel::clicked, label,
                     [&platform] { openWebPage(platform, Page::Home); });
    return label;
}

QGroupBox* makeOfferFrame(Platform& platform, QWidget* window) {
    auto* frame = new QGroupBox(window);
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
    fullBrand->raise();
    return frame;
}

namespace {

// The nearest whole number, halves to the even neighbour.
double roundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1;
}

} // namespace

void pickStartupOffer(Platform& platform, QWidget* inputWindow) {
    const int n = static_cast<int>(roundHalfToEven(6 * platform.random() + 1));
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
