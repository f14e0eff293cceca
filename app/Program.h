#pragma once

#include "engine/Reading.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace quenlow {

// The program's identity: organisation and application "quenlow" (so the settings file is
// ~/.config/quenlow/quenlow.ini and the X11 window class is "quenlow"), the version of the build
// and the name of the installed desktop file.
void setApplicationIdentity();

class ExitWindow;
class InputWindow;
class MainWindow;
class Platform;
class ReportWindow;
class ResultWindow;

// The program's frame: start-up, the current reading, the hand-overs between the input and the
// result window, the exit flow and the end. It creates the windows and connects their signals;
// a closed window is deleted and forgotten.
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(Platform& platform, QObject* parent = nullptr);
    ~Program() override;

    // The launch sequence; returns false when another copy runs (the message was shown).
    bool start();
    // Opens a saved reading as if picked in the input window's open dialog (the file manager's
    // "open with"); does nothing when the input window is not open.
    void openSavedReading(const QString& path);

    void showExitWindow();
    // Hides the exit window, creating it hidden when there is none.
    void hideExitWindow();
    // Closes every window once, each with its own close handling, and ends the event loop.
    void endProgram();
    bool ended() const { return m_ended; }

    const Reading& reading() const { return m_reading; }
    InputWindow* inputWindow() const;
    ResultWindow* resultWindow() const;
    ExitWindow* exitWindow() const;

private:
    // Each window opens centred on the screen of the window it comes from.
    void showInputWindow(const QWidget* from);
    void showReading(const PersonEntry& user, const PersonEntry& companion);
    void showReport();
    void showAbout(MainWindow* from);
    void back();
    // Whether the window is one the program holds. A window's signals act only while it is: an
    // access key clicks its button a moment after the key, and a window closed in that moment
    // (Exit pressed as well, or the close box) must not open a report over the farewell
    // screen, nor a reading or the result window beside it.
    bool holds(const MainWindow* window) const;
    void connectMainWindow(MainWindow* window);
    // A main window closed: forgotten, and the exit screen shown when the user closed it.
    void mainWindowClosed(MainWindow* window);
    void exitFlow(const QWidget* from);
    ExitWindow* ensureExitWindow(const QWidget* from);

    Platform& m_platform;
    Reading m_reading;
    QPointer<InputWindow> m_input;
    QPointer<ResultWindow> m_result;
    QPointer<ReportWindow> m_report;
    QPointer<ExitWindow> m_exit;
    bool m_ending = false;
    bool m_ended = false;
};

} // namespace quenlow
