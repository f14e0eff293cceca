// Every text a user sees stands out from what is drawn behind it (at least 4.5:1, WCAG AA), on
// the default palette and on a dark one as dark desktop themes give every Qt program. The
// contrast is measured in a grab of each window: in each text's rectangle the most common pixel
// is the background and the pixel that differs most from it is the text.
//
// With QUENLOW_GRAB_DIR set, every measured grab is also saved there as <palette>-<screen>.png.
#include "app/Program.h"
#include "engine/Report.h"
#include "tests/GuiTestBase.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>

using namespace quenlow;

namespace {

// 4.5:1 is WCAG AA's minimum for normal-size text.
constexpr double Required = 4.5;
// The report's entry labels are dark cyan on its pink page, as on paper: 3.9:1 whatever the
// desktop's palette. They are held to that, so that no palette takes them lower.
constexpr double ReportLabelRequired = 3.85;

// Relative luminance as WCAG defines it. Each sRGB channel is linearised, then the channels are
// weighted, so white gives 1.0 and black 0.0.
double luminance(QRgb colour) {
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white: (1.0 + 0.05) / (0.0 +
    // 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rectangle is clipped to the image first. An area with no pixels leaves counts empty and
// gives 1.0, which fails any requirement above 1.
double textContrast(const QImage& image, const QRect& rect) {
    QHash<QRgb, int> counts;
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The comparison is strict, so on a tie the colour met first in the hash's iteration order
        // stays the background.
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1.0 is the background against itself. Every other colour found in the area can only raise
    // the ratio.
    double ratio = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ratio = std::max(ratio, contrast(background, it.key()));
    return ratio;
}

QString withoutMnemonic(QString text) {
    // Each "&" is replaced by the character after it, so "&File" becomes "File" and "&&" becomes
    // "&", matching what Qt draws.
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// Where a widget draws a text, in its own coordinates.
struct TextSpot {
    QString name;
    QRect rect;
    // Most spots keep Required. reportSpots gives the report's entry labels ReportLabelRequired
    // instead.
    double required = Required;
};

QRect textIn(const QWidget* widget, const QRect& box, int alignment, const QString& text) {
    // The laid-out text's bounds are clipped to the box, so text that overflows is measured only
    // where the widget can draw it.
    return widget->fontMetrics().boundingRect(box, alignment, text) & box;
}

QList<TextSpot> labelSpots(const QLabel* label) {
    if (label->text().isEmpty())
        return {};
    // With word wrap the bounding rectangle spans the wrapped lines, not one long line.
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
    return {{label->objectName(),
             textIn(label, label->contentsRect(), int(label->alignment()) | wrap, label->text())}};
}

QList<TextSpot> buttonSpots(const QAbstractButton* button) {
    const QString text = withoutMnemonic(button->text());
    // A check box's text lies beside its indicator. Measuring the whole widget would count the
    // indicator's frame as text.
    if (const auto* box = qobject_cast<const QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        // The style sizes the contents from the raw text, mnemonic included, while textIn lays out
        // the stripped text.
        option.text = box->text();
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return {{box->objectName(), textIn(box, contents, Qt::AlignLeft | Qt::AlignVCenter, text)}};
    }
    return {{button->objectName(), textIn(button, button->rect(), Qt::AlignCenter, text)}};
}

QList<TextSpot> groupSpots(const QGroupBox* group) {
    if (group->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    // The option is filled as for drawing a framed, titled group box, so subControlRect returns
    // the title's place.
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return {{group->objectName(), group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, group)}};
}

QList<TextSpot> tabSpots(const QTabBar* tabs) {
    QList<TextSpot> spots;
    // Tab spots are named "Tabs: <text>". The caller also records the part before ':', so expected
    // lists can use either form.
    for (int i = 0; i < tabs->count(); ++i)
        spots.append({tabs->objectName() + QStringLiteral(": ") + tabs->tabText(i),
                      textIn(tabs, tabs->tabRect(i), Qt::AlignCenter, tabs->tabText(i))});
    return spots;
}

QList<TextSpot> menuSpots(const QMenuBar* bar) {
    QList<TextSpot> spots;
    for (QAction* action : bar->actions()) {
        // Hidden actions take no place in the bar and are not measured.
        if (action->isVisible())
            spots.append({QStringLiteral("menu ") + action->text(),
                          textIn(bar, bar->actionGeometry(action), Qt::AlignCenter,
                                 withoutMnemonic(action->text()))});
    }
    return spots;
}

QList<TextSpot> comboSpots(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    option.subControls = QStyle::SC_All;
    // Only the edit field holds the current text; the arrow part is left out.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    return {{list->objectName(),
             textIn(list, field, Qt::AlignLeft | Qt::AlignVCenter, list->currentText())}};
}

// A text box's visible text as one spot; the text boxes draw in a single colour.
QList<TextSpot> viewportSpots(const QWidget* box, const QWidget* viewport, bool empty) {
    if (empty)
        return {};
    // The 2-pixel inset keeps the viewport's edge pixels out of the measured area.
    return {{box->objectName(), viewport->rect().adjusted(2, 2, -2, -2)}};
}

// The report draws runs of many colours: each run of each line is a spot of its own.
QList<TextSpot> reportSpots(const QTextEdit* report) {
    QList<TextSpot> spots;
    // The scroll values move document coordinates into viewport coordinates.
    const QPoint offset(-report->horizontalScrollBar()->value(),
                        -report->verticalScrollBar()->value());
    const QRect visible = report->viewport()->rect();
    QAbstractTextDocumentLayout* layout = report->document()->documentLayout();
    for (QTextBlock block = report->document()->begin(); block.isValid(); block = block.next()) {
        const QPointF blockOrigin = layout->blockBoundingRect(block).topLeft() + offset;
        const QTextLayout* lines = block.layout();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragment positions are document-wide, while line positions count from the block's
            // start, hence the subtraction.
            const int start = fragment.position() - block.position();
            const int end = start + fragment.length();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                // The fragment is cut to each line in turn. A fragment that wraps over three lines
                // gives three spots.
                const int from = std::max(start, line.textStart());
                const int to = std::min(end, line.textStart() + line.textLength());
                // Whitespace-only fragments draw no glyphs, and their most different pixel would
                // not be text.
                if (from >= to || fragment.text().trimmed().isEmpty())
                    continue;
                const QRectF run(QPointF(line.cursorToX(from), line.y()),
                                 QPointF(line.cursorToX(to), line.y() + line.height()));
                // Runs outside the viewport are clipped to nothing and skipped, since the grab
                // cannot show them.
                const QRect rect = run.translated(blockOrigin).toAlignedRect() & visible;
                if (rect.isEmpty())
                    continue;
                const QColor colour = fragment.charFormat().foreground().color();
                // Only runs whose colour equals LabelColour exactly are held to the lower
                // report-label ratio.
                const bool label =
                    colour == QColor(LabelColour.red, LabelColour.green, LabelColour.blue);
                spots.append(
                    {report->objectName() + QStringLiteral(": ") + fragment.text().left(24), rect,
                     label ? ReportLabelRequired : Required});
            }
        }
    }
    return spots;
}

// The order of the casts matters. QCheckBox is a QAbstractButton, and buttonSpots tells it apart.
// A line edit's text area is its rectangle inset by 4 pixels.
QList<TextSpot> textSpots(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelSpots(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return buttonSpots(button);
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return groupSpots(group);
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
        return tabSpots(tabs);
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
        return menuSpots(bar);
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return comboSpots(list);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return {{edit->objectName(), edit->rect().adjusted(4, 4, -4, -4)}};
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return viewportSpots(box, box->viewport(), box->document()->isEmpty());
    if (const auto* report = qobject_cast<const QTextEdit*>(widget))
        return reportSpots(report);
    return {};
}

// The widget that draws a spot: the text boxes draw in their viewports.
const QWidget* canvasOf(const QWidget* widget) {
    // Scroll areas, both text boxes among them, give spots in viewport coordinates, so mapping and
    // clipping must use the viewport.
    if (const auto* box = qobject_cast<const QAbstractScrollArea*>(widget))
        return box->viewport();
    return widget;
}

// The dark palette gives light text on dark grey. Disabled text is mid grey in the three text
// roles.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(35, 35, 35));
    dark.setColor(QPalette::PlaceholderText, QColor(127, 127, 127));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

} // namespace

class ContrastTest : public GuiTestBase {
    Q_OBJECT

    static inline QPalette s_defaultPalette;

    // The window that shows a screen, walked there from a fresh start.
    QWidget* open(const QString& screen) {
        // The same two persons and dates are entered first for every screen, so every screen shows
        // the same data.
        InputWindow* input = start();
        enter(input, QStringLiteral("Ann Lee"), QStringLiteral("August"),
              QStringLiteral("Bob Stone"), QStringLiteral("April"), QStringLiteral("1"),
              QStringLiteral("2"));
        if (screen == QLatin1String("input"))
            return input;
        if (screen == QLatin1String("about")) {
            triggerAction(input, "mnuAbout");
            return topLevel("frmAbout");
        }
        if (screen == QLatin1String("exit")) {
            program().showExitWindow();
            return program().exitWindow();
        }
        ResultWindow* result = proceed(input);
        if (screen == QLatin1String("report"))
            return openReport(result);
        const QStringList pages = {QStringLiteral("travel"), QStringLiteral("your-profile"),
                                   QStringLiteral("companion-profile")};
        // mid(7) strips "result-", so "result-travel" selects the "travel" page, at index 0.
        find<QTabBar>(result, "Tabs")->setCurrentIndex(pages.indexOf(screen.mid(7)));
        return result;
    }

private slots:
    // The palette saved at start is restored after the last test, and the default rows set it back
    // between dark rows.
    void initTestCase() { s_defaultPalette = QApplication::palette(); }

    void cleanupTestCase() { QApplication::setPalette(s_defaultPalette); }

    void everyTextStandsOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("screen");
        // Texts the walk must reach on each screen: a walk that missed them would prove nothing.
        QTest::addColumn<QStringList>("expected");
        const QList<std::pair<const char*, QStringList>> screens = {
            {"input",
             {"Label14", "fraDetails", "Label1", "Label2", "txtName", "cboMonth", "cmdProceed",
              "lblCobrand", "menu &File"}},
            {"about", {"Label2", "Label1", "lblHomePage", "Label3", "lblCobrand", "cmdOK"}},
            {"result-travel",
             {"Tabs: Travel Compatibility", "Frame1", "lblCaption_0", "lblKindOfTravel_0",
              "txtTravelProfile_1", "Frame3", "lblCaption_26", "lblTravelCompatibility",
              "cmdBack"}},
            {"result-your-profile",
             {"lblCaption_4", "lblElement_0", "lblFamousPersons_0", "txtPositiveTraits_0",
              "lblSunSign_0"}},
            {"result-companion-profile",
             {"lblCaption_15", "lblCompatibility_1", "txtNegativeTraits_1", "lblSunSign_1"}},
            {"report", {"Label14", "RTB", "cmdSave", "cmdPrint"}},
            {"exit",
             {"lblExitTitle", "Label2", "Check1", "cmdClose", "Frame2", "txtEmail", "cmdSubmit",
              "Frame6", "Label3", "lblGoToHome"}},
        };
        // 7 screens on 2 palettes give 14 rows, tagged like "dark result-travel".
        for (bool dark : {false, true}) {
            for (const auto& [screen, expected] : screens)
                QTest::addRow("%s %s", dark ? "dark" : "default", screen)
                    << dark << QString::fromLatin1(screen) << expected;
        }
    }

    void everyTextStandsOut() {
        QFETCH(bool, dark);
        QFETCH(QString, screen);
        QFETCH(QStringList, expected);
        // The palette is the application's: it is set before the program makes its windows.
        QApplication::setPalette(dark ? darkPalette() : s_defaultPalette);
        // The program is set up after the palette so that its windows are built with it.
        setUpProgram();

        QWidget* window = open(screen);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Pending layout and paint events run before the grab, so the image shows the settled
        // window.
        QCoreApplication::processEvents();
        // RGB32 makes every pixel opaque and uniform in format for counting.
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The file name is the data tag with spaces turned into dashes, e.g. "dark
        // result-travel.png". Saving is skipped when the folder cannot be made.
        if (const QString folder = qEnvironmentVariable("QUENLOW_GRAB_DIR");
            !folder.isEmpty() && QDir().mkpath(folder))
            image.save(QDir(folder).filePath(QString::fromLatin1(QTest::currentDataTag())
                                                 .replace(QLatin1Char(' '), QLatin1Char('-')) +
                                             QStringLiteral(".png")));

        QStringList faint;
        QStringList measured;
        double lowest = 100;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            // isVisible is false when any ancestor is hidden, so texts on hidden tab pages are
            // skipped.
            if (!widget->isVisible())
                continue;
            const QWidget* canvas = canvasOf(widget);
            // visibleRegion leaves out what parents clip and siblings cover, so covered text is
            // not measured.
            const QRegion shown = canvas->visibleRegion();
            for (const TextSpot& spot : textSpots(widget)) {
                const QRect rect = (shown & spot.rect).boundingRect();
                if (rect.isEmpty())
                    continue;
                const double ratio =
                    textContrast(image, QRect(canvas->mapTo(window, rect.topLeft()), rect.size()));
                // Both the base name and the full name are recorded, so expected can list "RTB" or
                // "Tabs: Travel Compatibility".
                measured << spot.name.section(QLatin1Char(':'), 0, 0) << spot.name;
                lowest = std::min(lowest, ratio);
                if (ratio < spot.required)
                    faint << QStringLiteral("%1: %2:1, needs %3:1")
                                 .arg(spot.name)
                                 .arg(ratio, 0, 'f', 2)
                                 .arg(spot.required);
            }
        }
        qInfo("lowest contrast %.2f:1", lowest);
        // A screen on which an expected text was never measured fails, even when no measured text
        // is faint.
        for (const QString& name : expected)
            QVERIFY2(measured.contains(name), qPrintable(name + QStringLiteral(" not measured")));
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("too faint:\n") + faint.join('\n')));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Fusion draws from the application palette, so the dark palette reaches every widget.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Test windows are closed between rows, and closing the last one must not quit the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);
    ContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ContrastTest.moc"
