// The update reminder at start: the noted date, the question and the download page.

#include "UpdateReminder.h"
#include "RecordingPlatform.h"
#include "Shift.h"

#include <QApplication>
#include <QTest>

using namespace quenlow;

namespace {

// The executable's base name, section "Settings", and "Duration" shifted by three.
const QString StoreKey = QStringLiteral("UpdateReminderTest/Settings/Gxudwlrq");
const QString Question = QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?");
const QString DownloadPage =
    QStringLiteral("https://www.quenlow.example/quenlow/ssd.php?page=download-web-page");
const QDate Noted(2026, 6, 30);

QString Shifted(const QString& text) {
    return QString::fromStdString(fromCodePage(encodeShift(toCodePage(text.toStdString()))));
}

QString Unshifted(const QString& text) {
    return QString::fromStdString(fromCodePage(decodeShift(toCodePage(text.toStdString()))));
}

} // namespace

class UpdateReminderTest : public QObject {
    Q_OBJECT
public:
    explicit UpdateReminderTest(RecordingPlatform& p) : p(p) {}

private slots:
    void init() { p = RecordingPlatform(); }

    void firstStartNotesTodayUnderTheShiftedKey() {
        p.date = Noted;
        runUpdateReminder();
        QVERIFY(p.messages.isEmpty());
        QVERIFY(p.openedAddresses.isEmpty());
        QCOMPARE(p.settings.keys(), QStringList{StoreKey});
        const QString value = p.settings.value(StoreKey);
        QVERIFY(!value.contains("2026"));
        QVERIFY(Unshifted(value).contains("2026"));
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
        for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            init();
            p.date = Noted;
            runUpdateReminder();
            const QString noted = p.settings.value(StoreKey);

            p.date = Noted.addDays(-d);
            p.answers = {answer};
            runUpdateReminder();
            if (!asked) {
                QVERIFY(p.messages.isEmpty());
                QCOMPARE(p.settings.value(StoreKey), noted);
                QVERIFY(p.openedAddresses.isEmpty());
                continue;
            }
            QCOMPARE(p.messages.size(), 1);
            QCOMPARE(p.messages[0].text, Question);
            QCOMPARE(p.messages[0].icon, MessageIcon::Information);
            QCOMPARE(p.messages[0].buttons, MessageButtons::YesNo);
            QCOMPARE(p.openedAddresses,
                     answer == MessageAnswer::Yes ? QStringList{DownloadPage} : QStringList{});

            // Today is noted now: the same day asks nothing, 15 days later asks again.
            runUpdateReminder();
            QCOMPARE(p.messages.size(), 1);
            p.date = p.date.addDays(15);
            runUpdateReminder();
            QCOMPARE(p.messages.size(), 2);
        }
    }

    void unreadableDateStopsSilently() {
        p.settings.insert(StoreKey, Shifted("sometime in spring"));
        runUpdateReminder();
        QVERIFY(p.messages.isEmpty());
        QCOMPARE(p.settings.value(StoreKey), Shifted("sometime in spring"));
    }

    void refusedWriteEndsTheReminder() {
        p.settingsWritable = false;
        runUpdateReminder();
        QVERIFY(p.messages.isEmpty());
        QVERIFY(p.settings.isEmpty());

        p.settingsWritable = true;
        p.date = Noted;
        runUpdateReminder();
        const QString noted = p.settings.value(StoreKey);
        p.settingsWritable = false;
        p.date = Noted.addDays(15);
        p.answers = {MessageAnswer::Yes};
        runUpdateReminder();
        QCOMPARE(p.messageTexts(), QStringList{Question});
        QVERIFY(p.openedAddresses.isEmpty());
        QCOMPARE(p.settings.value(StoreKey), noted);
    }

private:
    RecordingPlatform& p;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RecordingPlatform p;
    setPlatform(&p);
    UpdateReminderTest test(p);
    return QTest::qExec(&test, argc, argv);
}

#include "UpdateReminderTest.moc"
