#pragma once
// The rendered menu item of a command, found by its command name in a menu or its submenus.
#include <QAction>
#include <QMenu>
#include <QString>

inline QAction* ActionNamed(QMenu* menu, const QString& name) {
  for (QAction* a : menu->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}
