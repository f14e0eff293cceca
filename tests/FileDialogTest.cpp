// The desktop's own file dialogs, as QtPlatform shows them: a name typed in the open dialog
// opens as typed, and only the save dialog adds its default suffix.
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlow;

class FileDialogTest : public QObject {
    Q_OBJECT

    QtPlatform m_platform;
    QTemporaryDir m_dir;

    // Types a name into the next file dialog, in the test's folder, and presses Enter.
    void typeInNextDialog(const QString& name) {
        QTimer::singleShot(0, this, [this, name] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialog->setDirectory(m_dir.path());
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
            // A dialog that refuses the name stays open; close it so the test goes on.
            QTimer::singleShot(500, dialog, [dialog] { dialog->reject(); });
        });
    }

private slots:
    void initTestCase() {
        // Qt's own dialog, the same on every desktop, so the test can type into it.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        for (const char* name : {"x-qnl", "trip", "trip.qnl"}) {
            QFile file(m_dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void openTakesTheNameAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ending in qnl without a dot") << "x-qnl";
        QTest::newRow("no extension") << "trip";
        QTest::newRow("with .qnl") << "trip.qnl";
    }
    void openTakesTheNameAsTyped() {
        QFETCH(QString, typed);
        typeInNextDialog(typed);
        const QString chosen = m_platform.chooseOpenFile(
            nullptr, QStringLiteral("Select the source file"), QStringLiteral("Quenlow (*.qnl)"));
        QCOMPARE(chosen, m_dir.filePath(typed));
    }

    void saveAddsItsSuffix() {
        typeInNextDialog(QStringLiteral("new reading"));
        const QString chosen = m_platform.chooseSaveFile(
            nullptr, QStringLiteral("Save Your Quenlow Result ...."),
            QStringLiteral("Rich Text Format (*.qnl)"), QStringLiteral("qnl"));
        QCOMPARE(chosen, m_dir.filePath(QStringLiteral("new reading.qnl")));
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
