// The update reminder at start: the noted date, the question and the download page.

#include "app/UpdateReminder.h"
#include "storage/Shift.h"
#include "tests/RecordingPlatform.h"

#include <QApplication>
#include <QTest>

using namespace quenlow;

namespace {

// The executable's base name, section "Settings", and "Duration" shifted by three.
const QString StoreKey = QStringLiteral("UpdateReminderTest/Settings/Gxudwlrq");
// The two lines are joined by a single carriage return, and the messages must match this text
// exactly.
const QString Question = QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?");
const QString DownloadPage =
    QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=download-web-page");
// Serves as "today" on the first start; the later starts are reached from it by whole days.
const QDate Noted(2026, 6, 30);

// Applies the same conversions the store uses around encodeShift. unshifted reverses it through
// decodeShift.
QString shifted(const QString& text) {
    return QString::fromStdString(fromCodePage(encodeShift(toCodePage(text.toStdString()))));
}

QString unshifted(const QString& text) {
    return QString::fromStdString(fromCodePage(decodeShift(toCodePage(text.toStdString()))));
}

} // namespace

class UpdateReminderTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and replaces the platform, so settings, messages, answers and
    // opened addresses start empty.
    void init() { m_platform = RecordingPlatform(); }

    void firstStartNotesTodayUnderTheShiftedKey() {
        m_platform.date = Noted;
        runUpdateReminder(m_platform);
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(m_platform.openedAddresses.isEmpty());
        QCOMPARE(m_platform.settings.keys(), QStringList{StoreKey});
        const QString value = m_platform.settings.value(StoreKey);
        // The year can be read only after unshifting, so the date is stored shifted rather than as
        // plain text.
        QVERIFY(!value.contains("2026"));
        QVERIFY(unshifted(value).contains("2026"));
    }

    // The date noted on a first start, then a start on another day; d is the noted date minus
    // today.
    void askOnlyBeyondFourteenDays_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("asked");
        QTest::newRow("same day") << 0 << false;
        QTest::newRow("14 days ago") << -14 << false;
        QTest::newRow("15 days ago") << -15 << true;
        QTest::newRow("14 days ahead") << 14 << false;
        QTest::newRow("15 days ahead") << 15 << true;
        QTest::newRow("two years ago") << -731 << true;
    }

    void askOnlyBeyondFourteenDays() {
        QFETCH(int, d);
        QFETCH(bool, asked);
        // Each row is run with both answers. init() gives each run a new platform and a first
        // start.
        for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            init();
            m_platform.date = Noted;
            runUpdateReminder(m_platform);
            const QString noted = m_platform.settings.value(StoreKey);

            // Today is the noted date minus d, so d = -15 means 15 days after it. The gap counts
            // in both directions, and 14 days is the largest gap that stays silent.
            m_platform.date = Noted.addDays(-d);
            m_platform.answers = {answer};
            runUpdateReminder(m_platform);
            if (!asked) {
                QVERIFY(m_platform.messages.isEmpty());
                QCOMPARE(m_platform.settings.value(StoreKey), noted);
                QVERIFY(m_platform.openedAddresses.isEmpty());
                continue;
            }
            QCOMPARE(m_platform.messages.size(), 1);
            QCOMPARE(m_platform.messages[0].text, Question);
            QCOMPARE(m_platform.messages[0].icon, MessageIcon::Information);
            QCOMPARE(m_platform.messages[0].buttons, MessageButtons::YesNo);
            QCOMPARE(m_platform.openedAddresses,
                     answer == MessageAnswer::Yes ? QStringList{DownloadPage} : QStringList{});

            // Today is noted now: the same day asks nothing, 15 days later asks again.
            runUpdateReminder(m_platform);
            QCOMPARE(m_platform.messages.size(), 1);
            m_platform.date = m_platform.date.addDays(15);
            runUpdateReminder(m_platform);
            QCOMPARE(m_platform.messages.size(), 2);
        }
    }

    // The value cannot be read as a date, so there is no question and the stored value is not
    // overwritten.
    void unreadableDateStopsSilently() {
        m_platform.settings.insert(StoreKey, shifted("sometime in spring"));
        runUpdateReminder(m_platform);
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(m_platform.settings.value(StoreKey), shifted("sometime in spring"));
    }

    // With writes refused, the first start neither asks nor stores anything. Later, with a date
    // noted and 15 days passed, the question still comes; because the new date cannot be written,
    // Yes opens no page and the old date stays.
    void refusedWriteEndsTheReminder() {
        m_platform.settingsWritable = false;
        runUpdateReminder(m_platform);
        QVERIFY(m_platform.messages.isEmpty());
        QVERIFY(m_platform.settings.isEmpty());

        m_platform.settingsWritable = true;
        m_platform.date = Noted;
        runUpdateReminder(m_platform);
        const QString noted = m_platform.settings.value(StoreKey);
        m_platform.settingsWritable = false;
        m_platform.date = Noted.addDays(15);
        m_platform.answers = {MessageAnswer::Yes};
        runUpdateReminder(m_platform);
        QCOMPARE(m_platform.messageTexts(), QStringList{Question});
        QVERIFY(m_platform.openedAddresses.isEmpty());
        QCOMPARE(m_platform.settings.value(StoreKey), noted);
    }

private:
    RecordingPlatform m_platform;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    UpdateReminderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UpdateReminderTest.moc"
