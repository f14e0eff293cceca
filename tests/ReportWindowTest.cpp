// The report window as the user meets it: the composed report with its styles, the footer
// links, the emptied clipboard, printing, and its life from opening to closing.
#include "ui/ReportWindow.h"
#include "app/Program.h"
#include "engine/Report.h"
#include "tests/GuiTestBase.h"
#include "tests/RecordingPlatform.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/ResultWindow.h"
#include "ui/ScreenReader.h"
#include "ui/Text.h"
#include "ui/WebPages.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace quenlow;

namespace {

// Every footer link in a report is expected to show and point at exactly this text.
const QString SiteAddress = fromUtf8(PublisherBaseAddress);

QString ParagraphText(const std::string& text) {
    // Composed runs may end lines with CRLF while the document's plain text uses LF, so the
    // expected text is converted the same way: "Name: \r\n" becomes seven characters, not eight.
    return fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QColor Colour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QTextCharFormat FormatAt(QTextDocument* document, int position) {
    QTextCursor cursor(document);
    // A cursor's charFormat is that of the character before it, so the cursor goes one past
    // position to read the character at position itself; position must therefore lie before the
    // document's last position.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

bool IsBold(const QTextCharFormat& format) {
    // Any weight at or above Bold counts as bold, so heavier weights pass too.
    return format.fontWeight() >= QFont::Bold;
}

// Puts the caret on a character, scrolls it into view and gives the point in the middle of it.
QPoint PointOf(ReportArea* area, int position) {
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
    const QRect before = area->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = area->cursorRect(cursor);
    // The x is halfway between the caret before the character and the caret after it, and the y is
    // the middle of the line, so a press lands inside the glyph rather than on its edge.
    return {(before.left() + after.left()) / 2, before.center().y()};
}

void PressOn(ReportArea* area, int position, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint point = PointOf(area, position);
    // Press and release go to the viewport, which receives the text area's mouse events; PointOf
    // has already scrolled the character into view.
    QTest::mousePress(area->viewport(), button, {}, point);
    QTest::mouseRelease(area->viewport(), button, {}, point);
}

// The tests compare the first recorded message with this text, by equality or as a prefix.
const QString NoPrinterQuestion =
    QStringLiteral("No printer is set up on this computer. Save the report as a PDF file instead?");

// A PDF file's text as pdftotext reads it, white space folded; ligatures of the embedded font
// come out as single characters.
QString PdfText(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without pdftotext the empty result makes the later comparison fail, with this warning saying
    // why.
    if (pdftotext.isEmpty()) {
        qWarning("pdftotext (poppler-utils) is needed to read the printed text");
        return {};
    }
    QProcess process;
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    process.waitForFinished();
    // NFKC turns ligature characters back into separate letters, and simplified folds line breaks
    // and runs of spaces into single spaces, so the text matches the shown text after its own
    // simplified().
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

// Windows has no pdftotext: there the Windows build's tests check that a PDF file is written and
// leave its text to the same tests on Linux, which read it.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_PDF_READER()                                                                  \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                 \
            QSKIP("no pdftotext here to read the PDF file's text");                                \
    } while (false)
#else
// A no-op expression, so the call site and its semicolon still compile.
#define SKIP_WITHOUT_PDF_READER() static_cast<void>(0)
#endif

// A text as pdftotext can give it back: it joins a word broken after a hyphen at the end of a
// printed line and drops the hyphen ("drawn-out" comes back as "drawnout"), so hyphens are left
// out of both sides of a comparison.
QString WithoutHyphens(QString text) {
    // Every hyphen goes, including those inside words, so both sides of a comparison lose exactly
    // the same characters.
    return text.remove(QLatin1Char('-'));
}

} // namespace

// Each slot drives the real windows through GuiTestBase and then reads from m_platform what the
// program asked of the platform.
class ReportWindowTest : public GuiTestBase {
    Q_OBJECT

    // A reading typed into the input window: the user a Leo, the companion an Aries.
    ResultWindow* read(const QString& name, const QString& name2) {
        // A second reading in the same test goes through the input window that is already open;
        // start is called only when there is none.
        InputWindow* input = program().inputWindow() ? program().inputWindow() : start();
        // The months are fixed, so only the names vary between tests.
        enter(input, name, QStringLiteral("August"), name2, QStringLiteral("April"));
        return proceed(input);
    }

    // The report's text area is found by its object name.
    ReportArea* area(ReportWindow* report) { return find<ReportArea>(report, "RTB"); }

private slots:

    void reportShowsTheComposedRunsWithTheirStyles() {
        ReportWindow* report = openReport(read(QStringLiteral("Ann"), QStringLiteral("Bob")));
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Quenlow v1.10"));
        QCOMPARE(report->objectName(), QStringLiteral("frmSave"));
        QTextDocument* document = area(report)->document();

        struct Style {
            bool bold;
            QColor colour;
        };
        QString text;
        QList<Style> styles;
        // Builds the expected plain text and the expected style of each character from
        // composeReport on the program's current reading.
        for (const ReportRun& run : composeReport(program().reading())) {
            const QString runText = ParagraphText(run.text);
            text += runText;
            // insert(at, count, value) appends runText.size() copies, so styles[p] is the style of
            // character p of text.
            styles.insert(styles.size(), runText.size(), Style{run.bold, Colour(run.colour)});
        }
        QCOMPARE(document->toPlainText(), text);

        // Every footer address is a link to the site, and nothing else is.
        QList<bool> inAddress(text.size(), false);
        // Marks every character covered by an occurrence of the address; searching again from at +
        // 1 also catches overlapping occurrences.
        for (qsizetype at = text.indexOf(SiteAddress); at >= 0;
             at = text.indexOf(SiteAddress, at + 1))
            std::fill_n(inAddress.begin() + at, SiteAddress.size(), true);
        // Without at least one footer the anchor check below would pass without testing anything.
        QVERIFY(inAddress.count(true) > 0);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                // Fragment positions index text directly, because each block separator counts as
                // one character, just as "\n" does in toPlainText.
                for (int p = fragment.position(); p < fragment.position() + fragment.length();
                     ++p) {
                    const QByteArray where =
                        "at " + QByteArray::number(p) + ": " + text.mid(p, 30).toUtf8();
                    QVERIFY2(IsBold(format) == styles[p].bold, where);
                    QVERIFY2(format.isAnchor() == inAddress[p], where);
                    // Link characters have their href checked in place of the run colour.
                    if (inAddress[p])
                        QCOMPARE(format.anchorHref(), SiteAddress);
                    else
                        QVERIFY2(format.foreground().color() == styles[p].colour, where);
                }
            }
        }

        // What the user sees at the run boundaries of the first section.
        const int footer = text.indexOf(QStringLiteral("Report Generated By"));
        const int label = text.indexOf(QStringLiteral("Name: "));
        // Adding 6 skips "Name: ", so for "Name: Ann\n" value points at "A".
        const int value = label + 6;
        QCOMPARE(text.mid(value, 4), QStringLiteral("Ann\n"));
        // The expected bold state and foreground colour of the first character of the report, the
        // footer line, the "Name: " label and its value.
        const struct {
            int position;
            bool bold;
            QColor colour;
        } seen[] = {{0, true, QColor(128, 0, 0)},
                    {footer, false, QColor(128, 0, 0)},
                    {label, true, QColor(0, 128, 128)},
                    {value, false, QColor(0, 0, 0)}};
        for (const auto& s : seen) {
            const QTextCharFormat format = FormatAt(document, s.position);
            QCOMPARE(IsBold(format), s.bold);
            QCOMPARE(format.foreground().color(), s.colour);
        }
    }

    // Keyboard order: the report and each of its links, Print, Save, then the forum line and
    // the offer. Shift+Tab walks back link by link; Enter opens the selected link; Escape
    // closes the window.
    void keyboardWalksTheLinksAndTheControls() {
        ReportWindow* report = openReport(read(QStringLiteral("Ann"), QStringLiteral("Bob")));
        QVERIFY(report);
        ReportArea* rtb = area(report);
        // Each footer address must be a separate link, and this reading has at least 34 of them.
        const qsizetype footers = rtb->document()->toPlainText().count(SiteAddress);
        QVERIFY(footers >= 34);
        QCOMPARE(rtb->links().size(), footers);
        QCOMPARE(QApplication::focusWidget(), rtb);

        // The key goes to whichever widget has focus, and the new focus is returned so the loop
        // can see where each press landed.
        const auto tab = [](Qt::Key key = Qt::Key_Tab) {
            QTest::keyClick(QApplication::focusWidget(), key);
            return QApplication::focusWidget();
        };
        QList<int> linkStarts;
        QStringList order;
        // While focus stays in the report with a selection, each Tab has selected one link; every
        // other stop records the widget's object name. The loop ends after five such stops, and
        // 200 presses bound it if that never happens.
        for (int i = 0; i < 200 && order.size() < 5; ++i) {
            if (tab() == rtb && rtb->textCursor().hasSelection()) {
                QCOMPARE(rtb->textCursor().selectedText(), SiteAddress);
                linkStarts << rtb->textCursor().selectionStart();
            } else {
                order << QApplication::focusWidget()->objectName();
            }
        }
        // The fifth stop is the report itself, reached again with no link selected.
        QCOMPARE(order, QStringList({"cmdPrint", "cmdSave", "Label14", "lblFullBrand", "RTB"}));
        QCOMPARE(linkStarts.size(), footers);
        // Links are visited in document order.
        QVERIFY(std::is_sorted(linkStarts.begin(), linkStarts.end()));
        QVERIFY(!rtb->textCursor().hasSelection()); // entered anew: before the first link

        // Back from Print: the last link, then the one before it; Enter opens it.
        find(report, "cmdPrint")->setFocus(Qt::TabFocusReason);
        QCOMPARE(tab(Qt::Key_Backtab), rtb);
        QCOMPARE(rtb->textCursor().selectionStart(), linkStarts.last());
        tab(Qt::Key_Backtab);
        QCOMPARE(rtb->textCursor().selectionStart(), linkStarts[linkStarts.size() - 2]);
        // Return on a selected link opens the site through the platform and leaves the window
        // open.
        QTest::keyClick(rtb, Qt::Key_Return);
        QCOMPARE(m_platform.openedAddresses, QStringList{SiteAddress});
        QVERIFY(report->isVisible());
        // Before the first link, Enter opens nothing.
        for (qsizetype i = linkStarts.size() - 2; i > 0; --i)
            tab(Qt::Key_Backtab);
        QCOMPARE(rtb->textCursor().selectionStart(), linkStarts.first());
        // One more Backtab leaves the links but keeps focus in the report, with nothing selected.
        QCOMPARE(tab(Qt::Key_Backtab), rtb);
        QVERIFY(!rtb->textCursor().hasSelection());
        QTest::keyClick(rtb, Qt::Key_Enter);
        // The list still holds only the address opened earlier.
        QCOMPARE(m_platform.openedAddresses.size(), 1);

        // The QPointer becomes null once the window is deleted, so QTRY_VERIFY waits for the
        // deletion that follows Escape.
        QPointer<ReportWindow> closing = report;
        QTest::keyClick(rtb, Qt::Key_Escape);
        QTRY_VERIFY(!closing);
        QVERIFY(program().resultWindow()->isVisible());
    }

    // Screen readers meet each link the walk reaches as a link over it: named by its address,
    // described by its place in the report, and the one reached reported as focused.
    void linksReachedAreLinksForScreenReaders() {
        ReportWindow* report = openReport(read(QStringLiteral("Ann"), QStringLiteral("Bob")));
        QVERIFY(report);
        ReportArea* rtb = area(report);
        const QList<ReportArea::Link> links = rtb->links();
        QStringList places;
        QList<QAccessibleInterface*> objects;
        for (const ReportArea::Link& link : links) {
            // Focus starts in the report with nothing selected, so each Tab should select the next
            // link in order.
            QTest::keyClick(rtb, Qt::Key_Tab);
            QCOMPARE(rtb->textCursor().selectionStart(), link.start);
            const auto marks = rtb->viewport()->findChildren<TextLink*>();
            const auto mark = std::find_if(marks.begin(), marks.end(),
                                           [](TextLink* m) { return m->isCurrent(); });
            QVERIFY(mark != marks.end());
            QTextCursor at(rtb->document());
            at.setPosition(link.start);
            // The current marker must cover the link's first character.
            QVERIFY((*mark)->geometry().contains(rtb->cursorRect(at).center()));
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(*mark);
            QCOMPARE(object->role(), QAccessible::Link);
            QCOMPARE(object->text(QAccessible::Name), SiteAddress);
            // Only the newest interface may be focused; every earlier one must have lost focus.
            QVERIFY(object->state().focused);
            for (QAccessibleInterface* before : std::as_const(objects))
                QVERIFY(!before->state().focused);
            objects << object;
            places << object->text(QAccessible::Description);
        }
        // A description is "After " followed by the text before the link; the last one is cut
        // short and ends with an ellipsis.
        QCOMPARE(places.mid(0, 3),
                 QStringList({"After Your Sun Sign Details", "After Name: Ann",
                              "After Date of Birth: August 1, 1900"}));
        QVERIFY2(places.last().startsWith("After Compatibility Description: ") &&
                     places.last().endsWith(QChar(0x2026)),
                 qPrintable(places.last()));
        QCOMPARE(places.size(), links.size());
        report->close();
    }

    void onlyALeftPressOnAFooterAddressOpensIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("last");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("first footer") << "Ann" << SiteAddress << false << Qt::LeftButton << true;
        QTest::newRow("last footer") << "Ann" << SiteAddress << true << Qt::LeftButton << true;
        QTest::newRow("right press on a footer")
            << "Ann" << SiteAddress << false << Qt::RightButton << false;
        QTest::newRow("ordinary text")
            << "Ann" << QStringLiteral("Positive Traits") << false << Qt::LeftButton << false;
        // Names holding markup or a file address are typed as the user's name, each row uses the
        // name as its own target, and none of them may become a link or open anything when
        // pressed.
        const char* names[] = {"<b>x</b>", "<a href=\"file:///etc/passwd\">x</a>", "<img src=x>",
                               "file:///etc/passwd"};
        for (const char* name : names)
            QTest::newRow(name) << name << name << false << Qt::LeftButton << false;
    }
    void onlyALeftPressOnAFooterAddressOpensIt() {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, last);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, opens);
        ReportWindow* report = openReport(read(name, QStringLiteral("Bob")));
        QVERIFY(report);
        QTextDocument* document = area(report)->document();
        const QString text = document->toPlainText();
        // The name shows verbatim after "Name: ", so any markup in it is not interpreted.
        QVERIFY(text.contains(QStringLiteral("Name: ") + name + QLatin1Char('\n')));
        // With last set, the final footer is the target instead of the first.
        const int at = last ? text.lastIndexOf(target) : text.indexOf(target);
        QVERIFY(at >= 0);
        const bool link = target == SiteAddress;
        for (int p = at; p < at + target.size(); ++p)
            QCOMPARE(FormatAt(document, p).isAnchor(), link);

        const int clears = m_platform.clipboardClears;
        // The press lands mid-target: a 4-character target at 100 is pressed at 102.
        PressOn(area(report), at + static_cast<int>(target.size()) / 2, button);
        QCOMPARE(m_platform.openedAddresses, opens ? QStringList{SiteAddress} : QStringList{});
        // Any press, on a link or not, clears the clipboard at least once more.
        QVERIFY(m_platform.clipboardClears > clears);
        QVERIFY(m_platform.messages.isEmpty());
    }

    void clipboardIsEmptiedOnOpeningAndOnMouseMoves() {
        ResultWindow* result = read(QStringLiteral("Ann"), QStringLiteral("Bob"));
        const int beforeOpening = m_platform.clipboardClears;
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        // Opening the report clears the clipboard by itself.
        QVERIFY(m_platform.clipboardClears > beforeOpening);
        // Text copied from the report is gone as soon as the mouse moves over it again.
        area(report)->selectAll();
        area(report)->copy();
        const int afterCopy = m_platform.clipboardClears;
        QWidget* viewport = area(report)->viewport();
        QTest::mouseMove(viewport, QPoint(40, 40));
        // Two different points make sure the viewport sees a real move.
        QTest::mouseMove(viewport, QPoint(60, 50));
        // QTRY_VERIFY allows for the clear to follow the move only after events are processed.
        QTRY_VERIFY(m_platform.clipboardClears > afterCopy);
    }

    void closingDisablesLinksAndReopeningComposesAnew() {
        QPointer<ResultWindow> result = read(QStringLiteral("Ann"), QStringLiteral("Bob"));
        auto pressFirstFooter = [this](ReportWindow* report) {
            // Clearing first means each call returns only what this one press opened.
            m_platform.openedAddresses.clear();
            const QString text = area(report)->document()->toPlainText();
            PressOn(area(report), static_cast<int>(text.indexOf(SiteAddress)) + 3);
            return m_platform.openedAddresses;
        };
        // The same result window opens its report twice, and the second opening must behave like
        // the first.
        for (int opening = 0; opening < 2; ++opening) {
            QPointer<ReportWindow> report = openReport(result);
            QVERIFY(report);
            QVERIFY(report->linksEnabled());
            QCOMPARE(pressFirstFooter(report), QStringList{SiteAddress});
            report->close();
            // By the time close returns, either the window is gone or its links are already
            // disabled; the wait for deletion follows.
            QVERIFY(!report || !report->linksEnabled());
            QTRY_VERIFY(!report);
            QVERIFY(result && result->isVisible());
        }

        // A new reading: its report is composed from it, and its links work.
        QTest::mouseClick(find<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        QTRY_VERIFY(!result);
        result = read(QStringLiteral("Cy"), QStringLiteral("Di"));
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        const QString text = area(report)->document()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Name: Cy\n")));
        QVERIFY(text.contains(QStringLiteral("Name: Di\n")));
        // Nothing from the earlier reading remains in the new report.
        QVERIFY(!text.contains(QStringLiteral("Ann")));
        QCOMPARE(pressFirstFooter(report), QStringList{SiteAddress});
        // Ending a reading this way must not bring up the exit window.
        QVERIFY(!program().exitWindow() || !program().exitWindow()->isVisible());
    }

    // With no printer set up, Print offers the report as a PDF file: the question, the save
    // dialog, then the same pages in the chosen file, or a message naming the file and why not.
    void noPrinterOffersAPdfFile_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("fileName"); // "" cancels the dialog
        QTest::addColumn<bool>("written");
        QTest::newRow("yes") << int(MessageAnswer::Yes) << "report.pdf" << true;
        QTest::newRow("no") << int(MessageAnswer::No) << "report.pdf" << false;
        QTest::newRow("dialog cancelled") << int(MessageAnswer::Yes) << "" << false;
        // The "gone" subfolder does not exist in the temporary folder, so writing the PDF file
        // there fails.
        QTest::newRow("folder missing") << int(MessageAnswer::Yes) << "gone/report.pdf" << false;
    }
    void noPrinterOffersAPdfFile() {
        QFETCH(int, answer);
        QFETCH(QString, fileName);
        QFETCH(bool, written);
        QTemporaryDir dir;
        // An empty path is what the recording platform returns for a cancelled dialog.
        const QString pdf = fileName.isEmpty() ? QString() : dir.filePath(fileName);
        ReportWindow* report = openReport(read(QStringLiteral("Ann"), QStringLiteral("Bob")));
        QVERIFY(report);
        // One answer for the question and one path for the save dialog; whatever the flow does not
        // use stays queued.
        m_platform.answers.push_back(static_cast<MessageAnswer>(answer));
        m_platform.saveFileAnswers.push_back(pdf);
        QTest::mouseClick(find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);

        QStringList messages{NoPrinterQuestion};
        // value(0) gives a default message when none was recorded, so the check fails instead of
        // crashing.
        QCOMPARE(m_platform.messages.value(0).buttons, MessageButtons::YesNo);
        if (answer == int(MessageAnswer::Yes)) {
            QCOMPARE(m_platform.fileDialogTitles, QStringList{"Save the report as PDF"});
            QCOMPARE(m_platform.fileDialogFilters, QStringList{"PDF (*.pdf)"});
        } else {
            QVERIFY(m_platform.fileDialogTitles.isEmpty());
        }
        if (fileName.startsWith(QLatin1String("gone/"))) {
            // Only the beginning is compared: the native path and a colon; the reason that follows
            // depends on the system.
            messages << QStringLiteral("The report could not be saved as %1: ")
                            .arg(QDir::toNativeSeparators(pdf));
            QCOMPARE(m_platform.messages.value(1).icon, MessageIcon::Error);
        }
        QCOMPARE(m_platform.messageTexts().size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i)
            QVERIFY2(m_platform.messageTexts()[i].startsWith(messages[i]),
                     qPrintable(m_platform.messageTexts()[i]));
        // Exactly one file appears only on success; a refusal, a cancel or a failed write leaves
        // the folder empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
                 written ? 1 : 0);
        QVERIFY(report->isVisible());
        if (!written)
            return;
        // Every PDF file starts with this header, which can be checked even without a reader.
        QCOMPARE(readAll(pdf).left(5), QByteArray("%PDF-"));
        SKIP_WITHOUT_PDF_READER();
        QCOMPARE(WithoutHyphens(PdfText(pdf)),
                 WithoutHyphens(area(report)->document()->toPlainText().simplified()));
    }

    void printingPrintsTheWholeReport_data() {
        QTest::addColumn<bool>("printer");
        QTest::newRow("to a PDF file") << true;
        QTest::newRow("no printer") << false;
    }
    void printingPrintsTheWholeReport() {
        QFETCH(bool, printer);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // Setting the path makes printerAvailable true and gives print a place to write.
        if (printer)
            m_platform.printPdfPath = pdf;
        ReportWindow* report = openReport(read(QStringLiteral("Ann"), QStringLiteral("Bob")));
        QVERIFY(report);
        QTextCursor selection(area(report)->document());
        selection.setPosition(40);
        // Characters 40 to 400 are selected before printing, to show that Print clears the
        // selection and prints the whole report, not just the selected part.
        selection.setPosition(400, QTextCursor::KeepAnchor);
        area(report)->setTextCursor(selection);

        QTest::mouseClick(find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        QVERIFY(!area(report)->textCursor().hasSelection());
        // Without a printer the user is offered a PDF file instead; here the answer is No.
        QCOMPARE(m_platform.messageTexts(),
                 printer ? QStringList{} : QStringList{NoPrinterQuestion});
        QCOMPARE(QFileInfo::exists(pdf), printer);
        // The window stays usable.
        QVERIFY(report->isVisible());
        const QString text = area(report)->document()->toPlainText();
        // A left press inside the last footer still opens the site after printing.
        PressOn(area(report), static_cast<int>(text.lastIndexOf(SiteAddress)) + 3);
        QCOMPARE(m_platform.openedAddresses, QStringList{SiteAddress});
        if (!printer)
            return;
        QCOMPARE(readAll(pdf).left(5), QByteArray("%PDF-"));
        SKIP_WITHOUT_PDF_READER();

        const QString printed = WithoutHyphens(PdfText(pdf));
        const QString shown = WithoutHyphens(text.simplified());
        QVERIFY(printed.startsWith(QStringLiteral("Your Sun Sign Details")));
        QVERIFY(printed.contains(QStringLiteral("Name: Bob")));
        // Checking the last 200 characters first gives a clearer failure if the printout stops
        // early.
        QVERIFY(printed.contains(shown.right(200))); // through the last footer
        QCOMPARE(printed, shown);
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Closing report or result windows during a test must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    ReportWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReportWindowTest.moc"
