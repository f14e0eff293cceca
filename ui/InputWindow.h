#pragma once

#include "Reading.h"

#include <QMainWindow>

#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quenlow {

// The input window: both persons' names and birth dates, the reading request, and the opening
// of a saved reading.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    void focusUserName();
    void focusCompanionName();
    // Closes the window as a hand-over: no exit screen follows.
    void closeAsHandOver();
    // Puts a saved reading's eight values into the fields, in file order; a list keeps its
    // selection for a value it does not hold.
    void setEntries(const std::array<std::string, 8>& entries);
    // Opens a saved reading as if the user had picked it in the open dialog: the name check,
    // the eight values into the fields, the reading request, then the exit screen's hide.
    void OpenSavedReading(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdProceed_Click();
    void cmdOpen_Click();

    QLineEdit* txtName_;
    QLineEdit* txtName2_;
    QComboBox* cboMonth_;
    QComboBox* cboDate_;
    QComboBox* cboYear_;
    QComboBox* cboMonth2_;
    QComboBox* cboDate2_;
    QComboBox* cboYear2_;
    bool handOver_ = false;
};

} // namespace quenlow
