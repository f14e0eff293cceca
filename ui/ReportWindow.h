#pragma once

#include "Reading.h"

#include <QTextEdit>
#include <QWidget>

namespace quenlow {

class Platform;

// The report area: a rich text view that empties the clipboard on every change, click, press,
// release and move while the clipboard holds the program's own text, and reports a left press
// on a web address.
class ReportArea : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportArea(Platform& platform, QWidget* parent = nullptr);

    // While on, web addresses placed in the text are marked as links and a left press on one
    // is reported.
    void setLinkDetection(bool on);
    bool linkDetection() const { return m_linkDetection; }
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
    Platform& m_platform;
    bool m_linkDetection = false;
};

// The report window: a reading as a formatted report, to print or save. Web addresses in it
// are links while it is open.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow(const Reading& reading, Platform& platform, QWidget* parent = nullptr);

    bool linksEnabled() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void placeReport();
    void print();
    void save();

    Reading m_reading;
    Platform& m_platform;
    ReportArea* m_area;
};

} // namespace quenlow
