/*
 * Shows a reading as a formatted report in a read-only rich text area and lets the user print it
 * or save it. ReportWindow builds the dialog, then placeReport switches link detection on, appends
 * the composed runs and has the area mark web addresses as anchor formats. The area keeps no list
 * of links: links() rescans the document's fragments on each call, and the focus, key and mouse
 * handlers find the current link by comparing the selection with that list. Closing the dialog
 * turns link detection off, which returns Tab, Enter and clicks to plain text-edit behaviour.
 */
#include "ui/ReportWindow.h"

#include "engine/Report.h"
#include "platform/Platform.h"
#include "storage/SavedReadingFile.h"
#include "ui/LinkDetection.h"
#include "ui/LinkLabel.h"
#include "ui/Promotions.h"
#include "ui/ScreenReader.h"
#include "ui/Text.h"
#include "ui/WebPages.h"
#include "ui/WindowSetUp.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTimer>
#include <QVBoxLayout>

namespace quenlow {

ReportArea::ReportArea(Platform& platform, QWidget* parent)
    : QTextEdit(parent), m_platform(platform) {
    setObjectName(QStringLiteral("RTB"));
    setAccessibleName(tr("Report"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    // Every report is longer than the box, so the scroll bar is always shown; saying so at
    // once spares a layout of the report at the full width before the bar appears.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse tracking makes mouseMoveEvent arrive on every move, not only while a button is held,
    // so each move can empty the program's own clipboard text.
    viewport()->setMouseTracking(true);
    // Any change to the document, including placeReport's insertions and the format changes made
    // by markWebAddresses, empties the program's own clipboard text.
    connect(this, &QTextEdit::textChanged, this, [this] { m_platform.clearOwnClipboard(); });
}

void ReportArea::setLinkDetection(bool on) {
    // Only the flag changes: formats already marked stay underlined and blue, and markWebAddresses
    // must be called to mark new text.
    m_linkDetection = on;
}

void ReportArea::markWebAddresses() {
    // With detection off nothing is marked, so placeReport has to turn detection on before it
    // calls this.
    if (!m_linkDetection)
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const WebAddressSpan& span : findWebAddresses(text)) {
            QTextCursor cursor(block);
            // Spans are positions inside the block's text, so the block's document position is
            // added. Example: a block at 100 with a span at 5 of length 10 selects 105 to 115.
            cursor.setPosition(block.position() + static_cast<int>(span.start));
            cursor.setPosition(block.position() + static_cast<int>(span.start + span.length),
                               QTextCursor::KeepAnchor);
            QTextCharFormat link;
            link.setAnchor(true);
            // The link's target is the matched text itself.
            link.setAnchorHref(text.mid(span.start, span.length));
            link.setFontUnderline(true);
            link.setForeground(QColor(0, 0, 255));
            // The link format is merged rather than set, so each run keeps its own weight.
            cursor.mergeCharFormat(link);
        }
    }
}

QList<ReportArea::Link> ReportArea::links() const {
    // The list is rebuilt from the formats on every call, so it follows any marking done since the
    // last call.
    QList<Link> found;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Only anchor fragments with a non-empty target count as links.
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // One address split over runs of different formats is still one link.
            if (!found.isEmpty() && found.last().end == start &&
                found.last().address == format.anchorHref())
                found.last().end = end;
            else
                found.append({start, end, format.anchorHref()});
        }
    }
    return found;
}

void ReportArea::selectLink(const Link& link) {
    // Screen readers first hear of the link; the selection that follows is then not theirs to
    // read out (Orca 43 would read the selected address before the link).
    announceLink(link);
    QTextCursor cursor = textCursor();
    cursor.setPosition(link.start);
    cursor.setPosition(link.end, QTextCursor::KeepAnchor);
    // The exact start-to-end selection is what selectedLink later recognises as standing on this
    // link.
    setTextCursor(cursor);
    ensureCursorVisible();
}

void ReportArea::announceLink(const Link& link) {
    // operator[] stores a null pointer for a new start, so one TextLink is made per link start and
    // reused after that. The viewport is its parent.
    TextLink*& object = m_linkObjects[link.start];
    if (!object)
        object = new TextLink(viewport());
    QTextCursor at(document());
    at.setPosition(link.start);
    // Cursor rectangles are in viewport coordinates; joining the rectangles at the start and the
    // end covers a link that wraps onto a second line.
    QRect area = cursorRect(at);
    at.setPosition(link.end);
    area = area.united(cursorRect(at));
    object->setLink(link.address, placeOf(link), area);
    object->announce();
}

QString ReportArea::placeOf(const Link& link) const {
    QString label;
    QString text;
    // The scan covers every block that begins before the link, including the link's own block, and
    // stops at the link's first fragment.
    for (QTextBlock block = document()->begin(); block.isValid() && block.position() < link.start;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= link.start)
                break;
            const bool bold = fragment.charFormat().fontWeight() >= QFont::Bold;
            // The last bold, non-blank fragment before the link wins, and the rest of its block
            // becomes the text. Example: a bold "Name:" then " Ann Smith" gives "After Name: Ann
            // Smith".
            if (!bold || fragment.text().trimmed().isEmpty())
                continue;
            label = fragment.text().trimmed();
            const int after = fragment.position() + fragment.length() - block.position();
            text = block.text().mid(after).simplified();
        }
    }
    // With no bold label before the link, the place is empty.
    if (label.isEmpty())
        return {};
    // A long text is named by its first words.
    constexpr int Words = 6;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Example: eight words are cut to the first six followed by an ellipsis.
    if (words.size() > Words)
        text = words.first(Words).join(QLatin1Char(' ')) + QChar(0x2026);
    //: Where a link stands in the report, for screen readers: %1 the label before it and the
    //: start of that label's text, as "Name: Ann".
    return tr("After %1").arg(text.isEmpty() ? label : label + QLatin1Char(' ') + text);
}

const ReportArea::Link* ReportArea::selectedLink(const QList<Link>& all) const {
    // Only a selection that matches a link exactly counts; a partial or wider selection finds
    // none. The pointer returned points into all and is valid only while that list lives.
    const QTextCursor cursor = textCursor();
    for (const Link& link : all) {
        if (cursor.selectionStart() == link.start && cursor.selectionEnd() == link.end)
            return &link;
    }
    return nullptr;
}

// The area itself, then each link in turn; Shift+Tab walks back the same way. Where the
// insertion point stands does not matter: from the area itself Tab goes to the first link.
bool ReportArea::focusNextPrevChild(bool next) {
    // When detection is off or the area does not have focus, Qt's default walk moves focus on.
    if (!m_linkDetection || !hasFocus())
        return QTextEdit::focusNextPrevChild(next);
    const QList<Link> all = links();
    const Link* selected = selectedLink(all);
    // With no link selected, Tab selects the first link; Shift+Tab leaves the area, and so does
    // Tab when there are no links.
    if (!selected) {
        if (next && !all.isEmpty()) {
            selectLink(all.first());
            return true;
        }
        return QTextEdit::focusNextPrevChild(next);
    }
    // selected points into all, so the pointer difference is its index.
    const qsizetype at = selected - all.constData();
    // Tab on the last link falls through to the default walk and leaves the area.
    if (next && at + 1 < all.size()) {
        selectLink(all[at + 1]);
        return true;
    }
    // Shift+Tab goes to the previous link. From the first link it clears the selection and keeps
    // focus, so the area itself is a stop. Example with three links: 2, 1, 0, then the area, then
    // out.
    if (!next) {
        if (at > 0) {
            selectLink(all[at - 1]);
        } else {
            QTextCursor cursor = textCursor();
            cursor.clearSelection();
            setTextCursor(cursor);
        }
        return true;
    }
    return QTextEdit::focusNextPrevChild(next);
}

// Entered with Tab the area stands before its first link; entered with Shift+Tab, on its last.
void ReportArea::focusInEvent(QFocusEvent* event) {
    // Clearing the selection means the next Tab finds no selected link and selects the first one.
    if (m_linkDetection && event->reason() == Qt::TabFocusReason) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    } else if (m_linkDetection && event->reason() == Qt::BacktabFocusReason) {
        const QList<Link> all = links();
        if (!all.isEmpty())
            selectLink(all.last());
    }
    QTextEdit::focusInEvent(event);
}

// Left with Tab or Shift+Tab, no link stays marked as if it had the focus.
void ReportArea::focusOutEvent(QFocusEvent* event) {
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Only a selection that is exactly a link is cleared; other selections the user made stay.
    if (m_linkDetection && byTab && selectedLink(links())) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QTextEdit::focusOutEvent(event);
}

void ReportArea::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad bit is masked out so Enter on the keypad counts as a plain Enter.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_linkDetection && enter && modifiers == Qt::NoModifier) {
        if (const Link* link = selectedLink(links())) {
            // The press is accepted even when it repeats, so holding Enter opens the link once and
            // the key does not reach the text edit.
            event->accept();
            if (!event->isAutoRepeat())
                emit linkPressed(link->address);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void ReportArea::mousePressEvent(QMouseEvent* event) {
    m_platform.clearOwnClipboard();
    // A left press on an anchor reports its target and still goes to the base handler, so the
    // press also places the cursor as usual.
    if (m_linkDetection && event->button() == Qt::LeftButton) {
        const QString address = anchorAt(event->position().toPoint());
        if (!address.isEmpty())
            emit linkPressed(address);
    }
    QTextEdit::mousePressEvent(event);
}

void ReportArea::mouseReleaseEvent(QMouseEvent* event) {
    // The release, move and double-click handlers each empty the program's own clipboard text
    // before the default handling.
    m_platform.clearOwnClipboard();
    QTextEdit::mouseReleaseEvent(event);
}

void ReportArea::mouseMoveEvent(QMouseEvent* event) {
    m_platform.clearOwnClipboard();
    QTextEdit::mouseMoveEvent(event);
}

void ReportArea::mouseDoubleClickEvent(QMouseEvent* event) {
    m_platform.clearOwnClipboard();
    QTextEdit::mouseDoubleClickEvent(event);
}

ReportWindow::ReportWindow(const Reading& reading, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      m_reading(reading), m_platform(platform) {
    // The window deletes itself on close, and as a modal dialog it blocks input to its parent. The
    // reading is kept in m_reading for save and for placeReport.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // However it closes (Escape, the close box), the links end with the window.
    connect(this, &QDialog::finished, this, [this] { m_area->setLinkDetection(false); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 8, 2, 2);
    layout->setSpacing(0);
    LinkLabel* forum = makeForumLabel(m_platform, this);
    forum->setFixedHeight(20);
    layout->addWidget(forum);
    layout->addSpacing(4);

    m_area = new ReportArea(m_platform, this);
    m_area->setFixedHeight(409);
    QPalette palette = m_area->palette();
    palette.setColor(QPalette::Base, QColor(253, 225, 233));
    setFixedTextColour(palette, QPalette::Text);
    m_area->setPalette(palette);
    QFont base(QStringLiteral("Verdana"));
    base.setPointSizeF(9.75);
    m_area->document()->setDefaultFont(base);
    // A pressed link, whether clicked or chosen with Enter, is opened as a std::string address
    // through the platform.
    connect(m_area, &ReportArea::linkPressed, this,
            [this](const QString& address) { openAddress(m_platform, address.toStdString()); });
    layout->addWidget(m_area);
    layout->addSpacing(3);

    QFont buttonFont;
    buttonFont.setPointSizeF(8.25);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch(1);
    const auto button = [&](const char* name, const QString& caption, auto handler) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(buttonFont);
        // With auto-default off, focusing a button does not make it the dialog default that Enter
        // would press.
        b->setAutoDefault(false);
        b->setFixedSize(75, 22);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* cmdSave = button("cmdSave", tr("&Save"), &ReportWindow::save);
    QPushButton* cmdPrint = button("cmdPrint", tr("&Print"), &ReportWindow::print);
    buttons->addSpacing(1);
    layout->addLayout(buttons);

    OfferFrame* offers = makeOfferFrame(m_platform, this);
    offers->setFixedHeight(57);
    layout->addWidget(offers);

    // Tab goes from the area to Print and then to Save, which reverses their left-to-right order;
    // chainLinks then continues from Save to the forum line and the offers.
    setTabOrder(m_area, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    chainLinks(cmdSave, forum, offers);

    setUpWindow(this, "frmSave", 515, 525, PinkBackground);
    placeReport();
}

void ReportWindow::placeReport() {
    // Detection is turned on before the text goes in because markWebAddresses does nothing while
    // it is off.
    m_area->setLinkDetection(true);
    QTextCursor cursor(m_area->document());
    // composeReport is given translatedUtf8 to translate the report text. Each run is appended at
    // the end with its own weight and colour.
    for (const ReportRun& run : composeReport(m_reading, translatedUtf8)) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
        cursor.movePosition(QTextCursor::End);
        // Inserted as plain text: a value is never read as markup. Each CR LF ends a paragraph.
        cursor.insertText(fromUtf8(run.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                          format);
    }
    // Addresses are marked only after all runs are placed, so an address is found whole even when
    // it spans several runs.
    m_area->markWebAddresses();
    cursor.movePosition(QTextCursor::End);
    m_area->setTextCursor(cursor);
    m_area->setFocus();
    // The insertion point stays at the end; the reader starts at the top.
    QTimer::singleShot(0, m_area, [area = m_area] { area->verticalScrollBar()->setValue(0); });
}

bool ReportWindow::linksEnabled() const {
    // This is false again once the dialog has finished, because finished turns detection off.
    return m_area->linkDetection();
}

void ReportWindow::print() {
    QTextCursor cursor = m_area->textCursor();
    cursor.clearSelection();
    m_area->setTextCursor(cursor);
    // With a printer available, the document is printed directly and no PDF is offered.
    if (m_platform.printerAvailable()) {
        m_platform.print(*m_area->document());
        return;
    }
    // No printer: the same pages go to a PDF file, if the user wants one.
    const MessageAnswer answer = m_platform.showMessage(
        this, tr("No printer is set up on this computer. Save the report as a PDF file instead?"),
        MessageIcon::Information, MessageButtons::YesNo);
    // Answering No, or later cancelling the file choice, ends printing quietly.
    if (answer != MessageAnswer::Yes)
        return;
    const QString path = m_platform.chooseSaveFile(this, tr("Save the report as PDF"),
                                                   tr("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // An empty reason means the PDF was written; otherwise the reason is shown with the path in
    // the platform's native form.
    const QString reason = m_platform.printToPdf(*m_area->document(), path);
    if (!reason.isEmpty())
        m_platform.showMessage(this,
                               tr("The report could not be saved as %1: %2")
                                   .arg(QDir::toNativeSeparators(path), reason),
                               MessageIcon::Error, MessageButtons::Ok);
}

void ReportWindow::save() {
    const QString path =
        m_platform.chooseSaveFile(this, tr("Save Your Quenlow Result ...."),
                                  tr("Rich Text Format (*.qnl)"), QStringLiteral("qnl"));
    // A cancelled file choice gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    // The saved file is written from the stored reading, not from the text shown in the area.
    writeSavedReading(path, m_reading);
}

} // namespace quenlow
