#include "ReportWindow.h"

#include "LinkDetection.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "Promotions.h"
#include "Report.h"
#include "SavedReadingFile.h"
#include "WebPages.h"
#include "WindowStyle.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace quenlow {
namespace {

// Twips to pixels at 15 twips a pixel.
constexpr int Px(int twips) {
    return twips / 15;
}

struct LinkState {
    QPointer<ReportArea> area;
    QPointer<QWidget> window;
    bool held = false;
};
LinkState links;

} // namespace

ReportArea::ReportArea(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("RTB"));
    setAccessibleName(QStringLiteral("Report"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    // Every report is longer than the box, so the scroll bar is always shown; saying so at
    // once spares a layout of the report at the full width before the bar appears.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
    connect(this, &QTextEdit::textChanged, this, [] { platform().clearClipboard(); });
}

void ReportArea::setLinkDetection(bool on) {
    linkDetection_ = on;
}

void ReportArea::markWebAddresses() {
    if (!linkDetection_)
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const WebAddressSpan& span : FindWebAddresses(text)) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + static_cast<int>(span.start));
            cursor.setPosition(block.position() + static_cast<int>(span.start + span.length),
                               QTextCursor::KeepAnchor);
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(text.mid(span.start, span.length));
            link.setFontUnderline(true);
            link.setForeground(QColor(0, 0, 255));
            cursor.mergeCharFormat(link);
        }
    }
}

void ReportArea::mousePressEvent(QMouseEvent* event) {
    platform().clearClipboard();
    if (linkDetection_ && event->button() == Qt::LeftButton) {
        const QString address = anchorAt(event->position().toPoint());
        if (!address.isEmpty())
            emit linkPressed(address);
    }
    QTextEdit::mousePressEvent(event);
}

void ReportArea::mouseReleaseEvent(QMouseEvent* event) {
    platform().clearClipboard();
    QTextEdit::mouseReleaseEvent(event);
}

void ReportArea::mouseMoveEvent(QMouseEvent* event) {
    platform().clearClipboard();
    QTextEdit::mouseMoveEvent(event);
}

void ReportArea::mouseDoubleClickEvent(QMouseEvent* event) {
    platform().clearClipboard();
    QTextEdit::mouseDoubleClickEvent(event);
}

void EnableReportLinks(ReportArea* area, QWidget* window) {
    links.area = area;
    links.window = window;
    links.held = true;
    area->setLinkDetection(true);
}

void DisableReportLinks() {
    if (!links.held)
        return;
    if (links.area)
        links.area->setLinkDetection(false);
    links = LinkState{};
}

bool ReportLinksEnabled() {
    return links.held;
}

frmSave::frmSave(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    MakeForumLabel(this)->setGeometry(Px(30), Px(120), Px(7665), Px(300));

    RTB_ = new ReportArea(this);
    RTB_->setGeometry(Px(30), Px(480), Px(7665), Px(6135));
    QPalette palette = RTB_->palette();
    palette.setColor(QPalette::Base, QColor(253, 225, 233));
    RTB_->setPalette(palette);
    QFont base(QStringLiteral("Verdana"));
    base.setPointSizeF(9.75);
    RTB_->document()->setDefaultFont(base);
    connect(RTB_, &ReportArea::linkPressed, this,
            [](const QString& address) { OpenAddress(address.toStdString()); });

    QFont buttonFont;
    buttonFont.setPointSizeF(8.25);
    auto makeButton = [&](const char* name, const QString& caption, int left, auto handler) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        button->setGeometry(Px(left), Px(6660), Px(1125), Px(345));
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    QPushButton* cmdSave =
        makeButton("cmdSave", QStringLiteral("&Save"), 5400, &frmSave::cmdSave_Click);
    QPushButton* cmdPrint =
        makeButton("cmdPrint", QStringLiteral("&Print"), 6555, &frmSave::cmdPrint_Click);

    MakeOfferFrame(this)->setGeometry(Px(30), Px(7000), Px(7665), Px(855));

    setTabOrder(RTB_, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);

    SetUpWindow(this, "frmSave", Px(7725), Px(7875), PinkBackground);
    Form_Load();
}

void frmSave::Form_Load() {
    EnableReportLinks(RTB_, this);
    QTextCursor cursor(RTB_->document());
    for (const ReportRun& run : ComposeReport(CurrentReading())) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
        cursor.movePosition(QTextCursor::End);
        // Inserted as plain text: a value is never read as markup. Each CR LF ends a paragraph.
        cursor.insertText(FromUtf8(run.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                          format);
    }
    RTB_->markWebAddresses();
    cursor.movePosition(QTextCursor::End);
    RTB_->setTextCursor(cursor);
    RTB_->setFocus();
    // The insertion point stays at the end; the reader starts at the top.
    QTimer::singleShot(0, RTB_, [area = RTB_] { area->verticalScrollBar()->setValue(0); });
}

void frmSave::cmdPrint_Click() {
    QTextCursor cursor = RTB_->textCursor();
    cursor.clearSelection();
    RTB_->setTextCursor(cursor);
    platform().print(*RTB_->document());
}

void frmSave::cmdSave_Click() {
    const QString path = platform().chooseSaveFile(
        this, QStringLiteral("Save Your Quenlow Result ...."),
        QStringLiteral("Rich Text Format (*.qnl)"), QStringLiteral("qnl"));
    if (path.isEmpty())
        return;
    WriteSavedReading(path, CurrentReading());
}

void frmSave::closeEvent(QCloseEvent* event) {
    DisableReportLinks();
    event->accept();
}

void ShowReportWindow(QWidget* parent) {
    auto* window = new frmSave(parent);
    window->show();
    window->activateWindow();
}

} // namespace quenlow
