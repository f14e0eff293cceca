#pragma once

#include <QGroupBox>
#include <QList>

namespace quenlow {

class LinkLabel;
class Platform;

// The forum invitation along the top of the input, result and report windows (Label14).
LinkLabel* makeForumLabel(Platform& platform, QWidget* window);

// The offer group along the bottom (fraFullBrand) holding the two offer labels on top of each
// other, lblFullBrand in front. Both fill the group; of the two, only the one in front takes
// the clicks and the Tab key: the other cannot be seen.
class OfferFrame : public QGroupBox {
    Q_OBJECT
public:
    enum class Offer { CoBrand, FullyBranded };

    OfferFrame(Platform& platform, QWidget* parent = nullptr);

    LinkLabel* coBrand() const { return m_coBrand; }
    LinkLabel* fullBrand() const { return m_fullBrand; }
    void bringToFront(Offer offer);
    // Gives the Tab key to the front label, not to the one behind it.
    void focusFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LinkLabel* m_coBrand = nullptr;
    LinkLabel* m_fullBrand = nullptr;
};

OfferFrame* makeOfferFrame(Platform& platform, QWidget* window);

// Puts the window's forum line and offers in the Tab order right after `last`, so that they
// follow the window's own controls; returns the last of them.
QWidget* chainLinks(QWidget* last, LinkLabel* forum, OfferFrame* offers);

// The start-up draw of which offer the input window shows in front: brings lblCobrand (draws
// 1, 3, 5) or lblFullBrand (2, 4, 6) to the front, or leaves them (7). The draw is made with no
// offers to show too.
void pickStartupOffer(Platform& platform, OfferFrame* offers);

} // namespace quenlow
