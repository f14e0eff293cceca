// The program killed (SIGKILL) at random moments: while it saves over an existing reading, the
// file stays the old reading or the new one, whole; and a killed copy never blocks the next
// start of the program.
#include "storage/SavedReading.h"
#include "storage/SavedReadingFile.h"
#include "tests/FaultSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

using namespace quenlow;

namespace {

// Returns a marker instead of an empty array when the file cannot be opened. The marker matches
// neither encoded reading, so a missing file is counted as corrupt and its first bytes appear in
// the warning.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Lists the eight entries in the order name, month, day, year, first for person1 and then for
// person2, so they can be compared directly with what readSavedReading returns.
SavedEntries entriesOf(const Reading& r) {
    return {r.person1.name, r.person1.month, r.person1.day, r.person1.year,
            r.person2.name, r.person2.month, r.person2.day, r.person2.year};
}

// SIGKILL cannot be caught, so the helper gets no chance to finish a write. waitForFinished reaps
// the process, which lets the caller then see a CrashExit status.
void killProcess(QProcess& process) {
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished();
}

} // namespace

class KillTest : public QObject {
    Q_OBJECT

    const quint32 m_seed = QRandomGenerator::global()->generate();
    // Seeded from m_seed, which initTestCase prints, so each run's random delays can be tied back
    // to the seed that produced them.
    QRandomGenerator m_random{m_seed};

    // A helper in instance mode: what the real platform answers on its start.
    QString startCopy(const QProcessEnvironment& env, QProcess& process, bool hold) {
        process.setProcessEnvironment(env);
        // With --hold the helper keeps running as the first copy. Without it, the helper answers
        // and is waited for, so it has ended before the next copy starts.
        process.start(QStringLiteral(FAULT_HELPER),
                      hold ? QStringList{"instance", "--hold"} : QStringList{"instance"});
        // The helper's first output line, "first" or "another", is its answer to whether another
        // copy already runs.
        const QString answer = nextLine(process);
        if (!hold)
            process.waitForFinished();
        return answer;
    }

private slots:
    void initTestCase() { qInfo("random seed %u", m_seed); }

    // QUENLOW_KILL_TEST_SAVES sets the number of kills (200 when unset).
    void aSaveKilledAtAnyMomentLeavesTheOldOrTheNewReadingWhole() {
        bool set = false;
        const int asked = qEnvironmentVariableIntValue("QUENLOW_KILL_TEST_SAVES", &set);
        // An unset variable, or a value of 0 or less, gives 200. For example, setting it to 50
        // gives 50 kills.
        const int kills = set && asked > 0 ? asked : 200;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reading.qnl"));
        const std::array<Reading, 2> readings = faultReadings();
        const std::array<QByteArray, 2> whole = {
            QByteArray::fromStdString(encodeSavedReading(readings[0])),
            QByteArray::fromStdString(encodeSavedReading(readings[1]))};
        // The file starts out holding the first reading. Each kill then finds either this old
        // reading or the second one that the helper writes.
        QVERIFY(writeSavedReading(path, readings[0]));

        std::array<int, 2> found = {0, 0};
        int corrupt = 0;
        for (int i = 0; i < kills; ++i) {
            QProcess saver;
            saver.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("save-loop"), path});
            // Waiting for "ready" means the save loop has started. The random sleep then lands the
            // kill up to 5 ms into it.
            QCOMPARE(nextLine(saver), QStringLiteral("ready"));
            std::this_thread::sleep_for(std::chrono::microseconds(m_random.bounded(5000)));
            killProcess(saver);
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            const QByteArray bytes = readFile(path);
            // An exact byte match with one of the two encodings gives 0 or 1. Anything else, the
            // unreadable marker included, gives -1.
            const int which = bytes == whole[0] ? 0 : bytes == whole[1] ? 1 : -1;
            if (which < 0) {
                qWarning("kill %d left %lld bytes: %s...", i, static_cast<long long>(bytes.size()),
                         bytes.left(16).toHex(' ').constData());
                ++corrupt;
                continue;
            }
            // A byte match alone is not enough: the file must also decode to that reading's
            // entries.
            QCOMPARE(readSavedReading(path), entriesOf(readings[which]));
            ++found[which];
        }
        // Counts every file in the directory, hidden ones included, minus the reading itself.
        // Leftover temporaries are reported but do not fail the test.
        const auto copies = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1;
        qInfo("%d kills while saving: the file held the first reading %d times, the second %d "
              "times, anything else %d times; %lld temporary copies left beside it",
              kills, found[0], found[1], corrupt, static_cast<long long>(copies));
        // Only a file that is neither reading fails the test. Which reading survived is only
        // reported.
        QCOMPARE(corrupt, 0);
    }

    void aKilledCopyNeverBlocksTheNextStart() {
        QTemporaryDir runtime;
        // The XDG base directory rules require the runtime directory to be accessible only by its
        // owner, so it is set to owner read, write and execute.
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // The lock file's name follows the display. With ":42" it is "quenlow-_42.lock", as
        // checked below. WAYLAND_DISPLAY is removed so the X display is the one that counts.
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":42"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));

        // While the first copy runs, a second is refused; once it is killed, its lock file is
        // left behind, and the next start is not refused.
        QProcess first;
        QCOMPARE(startCopy(env, first, true), QStringLiteral("first"));
        QProcess second;
        QCOMPARE(startCopy(env, second, false), QStringLiteral("another"));
        killProcess(first);
        // The killed first copy leaves its lock file behind, and it is the only file in the
        // directory.
        QCOMPARE(QDir(runtime.path()).entryList(QDir::Files), QStringList{"quenlow-_42.lock"});
        QProcess next;
        QCOMPARE(startCopy(env, next, false), QStringLiteral("first"));

        // A copy killed between creating its lock file and writing into it leaves it empty.
        const QString lockPath = runtime.filePath(QStringLiteral("quenlow-_42.lock"));
        // Opening for writing truncates the leftover lock file to zero bytes, the state a copy
        // killed before writing would leave.
        QFile empty(lockPath);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QProcess afterEmpty;
        QCOMPARE(startCopy(env, afterEmpty, false), QStringLiteral("first"));

        // Killed at random moments of its start.
        const int kills = 50;
        for (int i = 0; i < kills; ++i) {
            QProcess victim;
            victim.setProcessEnvironment(env);
            // Here the answer line is not awaited. The kill can therefore fall before, during or
            // after the copy takes its lock.
            victim.start(QStringLiteral(FAULT_HELPER), {"instance", "--hold"});
            QVERIFY(victim.waitForStarted());
            // The delay is up to 60 ms, spread across the helper's start.
            std::this_thread::sleep_for(std::chrono::microseconds(m_random.bounded(60000)));
            killProcess(victim);
            QProcess probe;
            // Whatever moment the kill hit, the next start must answer "first".
            QCOMPARE(startCopy(env, probe, false), QStringLiteral("first"));
        }
        qInfo("%d copies killed at random moments of their start; no next start was refused",
              kills);
    }
};

// Runs under a QCoreApplication: this test drives helper processes and opens no window of its own.
QTEST_GUILESS_MAIN(KillTest)
#include "KillTest.moc"
