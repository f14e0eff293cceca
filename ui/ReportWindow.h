#pragma once

#include "engine/Reading.h"

#include <QDialog>
#include <QHash>
#include <QTextEdit>

namespace quenlow {

class Platform;
class TextLink;

// The report area: a rich text view that empties the clipboard on every change, click, press,
// release and move while the clipboard holds the program's own text, and reports a left press
// on a web address. From the keyboard its links are reached as in a web browser: Tab and
// Shift+Tab select the next or previous link, Enter presses the selected one, and Tab after
// the last link leaves the area.
//
// Why not QTextBrowser with setOpenLinks(false) and Qt::LinksAccessibleByKeyboard: its
// documentation promises only that links "can be focused using tab and activated with enter",
// and tried in this window on Qt 6.4 it walks differently:
// - entered with Shift+Tab it stands on no link (a second Shift+Tab reaches the last one);
// - Shift+Tab on the first link leaves the area at once, with no stop on the area itself;
// - it opens a link on the button's release (anchorClicked), not on the press;
// - it draws the link it stands on with the style's dotted focus frame, not as a selection,
//   and Orca 43 then says nothing on Tab, where it reads the address of a selected link.
// Mending the first two needs the list of links and the selected one again, which is this walk.
class ReportArea : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportArea(Platform& platform, QWidget* parent = nullptr);

    // While on, web addresses placed in the text are marked as links and a left press on one
    // is reported.
    void setLinkDetection(bool on);
    bool linkDetection() const { return m_linkDetection; }
    // Marks every web address of the text as a link.
    void markWebAddresses();

    // The links of the text in order, as character ranges.
    struct Link {
        int start;
        int end;
        QString address;
    };
    QList<Link> links() const;

signals:
    void linkPressed(const QString& address);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void selectLink(const Link& link);
    // Screen readers hear the selected link as a link, with its place in the report.
    void announceLink(const Link& link);
    // The label nearest before a link, with the start of its text ("After Name: Ann").
    QString placeOf(const Link& link) const;
    // The link the selection covers, if it covers exactly one.
    const Link* selectedLink(const QList<Link>& all) const;

    Platform& m_platform;
    bool m_linkDetection = false;
    QHash<int, TextLink*> m_linkObjects; // by the link's first character
};

// The report window: a reading as a formatted report, to print or save. Web addresses in it
// are links while it is open. A modal dialog: Escape or the close box closes it.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    ReportWindow(const Reading& reading, Platform& platform, QWidget* parent = nullptr);

    bool linksEnabled() const;

private:
    void placeReport();
    void print();
    void save();

    Reading m_reading;
    Platform& m_platform;
    ReportArea* m_area;
};

} // namespace quenlow
