// The program's start on the real platform with a broken settings store: the settings file a
// folder, the settings folder a file, the file full of garbage, the store read-only. The update
// reminder goes on without a question (except where a noted date asks for one) and the start
// goes on to the input window.
#include "app/UpdateReminder.h"
#include "storage/Shift.h"
#include "tests/FaultSupport.h"
#include "tests/GuiTestBase.h"
#include "tests/MountSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlow;

namespace {

bool mountsAllowed = false;

// The key and value as the store holds them: "Duration" and the date text, each shifted.
QString shifted(const QString& text) {
    return QString::fromStdString(fromCodePage(encodeShift(toCodePage(text.toStdString()))));
}

void writeNotedDate(const QString& iniPath, const QDate& date) {
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/") + shifted(QStringLiteral("Duration")),
                      shifted(reminderDateText(date)));
}

} // namespace

class SettingsFaultTest : public QObject {
    Q_OBJECT

private slots:
    void startGoesOnWithABrokenStore_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("asked");
        QTest::newRow("settings file is a folder") << "folder" << false;
        QTest::newRow("settings folder is a file") << "file in the way" << false;
        QTest::newRow("settings file of random bytes") << "random bytes" << false;
        QTest::newRow("noted value is no date") << "no date" << false;
        QTest::newRow("read-only store, nothing noted") << "read-only empty" << false;
        // A noted date 30 days old asks, as it must; the refused write then ends the reminder,
        // so the download page does not open after Yes.
        QTest::newRow("read-only store, old date") << "read-only old date" << true;
    }

    void startGoesOnWithABrokenStore() {
        QFETCH(QString, fault);
        QFETCH(bool, asked);
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config"));
        // The store of the program's identity (organisation and application "quenlow").
        const QString folder = config + QStringLiteral("/quenlow");
        const QString ini = folder + QStringLiteral("/quenlow.ini");
        QByteArray before;
        TmpfsMount store;

        if (fault.startsWith(QLatin1String("read-only"))) {
            if (!mountsAllowed)
                QSKIP("mounting is not permitted here: a read-only store cannot be made");
            QVERIFY(QDir().mkpath(config));
            QVERIFY(store.mount(config, 64));
            QVERIFY(QDir().mkpath(folder));
            if (fault.endsWith(QLatin1String("old date")))
                writeNotedDate(ini, QDate::currentDate().addDays(-30));
            QVERIFY(store.makeReadOnly());
        } else if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(ini));
        } else if (fault == QLatin1String("file in the way")) {
            QVERIFY(writeAll(config, "not a folder"));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QByteArray bytes;
            if (fault == QLatin1String("random bytes")) {
                QRandomGenerator random(7);
                for (int i = 0; i < 4096; ++i)
                    bytes.append(static_cast<char>(random.bounded(256)));
            } else {
                bytes = "[Settings]\n" + shifted(QStringLiteral("Duration")).toLatin1() + "=" +
                        shifted(QStringLiteral("sometime in spring")).toLatin1() + "\n";
            }
            QVERIFY(writeAll(ini, bytes));
            before = bytes;
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("FAULT_ANSWER"), QStringLiteral("yes"));
        QVERIFY(QFile::setPermissions(
            home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("start")});
        QVERIFY(program.waitForFinished(60000));
        const QStringList output = QString::fromLocal8Bit(program.readAllStandardOutput())
                                       .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QStringList expected;
        if (asked)
            expected << QStringLiteral("question: There maybe an update to this software "
                                       "available|Do you want to check for an update?");
        expected << QStringLiteral("started");
        QCOMPARE(output, expected);
        // A value that is no date is left as it was: nothing is written over it.
        if (fault == QLatin1String("no date"))
            QCOMPARE(readAll(ini), before);
        if (fault == QLatin1String("folder"))
            QVERIFY(QFileInfo(ini).isDir());
    }
};

int main(int argc, char** argv) {
    mountsAllowed = enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    SettingsFaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsFaultTest.moc"
