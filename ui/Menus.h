#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace quenlow {

// Adds an action carrying the given object name to a menu.
QAction* AddMenuAction(QMenu* menu, const char* name, const QString& caption);

// The menus the input and the result window share after their "&File" menu: "&Help", the
// top-level "&Donate", and "Make Money &Online", which is never offered.
void AddWebMenus(QMainWindow* window);

} // namespace quenlow
