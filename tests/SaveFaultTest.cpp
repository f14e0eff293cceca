// Saving a reading where the disk lets it down: into a read-only folder, onto a full disk (a
// small file system of the test's own), or, where mounting is not permitted, past the file
// size limit. The save stays silent, an existing reading keeps its bytes, no stray file is left,
// and nothing of the reading is lost: the window stays usable and saves it whole elsewhere.
#include "app/Program.h"
#include "storage/SavedReading.h"
#include "tests/FaultSupport.h"
#include "tests/GuiTestBase.h"
#include "tests/MountSupport.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace quenlow;

namespace {

bool mountsAllowed = false;

// Fills the file system that holds folder until a write fails.
bool fillUp(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
    return true;
}

// A reading saved by an older run, other than the one on screen.
const QByteArray OldReading = "Dqq\r\nMxqh\r\n4\r\n4<<3\r\nEre\r\nMxo|\r\n5\r\n4<;8\r\n";

} // namespace

class SaveFaultTest : public GuiTestBase {
    Q_OBJECT

    // The report of a reading of Ann and Bob.
    ReportWindow* openReadingReport() {
        InputWindow* input = start();
        QTest::keyClicks(find<QLineEdit>(input, "txtName"), QStringLiteral("Ann"));
        QTest::keyClicks(find<QLineEdit>(input, "txtName2"), QStringLiteral("Bob"));
        return openReport(proceed(input));
    }

    void save(ReportWindow* report, const QString& path) {
        m_platform.saveFileAnswers = {path};
        QTest::mouseClick(find<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    }

private slots:
    void aSaveTheDiskRefusesLosesNothing_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("overExisting");
        if (mountsAllowed) {
            QTest::newRow("read-only folder, over a reading") << "read-only" << true;
            QTest::newRow("read-only folder, new file") << "read-only" << false;
            QTest::newRow("full disk, over a reading") << "full" << true;
            QTest::newRow("full disk, new file") << "full" << false;
        } else {
            qInfo("mounting is not permitted here: a full disk is stood in for by the file "
                  "size limit, and a read-only folder by its permissions (not for root)");
            QTest::newRow("read-only folder, over a reading") << "no write permission" << true;
            QTest::newRow("file size limit, over a reading") << "size limit" << true;
        }
    }

    void aSaveTheDiskRefusesLosesNothing() {
        QFETCH(QString, fault);
        QFETCH(bool, overExisting);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/reading.qnl");
        TmpfsMount disk;
        if (fault != QLatin1String("size limit") && fault != QLatin1String("no write permission"))
            QVERIFY(disk.mount(folder, 64));
        if (overExisting)
            QVERIFY(writeAll(path, OldReading));
        if (fault == QLatin1String("read-only"))
            QVERIFY(disk.makeReadOnly());
        if (fault == QLatin1String("full"))
            QVERIFY(fillUp(folder));
        if (fault == QLatin1String("no write permission")) {
            if (geteuid() == 0)
                QSKIP("permissions do not stop root, and mounting is not permitted here");
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        ReportWindow* report = openReadingReport();
        QVERIFY(report);
        rlimit saved{};
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (fault == QLatin1String("size limit")) {
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit limited = saved;
            limited.rlim_cur = 16;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        save(report, path);
        if (fault == QLatin1String("size limit"))
            setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(m_platform.messageTexts(), QStringList{});
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        if (overExisting)
            QCOMPARE(readAll(path), OldReading);

        // Nothing lost: the window still saves the whole reading where the disk allows it.
        QVERIFY(report->isVisible());
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.qnl"));
        save(report, elsewhere);
        QCOMPARE(readAll(elsewhere).toStdString(), encodeSavedReading(program().reading()));
        QVERIFY(program().reading().person1.name == "Ann" &&
                program().reading().person2.name == "Bob");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
};

int main(int argc, char** argv) {
    mountsAllowed = enterPrivateMountNamespace();
    QApplication app(argc, argv);
    SaveFaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SaveFaultTest.moc"
