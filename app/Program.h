#pragma once

#include "Reading.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace quenlow {

class frmMain;
class frmTravelAstrology;
class frmExit;

// The program's frame: start-up, the hand-overs between the input and the result window, the
// exit flow and EndProgram. It is also the reading request's way to the windows.
class Program : public ReadingDisplay {
public:
    static Program& instance();

    // The launch sequence; returns false when another copy runs (the message was shown).
    bool StartProgram();
    // After the start: a saved reading named on the command line (the file manager's "open
    // with") opens as if picked in the open dialog. The arguments are the program's, its name
    // first; anything but exactly one file is ignored.
    void OpenFromCommandLine(const QStringList& arguments);

    void ShowInputWindow();
    // Back from the result window: a fresh input window, the result window closed as a
    // hand-over, the exit window asked to hide.
    void Back();
    // Run by a main window's close handling when the close was the user's.
    void ExitFlow();
    void ShowExitWindow();
    void HideExitWindow();
    // Closes every window once, each with its own close handling, and ends the process.
    void EndProgram();
    bool ended() const { return ended_; }
    // Told by each window as it closes, so that a closed window is never shown again.
    void WindowClosing(QWidget* window);

    frmMain* inputWindow() const;
    frmTravelAstrology* resultWindow() const;
    frmExit* exitWindow() const;

    // ReadingDisplay
    MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    void FocusUserName() override;
    void FocusCompanionName() override;
    void EnsureResultWindow() override;
    void ShowSignProfile(int person, const SignProfile& profile, int pictureNumber) override;
    void ShowPairReading(std::string_view title, std::string_view text) override;
    void ShowResultWindow() override;
    void CloseInputWindow() override;

    // Forgets every window and the ended state; for tests that start the program again.
    void Reset();

private:
    QPointer<frmMain> input_;
    QPointer<frmTravelAstrology> result_;
    QPointer<frmExit> exit_;
    bool ending_ = false;
    bool ended_ = false;
};

} // namespace quenlow
