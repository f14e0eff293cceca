/*
 * Program creates the input, result, report, about and exit windows on demand, keeps the input,
 * result, report and exit windows in QPointers, and moves the user between them. A reading
 * requested in the input window is checked by requestReading. Either the refusal is shown, or the
 * result window is filled and the input window handed over. Closing a held main window forgets it
 * and shows the exit screen. Closing the exit screen calls endProgram, which closes everything
 * once and quits. The m_ending flag keeps those final closes from reopening the exit screen.
 */
#include "app/Program.h"

#include "app/UpdateReminder.h"
#include "platform/Platform.h"
#include "ui/AboutWindow.h"
#include "ui/ExitWindow.h"
#include "ui/InputWindow.h"
#include "ui/Promotions.h"
#include "ui/ReportWindow.h"
#include "ui/ResultWindow.h"
#include "ui/WindowSetUp.h"

#include <QApplication>
#include <QGuiApplication>

#include <variant>

namespace quenlow {
namespace {

// Closes a window as a hand-over: it is forgotten first, so its closing starts no exit flow.
template <typename Window> void closeAsHandOver(QPointer<Window>& window) {
    Window* closing = window;
    // mainWindowClosed only acts on a window equal to m_input or m_result, so nulling the pointer
    // before close() makes it return early.
    window = nullptr;
    if (closing)
        closing->close();
}

} // namespace

void setApplicationIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("quenlow"));
    QCoreApplication::setApplicationName(QStringLiteral("quenlow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENLOW_VERSION));
    // The installed desktop file's name: the Wayland app id, by which the desktop ties the
    // window to its menu entry and icon. On X11 the desktop file names the window class
    // (StartupWMClass) instead.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quenlow.Quenlow"));
}

Program::Program(Platform& platform, QObject* parent) : QObject(parent), m_platform(platform) {}

Program::~Program() {
    for (QWidget* window : {static_cast<QWidget*>(m_input), static_cast<QWidget*>(m_result),
                            static_cast<QWidget*>(m_exit)}) {
        if (window) {
            // Cut this Program off first, so that no signal the window sends while it is being
            // deleted reaches a Program that is itself being destroyed.
            window->disconnect(this);
            delete window;
        }
    }
}

InputWindow* Program::inputWindow() const {
    return m_input;
}

ResultWindow* Program::resultWindow() const {
    return m_result;
}

ExitWindow* Program::exitWindow() const {
    return m_exit;
}

bool Program::start() {
    if (m_platform.anotherCopyRunning()) {
        m_platform.showMessage(nullptr, tr("Application is already running"),
                               MessageIcon::Information, MessageButtons::Ok);
        // Marks the program ended and stops the platform; the false return lets main leave without
        // entering the event loop.
        endProgram();
        return false;
    }
    // Seeding comes before anything that could produce a reading, and the update reminder runs
    // before the first window appears.
    m_platform.seedRandom();
    runUpdateReminder(m_platform);
    showInputWindow(nullptr);
    // When no input window exists, pickStartupOffer gets a null offers pointer.
    pickStartupOffer(m_platform, m_input ? m_input->offers() : nullptr);
    return true;
}

void Program::openSavedReading(const QString& path) {
    if (m_input)
        m_input->openSavedReading(path);
}

void Program::showInputWindow(const QWidget* from) {
    if (!m_input) {
        InputWindow* input = new InputWindow(m_platform);
        m_input = input;
        centreOnScreenOf(input, from);
        connectMainWindow(input);
        connect(input, &InputWindow::readingRequested, this,
                [this, input](const PersonEntry& user, const PersonEntry& companion) {
                    if (holds(input))
                        showReading(user, companion);
                });
        // Emitted after the reading was handed over, so from a window already forgotten.
        connect(input, &InputWindow::savedReadingOpened, this, &Program::hideExitWindow);
    }
    // A later call reuses the existing input window and only raises it.
    m_input->show();
    m_input->activateWindow();
}

void Program::showReading(const PersonEntry& user, const PersonEntry& companion) {
    const ReadingOutcome outcome = requestReading(user, companion, m_reading);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        m_platform.showMessage(QApplication::activeWindow(), InputWindow::refusalMessage(*refusal),
                               MessageIcon::Error, MessageButtons::Ok);
        // A refusal returns before the hand-over, so the input window stays open with the missing
        // name focused.
        if (m_input)
            m_input->focusName(refusal->missingName);
        return;
    }
    m_reading = std::get<Reading>(outcome);
    if (!m_result) {
        ResultWindow* result = new ResultWindow(m_platform);
        m_result = result;
        centreOnScreenOf(result, m_input);
        connectMainWindow(result);
        connect(result, &ResultWindow::printRequested, this, [this, result] {
            if (holds(result))
                showReport();
        });
        connect(result, &ResultWindow::backRequested, this, [this, result] {
            if (holds(result))
                back();
        });
    }
    // The result is shown and activated before the input is closed, and the hand-over means that
    // closing the input starts no exit flow.
    m_result->showReading(m_reading);
    m_result->show();
    m_result->activateWindow();
    closeAsHandOver(m_input);
}

void Program::showReport() {
    // One report at a time. Print's access key clicks the button a moment after the key, so a
    // click on Print in that moment would otherwise open a second report behind the first.
    if (!m_report)
        m_report = new ReportWindow(m_reading, m_platform, m_result);
    m_report->show();
    m_report->activateWindow();
}

void Program::showAbout(MainWindow* from) {
    // A new about window is made on each request, parented to the window that asked.
    auto* about = new AboutWindow(m_platform, from);
    about->show();
}

void Program::back() {
    // The input reappears on the result's screen before the result is handed over.
    showInputWindow(m_result);
    closeAsHandOver(m_result);
    hideExitWindow();
}

bool Program::holds(const MainWindow* window) const {
    // A null window is never held; the check compares against the live pointers, which are already
    // null for a forgotten window.
    return window && (window == m_input || window == m_result);
}

void Program::connectMainWindow(MainWindow* window) {
    connect(window, &MainWindow::aboutRequested, this, [this, window] {
        if (holds(window))
            showAbout(window);
    });
    // Unlike the other signals, closed is not guarded by holds; mainWindowClosed itself ignores
    // windows that are no longer held.
    connect(window, &MainWindow::closed, this, [this, window] { mainWindowClosed(window); });
}

void Program::mainWindowClosed(MainWindow* window) {
    if (window == m_input)
        m_input = nullptr;
    else if (window == m_result)
        m_result = nullptr;
    else
        return;
    exitFlow(window);
}

void Program::exitFlow(const QWidget* from) {
    // During endProgram the main windows still emit closed as they close, and this flag stops them
    // from opening a new exit screen.
    if (!m_ending)
        ensureExitWindow(from)->show();
}

ExitWindow* Program::ensureExitWindow(const QWidget* from) {
    if (!m_exit) {
        m_exit = new ExitWindow(m_platform);
        centreOnScreenOf(m_exit, from);
        connect(m_exit, &ExitWindow::closed, this, [this] {
            // m_exit is forgotten before endProgram, so endProgram's loop does not close this
            // window a second time.
            m_exit = nullptr;
            endProgram();
        });
    }
    return m_exit;
}

void Program::showExitWindow() {
    ensureExitWindow(nullptr)->show();
}

void Program::hideExitWindow() {
    // The exit window is centred on the input window if one exists, else on the result window,
    // else on neither.
    ensureExitWindow(m_input ? static_cast<QWidget*>(m_input) : static_cast<QWidget*>(m_result))
        ->hide();
}

void Program::endProgram() {
    // Closing the exit window below calls back into endProgram through its closed handler; this
    // return ends that nested call.
    if (m_ending)
        return;
    m_ending = true;
    // Every window of the program, shown or hidden, runs its own close handling once.
    for (QWidget* window : {static_cast<QWidget*>(m_input), static_cast<QWidget*>(m_result),
                            static_cast<QWidget*>(m_exit)}) {
        // The list holds the pointers taken at entry, so a window nulled by its own close handling
        // during the loop is still visited.
        if (window)
            window->close();
    }
    // Closes any other visible top-level window too, such as a report, an about window or a
    // message box.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    m_ended = true;
    m_platform.quit();
}

} // namespace quenlow
