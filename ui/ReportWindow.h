#pragma once

#include <QTextEdit>
#include <QWidget>

namespace quenlow {

// The report area: a rich text view that empties the clipboard on every change, click, press,
// release and move, and reports a left press on a web address.
class ReportArea : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportArea(QWidget* parent = nullptr);

    // While on, web addresses placed in the text are marked as links and a left press on one
    // is reported.
    void setLinkDetection(bool on);
    bool linkDetection() const { return linkDetection_; }
    // Marks every web address of the text as a link.
    void markWebAddresses();

signals:
    void linkPressed(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool linkDetection_ = false;
};

// Links of the open report window: switched on before the report is placed, off on closing.
void EnableReportLinks(ReportArea* area, QWidget* window);
// Does nothing unless links are on.
void DisableReportLinks();
bool ReportLinksEnabled();

// The report window: the current reading as a formatted report, to print or save.
class frmSave : public QWidget {
    Q_OBJECT
public:
    explicit frmSave(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdPrint_Click();
    void cmdSave_Click();

    ReportArea* RTB_;
};

// Opens the report of the current reading, modal over the given window.
void ShowReportWindow(QWidget* parent);

} // namespace quenlow
