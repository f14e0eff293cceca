// Quenlow in English, German and Spanish: every window's texts fit their controls in each
// language, no English sentence is left in a German or Spanish window, the whole flow runs in
// each language, and saved readings travel between the languages unchanged.
#include "app/Translations.h"
#include "engine/Calendar.h"
#include "engine/PairTable.h"
#include "engine/Reading.h"
#include "storage/SavedReading.h"
#include "tests/GuiTestBase.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace quenlow {
namespace {

// English comes first. Data rows follow this order, and checkScene records the English
// measurements that the later languages are compared against.
const char* const Languages[] = {"en", "de", "es"};

// Looks the text up in the installed translators. Where no translation exists, the English source
// comes back unchanged.
QString translate(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

// A single "&" marks an access key and "&&" is a literal ampersand. "&Save" becomes "Save" and "A
// && B" becomes "A & B". The \x01 placeholder keeps literal ampersands from being removed with the
// single ones.
QString withoutAccessKey(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A visible text and whether its control shows it whole.
struct Shown {
    QString text;
    bool fits = true;
    int lines = 1; // of a wrapping label
    QString need;  // what it needs against what it has, when it does not fit
};

// The control's place: the window's and each ancestor's name (or class and position).
QString placeOf(QWidget* widget) {
    // Walks from the control up to its window, and no further. An unnamed widget is named by its
    // class and its index among its parent's children, for example "frmMain/Frame1/QLabel#3". A
    // parentless unnamed window gets index -1.
    QStringList parts;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty()) {
            const QObjectList siblings =
                w->parentWidget() ? w->parentWidget()->children() : QObjectList();
            part = QLatin1String(w->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(siblings.indexOf(w));
        }
        parts.prepend(part);
        if (w->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// Equal sizes fit. For example, needed 120 with 100 available gives fits false and the text "needs
// 120 px, has 100".
Shown against(const QString& text, int needed, int available) {
    Shown shown;
    shown.text = text;
    shown.fits = needed <= available;
    if (!shown.fits)
        shown.need = QStringLiteral("needs %1 px, has %2").arg(needed).arg(available);
    return shown;
}

// Every visible text of a window, by the place of its control.
std::map<QString, Shown> shownTexts(QWidget* window) {
    // Posted events are flushed first, so pending layout and text changes have taken effect before
    // anything is measured.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    std::map<QString, Shown> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Skips hidden controls and every child of a QTextEdit, such as its viewport. The report's
        // scrolling text is therefore never measured.
        if (!w->isVisibleTo(window) || qobject_cast<QTextEdit*>(w->parentWidget()))
            continue;
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // The height needed at the current width, minus the label's frame and margins (its
                // height less its contents height), is compared with the contents height.
                const int needed =
                    label->heightForWidth(label->width()) - (label->height() - room.height());
                Shown shown = against(label->text(), needed, room.height());
                // Line count, at least 1: for example, 45 px needed at a 15 px line spacing gives
                // 3 lines.
                shown.lines = qMax(1, needed / metrics.lineSpacing());
                texts[placeOf(w)] = shown;
            } else {
                // A single-line label is checked for width against its size hint first. Only if
                // the width fits is the hint's height, less twice the margin, checked against the
                // label's height.
                const QSize hint = label->sizeHint();
                Shown shown = against(label->text(), hint.width(), label->width());
                if (shown.fits)
                    shown = against(label->text(), hint.height() - label->margin() * 2,
                                    label->height());
                texts[placeOf(w)] = shown;
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            const QStyle* style = box->style();
            // The text's width without its access-key ampersands, plus the check indicator and the
            // gap before the text.
            const int needed = metrics.horizontalAdvance(withoutAccessKey(box->text())) +
                               style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
            texts[placeOf(w)] = against(box->text(), needed, box->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // The caption's width plus a fixed 6 px allowance.
            const int needed = metrics.horizontalAdvance(withoutAccessKey(button->text())) + 6;
            texts[placeOf(w)] = against(button->text(), needed, button->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            // The title's width plus a fixed 16 px allowance.
            const int needed = metrics.horizontalAdvance(group->title()) + 16;
            texts[placeOf(w)] = against(group->title(), needed, group->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i)
                titles << tabs->tabText(i);
            // The joined titles only identify the bar in messages. The fit test compares the bar's
            // size hint with its actual width.
            texts[placeOf(w)] =
                against(titles.join(QLatin1Char('|')), tabs->sizeHint().width(), tabs->width());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            QStringList titles;
            for (QAction* action : bar->actions()) {
                if (action->isVisible())
                    titles << action->text();
            }
            texts[placeOf(w)] =
                against(titles.join(QLatin1Char('|')), bar->sizeHint().width(), bar->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text().isEmpty())
                continue;
            // Only a non-empty field is measured: its text width plus 8 px.
            const int needed = metrics.horizontalAdvance(edit->text()) + 8;
            texts[placeOf(w)] = against(edit->text(), needed, edit->width());
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The room is the style's edit field inside the combo box. The need is the widest item
            // of the whole list, not just the current one, so every choice must fit.
            const int room = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, list)
                                 .width();
            int needed = 0;
            for (int i = 0; i < list->count(); ++i)
                needed = qMax(needed, metrics.horizontalAdvance(list->itemText(i)));
            texts[placeOf(w)] = against(list->currentText(), needed, room);
        }
    }
    return texts;
}

// The words of a text: runs holding a letter ("8 & 2" has none).
int wordCount(const QString& text) {
    // Each whitespace-separated run adds 1 if it contains a letter. "8 & 2" gives 0 and "Save the
    // file" gives 3.
    int words = 0;
    for (const QString& part :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        words += std::any_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
    }
    return words;
}

// Controls that show names rather than sentences of the program's own.
bool showsNames(const QString& place) {
    // The famous-persons label may read the same in every language, so it is exempt from the
    // English-left check.
    return place.contains(QLatin1String("lblFamousPersons"));
}

Reading readingOf(int month1, int month2) {
    // Month indices 0 to 11 select from MonthList. Day and years are fixed, and std::get throws if
    // requestReading does not return a Reading.
    const PersonEntry person1{"Ann", "1", std::string(MonthList[month1]), "1980"};
    const PersonEntry person2{"Bob", "1", std::string(MonthList[month2]), "1982"};
    return std::get<Reading>(requestReading(person1, person2));
}

} // namespace

class LanguageTest : public GuiTestBase {
    Q_OBJECT

    // The English measurements, by scene and place, for the translations to be held against.
    std::map<QString, Shown> m_english;
    // The readings saved in each language.
    QTemporaryDir m_saved;

    // One file per language, for example "de" gives "<dir>/de.qnl", so no language's run
    // overwrites another's.
    static QString savedIn(const QTemporaryDir& dir, const QString& language) {
        return dir.filePath(language + QStringLiteral(".qnl"));
    }

    // The text shown is the translation's; in German and Spanish it is not the English.
    static bool isTranslation(const QString& shown, const char* context, const char* english,
                              const QString& language) {
        // The shown text must equal the current translation. In German and Spanish it must also
        // differ from the English source, because an untranslated string would equal both.
        const QString expected = translate(context, english);
        if (shown != expected)
            qWarning("shown \"%s\", expected \"%s\"", qPrintable(shown), qPrintable(expected));
        return shown == expected &&
               (language == QLatin1String("en") || shown != QString::fromUtf8(english));
    }

    // With "-" as its output, pdftotext writes the PDF's text to standard output.
    static QString pdfText(const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Checks one scene's texts in the current language: each fits its control, a label that
    // takes one line in English takes one in the translation, and no English sentence shows
    // in a translation.
    void checkScene(const QString& language, const QString& scene, QWidget* window) {
        // A missing window fails the test with the scene's name.
        QVERIFY2(window, qPrintable(scene));
        for (const auto& [place, shown] : shownTexts(window)) {
            const QString where = language + QLatin1Char(' ') + scene + QLatin1Char(' ') + place;
            QVERIFY2(shown.fits, qPrintable(where + QStringLiteral(": \"") + shown.text +
                                            QStringLiteral("\" is cut: ") + shown.need));
            // The key leaves out the language, so the same scene and place line up across
            // languages.
            const QString key = scene + QLatin1Char(' ') + place;
            // The English run only records its measurements; the wrap and English-left checks
            // apply to the translations.
            if (language == QLatin1String("en")) {
                m_english[key] = shown;
                continue;
            }
            const auto english = m_english.find(key);
            // A control that did not show text in English has nothing to be compared with.
            if (english == m_english.end())
                continue;
            // A label that took one line in English must take one line in the translation as well.
            QVERIFY2(english->second.lines > 1 || shown.lines == 1,
                     qPrintable(where + QStringLiteral(": \"") + shown.text +
                                QStringLiteral("\" wraps; the English does not")));
            // Texts of fewer than three words, and name labels, may equal the English. Any longer
            // text that equals it counts as untranslated.
            QVERIFY2(showsNames(place) || wordCount(shown.text) < 3 ||
                         shown.text != english->second.text,
                     qPrintable(where + QStringLiteral(": English left: ") + shown.text));
        }
    }

private slots:
    // Restores English for anything that runs after this test.
    void cleanupTestCase() { installTranslations(QLocale(QLocale::English)); }

    // English first: it is what the translations are held against.
    void wholeFlowInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : Languages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void wholeFlowInEachLanguage() {
        QFETCH(QString, language);
        // Translations are installed before start(), so every window is built in this row's
        // language.
        installTranslations(QLocale(language));
        // m_saved outlives the rows: the saved-readings test below reads what each language's flow
        // saved here.
        QVERIFY(m_saved.isValid());
        const auto shows = [&language](const QString& shown, const char* context,
                                       const char* english) {
            return isTranslation(shown, context, english, language);
        };
        InputWindow* input = start();
        QVERIFY(shows(find<QPushButton>(input, "cmdProceed")->text(), "quenlow::InputWindow",
                      "&Get Our Travel Compatibility"));
        // A refusal.
        QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(
            shows(m_platform.messages[0].text, "quenlow::InputWindow", "Please enter your name"));

        // The reading, its three pages.
        enter(input, {}, QStringLiteral("May"), {}, QStringLiteral("June"), QStringLiteral("5"),
              QStringLiteral("6"));
        find<QLineEdit>(input, "txtName")->setText(QStringLiteral("Jürgen"));
        find<QLineEdit>(input, "txtName2")->setText(QStringLiteral("Zoë"));
        QVERIFY(shows(find<QComboBox>(input, "cboMonth")->currentText(), "Calendar", "May"));
        ResultWindow* result = proceed(input);
        QVERIFY(result);
        // Taurus and Gemini are the signs expected for 5 May and 6 June.
        QVERIFY(shows(find<QLabel>(result, "lblSunSign_0")->text(), "SignTable", "Taurus"));
        QVERIFY(shows(find<QLabel>(result, "lblSunSign_1")->text(), "SignTable", "Gemini"));
        // The caption nests three translations, so each language's own word order in both patterns
        // is checked.
        QCOMPARE(
            find<QLabel>(result, "lblCaption_26")->text(),
            translate("quenlow::ResultWindow", "Travel Compatibility of %1")
                .arg(translate("PairTable", "%1 and %2")
                         .arg(translate("SignTable", "Taurus"), translate("SignTable", "Gemini"))));
        // The pair row is found by its English sign names, and its English Text is the source
        // string expected in translation.
        const std::optional<int> pair = findPairRow("Taurus", "Gemini");
        QVERIFY(pair);
        QVERIFY(shows(find<QLabel>(result, "lblTravelCompatibility")->text(), "PairTable",
                      PairTable[static_cast<std::size_t>(*pair)].Text.data()));
        auto* tabs = find<QTabBar>(result, "Tabs");
        const char* pages[] = {"Travel Compatibility", "Your Sun Sign Profile",
                               "Your Companion's Sun Sign Profile"};
        // Three Ctrl+Tab presses go 0 to 1, 1 to 2, then wrap from 2 back to 0, as checked after
        // the loop.
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(tabs->currentIndex(), page);
            QVERIFY(shows(tabs->tabText(page), "quenlow::ResultWindow", pages[page]));
            QTest::keyClick(result, Qt::Key_Tab, Qt::ControlModifier);
        }
        QCOMPARE(tabs->currentIndex(), 0);

        // The report, printed, and the reading saved from it.
        m_platform.printPdfPath = m_saved.filePath(language + QStringLiteral(".pdf"));
        // printPdfPath was set first, so Print writes this language's own PDF.
        ReportWindow* report = openReport(result);
        QVERIFY(report);
        QVERIFY(
            shows(find<QPushButton>(report, "cmdSave")->text(), "quenlow::ReportWindow", "&Save"));
        QTest::mouseClick(find<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        // Without pdftotext the printed text is not checked, and the test goes on with a warning.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            qWarning("pdftotext (poppler-utils) is missing: the printed text is not read");
        } else {
            const QString printed = pdfText(m_platform.printPdfPath);
            for (const auto& [context, english] :
                 {std::pair{"Report", "Your Sun Sign Details"}, std::pair{"Report", "Element: "},
                  std::pair{"SignTable", "Earth"}, std::pair{"Calendar", "June"}}) {
                const QString text = translate(context, english).trimmed();
                QVERIFY2(printed.contains(text), qPrintable(text));
                // The English form must be absent from a translated PDF unless it is short. For
                // example, "Element: " is one word, so it may appear.
                QVERIFY2(language == QLatin1String("en") || wordCount(text) < 3 ||
                             !printed.contains(QString::fromUtf8(english).trimmed()),
                         english);
            }
        }
        // The queued answer is the path the save dialog returns, so Save writes this language's
        // file.
        m_platform.saveFileAnswers = {savedIn(m_saved, language)};
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        // Every language must save the same bytes: the encoding of these entries, independent of
        // the language of the window.
        const Reading english = std::get<Reading>(
            requestReading({"Jürgen", "5", "May", "1900"}, {"Zoë", "6", "June", "1900"}));
        QCOMPARE(readAll(savedIn(m_saved, language)),
                 QByteArray::fromStdString(encodeSavedReading(english)));
        report->close();

        // The about box, then the farewell screen and its form.
        triggerAction(result, "mnuAbout");
        QWidget* about = topLevel("frmAbout");
        QVERIFY(about);
        QVERIFY(shows(find<QLabel>(about, "Label1")->text(), "quenlow::AboutWindow",
                      "Quenlow generates your travel compatibility based on the sun signs of "
                      "Western Astrology. This shows how well you and your partner get along as "
                      "traveling companions. Copyright (c) 2026 Quenlow. All rights reserved."));
        about->close();
        result->close();
        // Closing the result window brings up the farewell screen, which is looked up by name.
        QWidget* farewell = topLevel("frmExit");
        QVERIFY(farewell);
        QVERIFY(shows(find<QGroupBox>(farewell, "Frame2")->title(), "quenlow::ExitWindow",
                      "Refer A Friend"));
        // The friend's email field starts out holding a translated prompt.
        QVERIFY(shows(find<QLineEdit>(farewell, "txtFriendEmail")->text(), "Referral",
                      "Friend's Email Address"));
        // Clearing first makes the referral error the only message counted.
        m_platform.messages.clear();
        QTest::mouseClick(find<QPushButton>(farewell, "cmdSubmit"), Qt::LeftButton);
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY(
            shows(m_platform.messages[0].text, "Referral", "Please Enter Proper Email Address"));
    }

    // A reading saved in any of the languages opens in each, to the same entries, shown in
    // that language.
    void savedReadingsOpenInEveryLanguage_data() {
        QTest::addColumn<QString>("savedIn");
        QTest::addColumn<QString>("openedIn");
        for (const char* saved : Languages) {
            for (const char* opened : Languages)
                QTest::addRow("%s in %s", saved, opened)
                    << QString::fromLatin1(saved) << QString::fromLatin1(opened);
        }
    }

    void savedReadingsOpenInEveryLanguage() {
        QFETCH(QString, savedIn);
        QFETCH(QString, openedIn);
        // Qualified with the class, because the local savedIn string hides the static function of
        // that name.
        const QString path = LanguageTest::savedIn(m_saved, savedIn);
        // A row whose flow failed before saving has no file to open, so it is skipped.
        if (!QFileInfo::exists(path))
            QSKIP("the flow in that language saved nothing");
        installTranslations(QLocale(openedIn));
        InputWindow* input = start();
        input->openSavedReading(path);
        ResultWindow* result = program().resultWindow();
        QVERIFY(result);
        QCOMPARE(find<QLineEdit>(input, "txtName")->text(), QStringLiteral("Jürgen"));
        auto* month = find<QComboBox>(input, "cboMonth2");
        // The combo box's data holds the English month and its text holds the translation. The
        // saved file therefore carries no language.
        QCOMPARE(month->currentData().toString(), QStringLiteral("June"));
        QCOMPARE(month->currentText(), translate("Calendar", "June"));
        QCOMPARE(find<QComboBox>(input, "cboDate2")->currentText(), QStringLiteral("6"));
        QCOMPARE(find<QLabel>(result, "lblSunSign_0")->text(), translate("SignTable", "Taurus"));
    }

    // Uses the same three language rows as the whole flow.
    void textsFitInEveryLanguage_data() { wholeFlowInEachLanguage_data(); }

    void textsFitInEveryLanguage() {
        QFETCH(QString, language);
        installTranslations(QLocale(language));
        // Each of the four farewell texts once, and both offers.
        for (int draw = 0; draw < 4; ++draw) {
            const QString round = QString::number(draw);
            // Each round starts from a freshly set-up program, so earlier windows and draws do not
            // carry over.
            setUpProgram();
            // The first draw alternates 0.1 and 0.9. The second gives 0.125, 0.375, 0.625 and
            // 0.875, one value in each quarter.
            m_platform.draws = {draw % 2 ? 0.9 : 0.1, (draw + 0.5) / 4};
            InputWindow* input = start();
            checkScene(language, QStringLiteral("input ") + round, input);
            // Stops at the first failure, so one cut text does not bury the report under follow-on
            // failures.
            if (QTest::currentTestFailed())
                return;
            // Only round 0 goes through the about box, the result pages and the report. The other
            // rounds close the input window straight away.
            if (draw == 0) {
                triggerAction(input, "mnuAbout");
                checkScene(language, QStringLiteral("about"), topLevel("frmAbout"));
                if (QTest::currentTestFailed())
                    return;
                if (QWidget* about = topLevel("frmAbout"))
                    about->close();
                enter(input, QStringLiteral("Ann"), QStringLiteral("September"),
                      QStringLiteral("Bob"), QStringLiteral("November"));
                ResultWindow* result = proceed(input);
                QVERIFY(result);
                // The twelve profiles, on their pages, and every pair's reading.
                for (int month = 0; month < 12; ++month) {
                    // Pairing each month with the one five later (8 with 1, for example) shows
                    // each sign once as the user and once as the companion, on both profile pages.
                    result->showReading(readingOf(month, (month + 5) % 12));
                    for (int page = 0; page < 3; ++page) {
                        result->showPage(page);
                        checkScene(language,
                                   QStringLiteral("result %1 page %2").arg(month).arg(page),
                                   result);
                        if (QTest::currentTestFailed())
                            return;
                    }
                }
                result->showPage(0);
                // Starting month2 at month1 covers all 78 unordered pairs, same-sign pairs
                // included. Only the compatibility label on page 0 is checked.
                for (int month1 = 0; month1 < 12; ++month1) {
                    for (int month2 = month1; month2 < 12; ++month2) {
                        result->showReading(readingOf(month1, month2));
                        const std::map<QString, Shown> texts = shownTexts(result);
                        for (const auto& [place, shown] : texts) {
                            // Places are full paths, so the label is matched by the end of its
                            // place.
                            if (place.endsWith(QLatin1String("lblTravelCompatibility")))
                                QVERIFY2(shown.fits,
                                         qPrintable(language + QLatin1Char(' ') + shown.text +
                                                    QLatin1Char(' ') + shown.need));
                        }
                    }
                }
                ReportWindow* report = openReport(result);
                checkScene(language, QStringLiteral("report"), report);
                if (QTest::currentTestFailed())
                    return;
                report->close();
                result->close();
            } else {
                // Closing the input window brings up the farewell screen for this round.
                input->close();
            }
            // The farewell screen is checked every round; a missing frmExit fails the test inside
            // checkScene.
            checkScene(language, QStringLiteral("farewell ") + round, topLevel("frmExit"));
            if (QTest::currentTestFailed())
                return;
        }
    }
};

} // namespace quenlow

// QTEST_MAIN creates a QApplication, which the windows under test need.
QTEST_MAIN(quenlow::LanguageTest)
#include "LanguageTest.moc"
