#include "tests/GuiTestBase.h"

#include "ui/Accessibility.h"
#include "ui/InputWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quenlow {

GuiTestBase::GuiTestBase() {
    installAccessibleFactories();
}

namespace {

QList<QObject*>& standIns() {
    static QList<QObject*> kept;
    return kept;
}

} // namespace

void GuiTestBase::failMissing(QWidget* window, const char* name, const char* kind, const char* file,
                              int line) {
    // Names the window by its object name, or by its class name when it has none; with no window
    // at all the message says so.
    const QByteArray where = window ? "in " + (window->objectName().isEmpty()
                                                   ? QByteArray(window->metaObject()->className())
                                                   : window->objectName().toUtf8())
                                    : QByteArray("(no window to look in)");
    // For example, a missing QLineEdit named txtName in a window named W gives "no QLineEdit named
    // txtName in W".
    const QByteArray message = QByteArray("no ") + kind + " named " + name + " " + where;
    QTest::qFail(message.constData(), file, line);
}

Platform& GuiTestBase::standInPlatform() {
    static RecordingPlatform platform;
    return platform;
}

void GuiTestBase::keepStandIn(QObject* standIn) {
    standIns().append(standIn);
}

void GuiTestBase::dropStandIns() {
    qDeleteAll(standIns());
    standIns().clear();
}

void GuiTestBase::triggerAction(QWidget* window, const char* name, const char* file, int line) {
    find<QAction>(window, name, file, line)->trigger();
}

QWidget* GuiTestBase::topLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

bool GuiTestBase::activate(QWidget* window) {
    if (!window)
        return false;
    window->activateWindow();
    // With no window manager the X server may report the window active before the application
    // takes it as its active window; focus checks need the latter.
    if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return true;
    qWarning("%s not active", qPrintable(window->objectName()));
    return false;
}

InputWindow* GuiTestBase::start() {
    // The result of start() is not checked here; a failed start shows up as a null or inactive
    // input window in the test's own checks.
    program().start();
    InputWindow* input = program().inputWindow();
    activate(input);
    return input;
}

void GuiTestBase::enter(InputWindow* input, const QString& name, const QString& month,
                        const QString& name2, const QString& month2, const QString& day,
                        const QString& day2) {
    QTest::keyClicks(find<QLineEdit>(input, "txtName"), name);
    pick(find<QComboBox>(input, "cboMonth"), month);
    if (!day.isEmpty())
        pick(find<QComboBox>(input, "cboDate"), day);
    QTest::keyClicks(find<QLineEdit>(input, "txtName2"), name2);
    pick(find<QComboBox>(input, "cboMonth2"), month2);
    if (!day2.isEmpty())
        pick(find<QComboBox>(input, "cboDate2"), day2);
}

void GuiTestBase::pick(QComboBox* list, const QString& value) {
    // findData matches the item's stored value, not its shown text, so the same English month name
    // works in any display language.
    const int index = list->findData(value);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + QStringLiteral(" has no item ") + value));
    list->setCurrentIndex(index);
}

ResultWindow* GuiTestBase::proceed(InputWindow* input) {
    QTest::mouseClick(find<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    ResultWindow* result = program().resultWindow();
    activate(result);
    return result;
}

ReportWindow* GuiTestBase::openReport(ResultWindow* result) {
    if (!result)
        return nullptr;
    QTest::mouseClick(find<QPushButton>(result, "cmdPrint"), Qt::LeftButton);
    // The print click shows the report as its own top-level window, so it is looked up among the
    // visible ones by name.
    auto* report = qobject_cast<ReportWindow*>(topLevel("frmSave"));
    if (!report)
        qWarning("no report window");
    activate(report);
    return report;
}

void GuiTestBase::setUpProgram() {
    // The old program is destroyed before m_platform is reset, so the reset never happens under a
    // live program built on it.
    tearDownProgram();
    m_platform = RecordingPlatform();
    m_program = std::make_unique<Program>(m_platform);
}

void GuiTestBase::tearDownProgram() {
    // Report windows and about boxes first: they belong to the windows the program owns.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->objectName() == QLatin1String("frmSave") ||
                                    window->objectName() == QLatin1String("frmAbout")))
            window->close();
    }
    m_program.reset();
    // Lets the events queued by closing windows and destroying the program run before the next
    // test starts.
    QCoreApplication::processEvents();
}

} // namespace quenlow
