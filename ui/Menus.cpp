/*
 * Builds the shared menus as free functions on any QMainWindow: the Help menu, a top-level Donate
 * action, and a hidden Make Money Online action. Pages open through OpenWebPage, and About calls
 * ShowAboutWindow with the window. Each action and separator carries an object name.
 */
#include "Menus.h"

#include "AboutWindow.h"
#include "WebPages.h"

#include <QMainWindow>
#include <QMenuBar>

namespace quenlow {
namespace {

QAction* AddPageAction(QMenu* menu, const char* name, const QString& caption,
                       std::string_view page) {
    QAction* action = AddMenuAction(menu, name, caption);
    // The action itself is the connection's context, so the connection ends when the action is
    // deleted. The captured page view must stay valid for as long as the action lives.
    QObject::connect(action, &QAction::triggered, action, [page] { OpenWebPage(page); });
    return action;
}

} // namespace

QAction* AddMenuAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

void AddWebMenus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddPageAction(help, "mnuOnline", QStringLiteral("&Online Help"), Page::Help);
    AddPageAction(help, "mnuVisit", QStringLiteral("&Visit Us Online"), Page::Home);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    AddPageAction(help, "mnuUpdate", QStringLiteral("Check for Software &Update"), Page::Download);
    help->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    QAction* about = AddMenuAction(help, "mnuAbout", QStringLiteral("&About Software"));
    // With the window as context, the lambda runs only while the window exists, so the captured
    // window pointer is still live when ShowAboutWindow receives it.
    QObject::connect(about, &QAction::triggered, window, [window] { ShowAboutWindow(window); });

    QAction* donate = bar->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    // Donate is its own context, like the page actions.
    QObject::connect(donate, &QAction::triggered, donate, [] { OpenWebPage(Page::Donate); });
    // Never offered: nothing in the program switches it on.
    QAction* makeMoney = bar->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
    QObject::connect(makeMoney, &QAction::triggered, makeMoney,
                     [] { OpenWebPage(Page::FullyBranded); });
}

} // namespace quenlow
