#pragma once

class QGroupBox;
class QWidget;

namespace quenlow {

class LinkLabel;
class Platform;

// The forum invitation along the top of the input, result and report windows (Label14).
LinkLabel* makeForumLabel(Platform& platform, QWidget* window);

// The offer group along the bottom (fraFullBrand) holding the two offer labels on top of each
// other, lblFullBrand in front. Both fill the group; the front one takes the clicks and the Tab
// key.
QGroupBox* makeOfferFrame(Platform& platform, QWidget* window);

// Puts the window's forum line and offers in the Tab order right after `last`, so that they
// follow the window's own controls; returns the last of them.
QWidget* chainLinks(QWidget* last, QWidget* window);

// The start-up draw of which offer the input window shows in front: brings the window's
// lblCobrand (draws 1, 3, 5) or lblFullBrand (2, 4, 6) to the front, or leaves it (7).
void pickStartupOffer(Platform& platform, QWidget* inputWindow);

} // namespace quenlow
