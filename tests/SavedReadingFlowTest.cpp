// Saving a reading from the report window and opening it again from the input window.
#include "app/Program.h"
#include "storage/SavedReading.h"
#include "storage/Shift.h"
#include "tests/GuiTestBase.h"
#include "tests/RecordingPlatform.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

// The object names of the eight input-window fields, in the order a saved reading holds its lines:
// name, month, day and year for the first person, then for the second. Index i here matches index
// i of every value list that enter takes and that shownFields returns.
const char* const FieldNames[] = {"txtName",  "cboMonth",  "cboDate",  "cboYear",
                                  "txtName2", "cboMonth2", "cboDate2", "cboYear2"};

// A saved reading file of the given lines, each shifted and ended by CR LF.
QByteArray SavedLines(const QStringList& lines) {
    QByteArray bytes;
    // Each line is converted to Windows-1252 and then shifted, so the tests can build a file from
    // plain text without calling the writer. Every line ends with CR LF, even the last.
    for (const QString& line : lines)
        bytes += QByteArray::fromStdString(encodeShift(toCodePage(line.toStdString()))) + "\r\n";
    return bytes;
}

// What a chosen path names.
enum Kind { Nothing, File, Folder };

// Lays a reading out in field order (name, month, day, year for person1, then the same for
// person2), so it compares directly with reading_, preset_ and the rows' field lists.
QStringList Entries(const Reading& reading) {
    QStringList entries;
    for (const PersonEntry* person : {&reading.person1, &reading.person2}) {
        for (const std::string* value :
             {&person->name, &person->month, &person->day, &person->year})
            entries << QString::fromStdString(*value);
    }
    return entries;
}

} // namespace

// Drives the real windows by clicks and typing. m_platform is preloaded with the answers the file
// dialogs give, and it records each dialog's title and filter and each message box, which the
// tests then check.
class SavedReadingFlowTest : public GuiTestBase {
    Q_OBJECT

    InputWindow* input() {
        // Reuses the program's input window and brings it to the front. When the program has none
        // yet, the window that start() returns is used instead.
        if (!program().inputWindow())
            return start();
        activate(program().inputWindow());
        return program().inputWindow();
    }

    // Fills the eight fields as the user would: names typed, list items picked.
    void enter(InputWindow* window, const QStringList& values) {
        for (int i = 0; i < 8; ++i) {
            // Text fields get real key events, so the window sees typing as a user's. Every other
            // field is treated as a combo box and set by its text, which selects an item only if
            // the text matches one.
            if (auto* box = qobject_cast<QLineEdit*>(find(window, FieldNames[i]))) {
                // One key a character (keyClicks takes ASCII only); a character beyond the
                // basic plane is one key with both halves of its surrogate pair.
                const QString& value = values[i];
                for (qsizetype at = 0; at < value.size();) {
                    // For example, "😀" is two UTF-16 units, a high and then a low surrogate, so it
                    // is sent as one key carrying both. "Zoë" is sent as three keys of one unit
                    // each.
                    const qsizetype length = value[at].isHighSurrogate() ? 2 : 1;
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, value.mid(at, length),
                                        {});
                    at += length;
                }
            } else
                find<QComboBox>(window, FieldNames[i])->setCurrentText(values[i]);
        }
    }

    // Reads the eight fields back in FieldNames order: a line edit's text or a combo box's current
    // text.
    QStringList shownFields(InputWindow* window) {
        QStringList values;
        for (const char* name : FieldNames) {
            QWidget* field = find(window, name);
            if (auto* box = qobject_cast<QLineEdit*>(field))
                values << box->text();
            else
                values << qobject_cast<QComboBox*>(field)->currentText();
        }
        return values;
    }

    // exitWindow() can be null when the exit screen was never created, so it is checked before
    // isVisible.
    bool exitScreenShown() { return program().exitWindow() && program().exitWindow()->isVisible(); }

    // reading_ is the reading that most tests type in. preset_ fills the fields before an open, so
    // a test can tell which fields the open replaced and which it kept.
    const QStringList reading_ = {"Zoë", "August", "1", "1980", "Bob", "April", "2", "1979"};
    const QStringList preset_ = {"Pre", "May", "5", "1950", "Pal", "June", "6", "1960"};

private slots:

    // Each row sets what the save dialog answers and what is already at that path. In "folder is a
    // file", a plain file named plain sits where the save needs a folder, so the write cannot
    // succeed.
    void saveWritesTheReadingsEntries_data() {
        QTest::addColumn<QString>("answer");   // the path chosen, "" for cancel
        QTest::addColumn<QString>("existing"); // a file there before the save
        QTest::addColumn<bool>("writes");
        const struct {
            const char* row;
            const char* answer;
            const char* existing;
            bool writes;
        } cases[] = {{"new file", "reading.qnl", "", true},
                     {"onto an existing file", "reading.qnl", "reading.qnl", true},
                     {"cancelled", "", "", false},
                     {"folder is a file", "plain/reading.qnl", "plain", false}};
        for (const auto& c : cases)
            QTest::newRow(c.row) << QString::fromUtf8(c.answer) << QString::fromUtf8(c.existing)
                                 << c.writes;
    }
    void saveWritesTheReadingsEntries() {
        QFETCH(QString, answer);
        QFETCH(QString, existing);
        QFETCH(bool, writes);
        // Each row gets a new empty folder, so the listing checked at the end holds only what the
        // setup and the save made.
        QTemporaryDir dir;
        // A known 200-byte content, so a row can check that the file was either replaced whole or
        // left untouched.
        const QByteArray old(200, 'q');
        if (!existing.isEmpty())
            QVERIFY(writeAll(dir.filePath(existing), old));
        enter(input(), reading_);
        // Proceed stores the typed entries as the program's reading and opens the result window,
        // from which the report is opened.
        QTest::mouseClick(find<QPushButton>(input(), "cmdProceed"), Qt::LeftButton);
        QVERIFY(program().resultWindow());
        QCOMPARE(Entries(program().reading()), reading_);
        ReportWindow* report = openReport(program().resultWindow());
        QVERIFY(report);

        // An empty answer queues nothing, which is the row's cancel case.
        if (!answer.isEmpty())
            m_platform.saveFileAnswers.push_back(dir.filePath(answer));
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        // Each click asks for a path exactly once, with this title and filter, in every row
        // including the cancel.
        QCOMPARE(m_platform.fileDialogTitles, QStringList{"Save Your Quenlow Result ...."});
        QCOMPARE(m_platform.fileDialogFilters, QStringList{"Rich Text Format (*.qnl)"});
        // No row shows a message box, not even when the write fails, and the report stays open.
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(report->isVisible());
        QStringList files = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (writes) {
            // The file must hold exactly encodeSavedReading's bytes for the current reading. The
            // listing must name only that file, so nothing else is left next to it.
            QCOMPARE(readAll(dir.filePath(answer)),
                     QByteArray::fromStdString(encodeSavedReading(program().reading())));
            QCOMPARE(files, QStringList{"reading.qnl"});
        } else {
            // After a cancel or a failed write nothing new appears, and a file that was already
            // there keeps its 200 old bytes.
            QCOMPARE(files, existing.isEmpty() ? QStringList{} : QStringList{existing});
            if (!existing.isEmpty())
                QCOMPARE(readAll(dir.filePath(existing)), old);
        }
    }

    void savedReadingOpensToTheSameReading() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trip.qnl"));
        enter(input(), reading_);
        QTest::mouseClick(find<QPushButton>(input(), "cmdProceed"), Qt::LeftButton);
        // Copied right after Proceed, so the comparison after reopening uses the reading as the
        // first run computed it.
        const Reading saved = program().reading();
        // The answer is queued before the report opens and is taken only when Save asks for a
        // path.
        m_platform.saveFileAnswers.push_back(path);
        ReportWindow* report = openReport(program().resultWindow());
        QVERIFY(report);
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        report->close();

        // The next run of the program opens it.
        setUpProgram();
        // A QPointer becomes null when the window is deleted. That is how the test sees the input
        // window go away after a successful open.
        QPointer<InputWindow> window = input();
        m_platform.openFileAnswers.push_back(path);
        QTest::mouseClick(find<QPushButton>(window, "cmdOpen"), Qt::LeftButton);
        // last() is used because the save dialog from the first run is still in the recorded
        // lists.
        QCOMPARE(m_platform.fileDialogTitles.last(), QStringLiteral("Select the source file"));
        QCOMPARE(m_platform.fileDialogFilters.last(), QStringLiteral("Quenlow (*.qnl)"));
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(program().reading() == saved);
        // QTRY_VERIFY keeps processing events while it waits, because the window may be deleted
        // after the click has returned.
        QTRY_VERIFY(!window);
        QVERIFY(!exitScreenShown());
        ResultWindow* result = program().resultWindow();
        QVERIFY(result && result->isVisible());
        // The caption comes from the result window shown after the open, so a wrong or stale
        // reading would show up here as different text.
        QCOMPARE(find<QLabel>(result, "lblCaption_26")->text(),
                 QStringLiteral("Travel Compatibility of Leo and Aries"));
    }

    // Names in any script, typed, read, saved, opened again and saved again: the report shows
    // them as typed and the second save writes the same bytes as the first.
    void namesInAnyScriptSurviveSaveAndOpen_data() {
        // þ, ý and ÿ are in Windows-1252 at codes above 252. Adding 3 would pass 255, so the file
        // cannot hold them as shifted code-page bytes, which tests the other form of line.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("companion");
        QTest::newRow("Cyrillic and Chinese")
            << QStringLiteral("Дмитрий Ли") << QStringLiteral("李小龍");
        QTest::newRow("Greek and Arabic")
            << QStringLiteral("Ελένη Παππά") << QStringLiteral("ليلى حداد");
        QTest::newRow("emoji and a mix") << QStringLiteral("Ann 😀") << QStringLiteral("Bo 李");
        QTest::newRow("Latin beyond the shift")
            << QStringLiteral("Eyþór ÿý") << QStringLiteral("Zoë Åberg");
    }
    void namesInAnyScriptSurviveSaveAndOpen() {
        QFETCH(QString, name);
        QFETCH(QString, companion);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.qnl"));
        const QString second = dir.filePath(QStringLiteral("second.qnl"));
        // Only the two names change between rows. The dates are fixed list items that the combo
        // boxes accept.
        const QStringList entries = {name, "August", "1", "1980", companion, "April", "2", "1979"};

        enter(input(), entries);
        QTest::mouseClick(find<QPushButton>(input(), "cmdProceed"), Qt::LeftButton);
        ReportWindow* report = openReport(program().resultWindow());
        QVERIFY(report);
        // Taken before the first save, so the report after reopening can be compared with it as a
        // whole.
        const QString shown = find<ReportArea>(report, "RTB")->document()->toPlainText();
        // Each name must be followed by a line end, so a name that was cut short or gained
        // characters fails the check.
        QVERIFY(shown.contains(QStringLiteral("Name: ") + name + QLatin1Char('\n')));
        QVERIFY(shown.contains(QStringLiteral("Name: ") + companion + QLatin1Char('\n')));
        m_platform.saveFileAnswers.push_back(first);
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        report->close();

        // A later run opens it: the same names in the fields, the reading and the report.
        setUpProgram();
        QPointer<InputWindow> window = input();
        m_platform.openFileAnswers.push_back(first);
        QTest::mouseClick(find<QPushButton>(window, "cmdOpen"), Qt::LeftButton);
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(Entries(program().reading()), entries);
        // The input window may already be deleted after a successful open, so its fields are
        // compared only while it still exists.
        if (window)
            QCOMPARE(shownFields(window), entries);
        report = openReport(program().resultWindow());
        QVERIFY(report);
        QCOMPARE(find<ReportArea>(report, "RTB")->document()->toPlainText(), shown);
        m_platform.saveFileAnswers.push_back(second);
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        // If both saves failed, two empty reads would still compare equal, so the first file must
        // not be empty.
        QVERIFY(!readAll(first).isEmpty());
        // The second save must write the first file's bytes exactly, so opening the file and
        // saving it again loses nothing.
        QCOMPARE(readAll(second), readAll(first));
    }

    void openFillsTheFieldsAndRequestsTheReading_data() {
        QTest::addColumn<QString>("fileName"); // the path chosen, "" for cancel
        QTest::addColumn<int>("kind");         // what is there
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("fields"); // the fields afterwards, or the reading's entries
        struct Case {
            const char* row;
            const char* fileName;
            Kind kind;
            QStringList lines;
            const char* message;
            bool opens;
            QStringList fields;
        };
        // After an open that reads no entries, both names are empty and the preset dates stay in
        // the lists.
        const QStringList noName = {"", "May", "5", "1950", "", "June", "6", "1960"};
        // "qnl without a dot" opens but "READING.QNL" is refused, so the name check is
        // case-sensitive. In "values not in the lists", "Smarch" and "32" match no combo item, so
        // those fields keep May and 6. In "short", five lines fill five fields, and the empty
        // first name stops the open.
        const Case cases[] = {
            {"cancelled", "", Nothing, {}, "", false, preset_},
            {"name in capitals", "READING.QNL", File, reading_, "Please Check The File.", false,
             preset_},
            {"qnl without a dot", "readingxqnl", File, reading_, "", true, reading_},
            {"more than eight lines", "long.qnl", File, reading_ + QStringList{"Eve", "May", "9"},
             "", true, reading_},
            {"values not in the lists",
             "odd.qnl",
             File,
             {"Zoë", "Smarch", "1", "1980", "Bob", "April", "32", "1979"},
             "",
             true,
             {"Zoë", "May", "1", "1980", "Bob", "April", "6", "1979"}},
            {"short, without the user's name",
             "short.qnl",
             File,
             {"", "March", "30", "1990", "Cy"},
             "Please enter your name",
             false,
             {"", "March", "30", "1990", "Cy", "June", "6", "1960"}},
            {"missing file", "absent.qnl", Nothing, {}, "Please enter your name", false, noName},
            {"unreadable", "folder.qnl", Folder, {}, "Please enter your name", false, noName}};
        for (const Case& c : cases)
            QTest::newRow(c.row) << QString::fromUtf8(c.fileName) << int(c.kind) << c.lines
                                 << QString::fromUtf8(c.message) << c.opens << c.fields;
    }
    void openFillsTheFieldsAndRequestsTheReading() {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        QFETCH(bool, opens);
        QFETCH(QStringList, fields);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        // Makes what the row's kind names: a file of shifted lines, a folder, or nothing at that
        // path.
        if (kind == File)
            QVERIFY(writeAll(path, SavedLines(lines)));
        else if (kind == Folder)
            QVERIFY(QDir(dir.path()).mkdir(fileName));
        QPointer<InputWindow> window = input();
        // The preset values go in first, so each row can see which fields the open overwrote.
        enter(window, preset_);

        // An empty file name queues no answer, which is the row's cancel case.
        if (!fileName.isEmpty())
            m_platform.openFileAnswers.push_back(path);
        QTest::mouseClick(find<QPushButton>(window, "cmdOpen"), Qt::LeftButton);
        QCOMPARE(m_platform.fileDialogTitles, QStringList{"Select the source file"});
        QCOMPARE(m_platform.fileDialogFilters, QStringList{"Quenlow (*.qnl)"});
        QCOMPARE(m_platform.messageTexts(),
                 message.isEmpty() ? QStringList{} : QStringList{message});
        // Every row that has a message expects it shown with the error icon.
        if (!message.isEmpty())
            QCOMPARE(m_platform.messages[0].icon, MessageIcon::Error);
        // No row reaches the exit screen, whether the open succeeds, fails or is cancelled.
        QVERIFY(!exitScreenShown());
        if (opens) {
            // On success the reading is what the fields show. For "values not in the lists", that
            // is May and 6 from the preset, not the file's values.
            QCOMPARE(Entries(program().reading()), fields);
            QTRY_VERIFY(!window);
            QVERIFY(program().resultWindow() && program().resultWindow()->isVisible());
            return;
        }
        // After a failed or cancelled open, the program holds no reading and the input window
        // stays open with the fields as listed.
        QVERIFY(program().reading() == Reading{});
        QVERIFY(window && window->isVisible());
        QCOMPARE(shownFields(window), fields);
        // When a message is shown and the first name is empty, focus goes to the first name field.
        if (!message.isEmpty() && fields[0].isEmpty())
            QCOMPARE(QApplication::focusWidget(), find(window, "txtName"));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Tests close windows and the input window goes away on a successful open. The application
    // must keep running for the next test function rather than quit when no window is left.
    QApplication::setQuitOnLastWindowClosed(false);
    SavedReadingFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SavedReadingFlowTest.moc"
