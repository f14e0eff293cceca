/*
 * Gives the input and result windows their common behaviour: deletion once closed, a menu-bar
 * palette fixed to the button text colour, the Help and Donate menus built from named actions, and
 * the closed flag and signal. addWebMenus appends to the menu bar, so menus a subclass adds before
 * calling it come first.
 */
#include "ui/MainWindow.h"

#include "ui/WebPages.h"
#include "ui/WindowSetUp.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace quenlow {

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent), m_platform(platform) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The menu bar lies on the window's own background, and some styles draw its items in the
    // button text colour.
    QPalette palette = menuBar()->palette();
    setFixedTextColour(palette, QPalette::ButtonText);
    menuBar()->setPalette(palette);
}

QAction* MainWindow::addMenuAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction* MainWindow::addPageAction(QMenu* menu, const char* name, const QString& caption,
                                   std::string_view page) {
    QAction* action = addMenuAction(menu, name, caption);
    // The page view is captured by value, so the text it refers to must stay valid for as long as
    // the action can fire.
    connect(action, &QAction::triggered, this, [this, page] { openWebPage(m_platform, page); });
    return action;
}

void MainWindow::addWebMenus() {
    QMenuBar* bar = menuBar();
    QMenu* help = bar->addMenu(tr("&Help"));
    addPageAction(help, "mnuOnline", tr("&Online Help"), Page::Help);
    addPageAction(help, "mnuVisit", tr("&Visit Us Online"), Page::Home);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    addPageAction(help, "mnuUpdate", tr("Check for Software &Update"), Page::Download);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    // About opens no page. The window only emits aboutRequested, and whoever is connected to that
    // signal shows the box.
    connect(addMenuAction(help, "mnuAbout", tr("&About Software")), &QAction::triggered, this,
            &MainWindow::aboutRequested);

    // Donate sits directly on the menu bar rather than inside a menu.
    QAction* donate = bar->addAction(tr("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [this] { openWebPage(m_platform, Page::Donate); });
    // Never offered: nothing in the program switches it on.
    QAction* makeMoney = bar->addAction(tr("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
    connect(makeMoney, &QAction::triggered, this,
            [this] { openWebPage(m_platform, Page::FullyBranded); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The flag is set before the signal is emitted, so handlers of closed() already see isClosed()
    // return true.
    m_closed = true;
    event->accept();
    emit closed();
}

} // namespace quenlow
