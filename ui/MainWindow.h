#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace quenlow {

class Platform;

// What the input and the result window share: deleted on closing, the publisher's menus after
// their own "&File" menu, and the signals for the about box and for closing.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);

    // Whether the window has closed; a closed window is deleted soon after.
    bool isClosed() const { return m_closed; }

signals:
    void aboutRequested();
    // The window is closing, by the user or by the program.
    void closed();

protected:
    // Adds an action carrying the given object name to a menu.
    static QAction* addMenuAction(QMenu* menu, const char* name, const QString& caption);
    // "&Help", the top-level "&Donate", and "Make Money &Online", which is never offered.
    void addWebMenus();
    void closeEvent(QCloseEvent* event) override;

    Platform& m_platform;

private:
    QAction* addPageAction(QMenu* menu, const char* name, const QString& caption,
                           std::string_view page);

    bool m_closed = false;
};

} // namespace quenlow
