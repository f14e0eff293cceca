#include "Program.h"

#include "ExitWindow.h"
#include "InputWindow.h"
#include "Platform.h"
#include "Promotions.h"
#include "ResultWindow.h"
#include "UpdateReminder.h"

#include <QApplication>

namespace quenlow {

Program& Program::instance() {
    static Program program;
    return program;
}

frmMain* Program::inputWindow() const {
    return input_;
}
frmTravelAstrology* Program::resultWindow() const {
    return result_;
}
frmExit* Program::exitWindow() const {
    return exit_;
}

bool Program::StartProgram() {
    if (platform().anotherCopyRunning()) {
        ShowMessage("Application is already running", MessageIcon::Information, MessageButtons::Ok);
        EndProgram();
        return false;
    }
    platform().seedRandom();
    RunUpdateReminder();
    ShowInputWindow();
    PickStartupOffer(input_);
    return true;
}

void Program::OpenFromCommandLine(const QStringList& arguments) {
    if (arguments.size() != 2)
        return;
    if (frmMain* input = inputWindow())
        input->OpenSavedReading(arguments[1]);
}

void Program::ShowInputWindow() {
    if (!input_)
        input_ = new frmMain;
    input_->show();
    input_->activateWindow();
}

void Program::Back() {
    ShowInputWindow();
    if (result_)
        result_->closeAsHandOver();
    HideExitWindow();
}

void Program::WindowClosing(QWidget* window) {
    if (window == input_)
        input_ = nullptr;
    if (window == result_)
        result_ = nullptr;
    if (window == exit_)
        exit_ = nullptr;
}

void Program::ExitFlow() {
    if (!ending_)
        ShowExitWindow();
}

void Program::ShowExitWindow() {
    if (!exit_)
        exit_ = new frmExit;
    exit_->show();
}

void Program::HideExitWindow() {
    if (!exit_)
        exit_ = new frmExit;
    exit_->hide();
}

void Program::EndProgram() {
    if (ending_)
        return;
    ending_ = true;
    // Every window of the program, shown or hidden, runs its own close handling once.
    for (QWidget* window : {static_cast<QWidget*>(input_), static_cast<QWidget*>(result_),
                            static_cast<QWidget*>(exit_)}) {
        if (window)
            window->close();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    ended_ = true;
    platform().quit();
}

MessageAnswer Program::ShowMessage(std::string_view text, MessageIcon icon,
                                   MessageButtons buttons) {
    QWidget* parent = QApplication::activeWindow();
    return platform().showMessage(parent, QString::fromUtf8(text.data(), text.size()), icon,
                                  buttons);
}

void Program::FocusUserName() {
    if (input_)
        input_->focusUserName();
}

void Program::FocusCompanionName() {
    if (input_)
        input_->focusCompanionName();
}

void Program::EnsureResultWindow() {
    if (!result_)
        result_ = new frmTravelAstrology;
}

void Program::ShowSignProfile(int person, const SignProfile& profile, int pictureNumber) {
    EnsureResultWindow();
    result_->ShowSignProfile(person, profile, pictureNumber);
}

void Program::ShowPairReading(std::string_view title, std::string_view text) {
    EnsureResultWindow();
    result_->ShowPairReading(title, text);
}

void Program::ShowResultWindow() {
    EnsureResultWindow();
    result_->show();
    result_->activateWindow();
}

void Program::CloseInputWindow() {
    if (input_)
        input_->closeAsHandOver();
}

void Program::Reset() {
    for (QWidget* w : {static_cast<QWidget*>(input_.data()), static_cast<QWidget*>(result_.data()),
                       static_cast<QWidget*>(exit_.data())}) {
        delete w;
    }
    input_ = nullptr;
    result_ = nullptr;
    exit_ = nullptr;
    ending_ = false;
    ended_ = false;
}

} // namespace quenlow
