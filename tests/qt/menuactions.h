#pragma once
// The rendered menu item of a command, found by its command name in a menu or its submenus, and a
// menu opened from a window's menubar as the user opens it.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline QAction* ActionNamed(QMenu* menu, const QString& name) {
  for (QAction* a : menu->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

// Clicks the title of `menu` in the menubar of `window`, through the window system as a click of
// the user's comes; the menu that opened, nullptr when none did.
inline QMenu* OpenedFromMenuBar(QWidget& window, QMenu& menu) {
  auto* bar = window.findChild<QMenuBar*>();
  if (!bar || !window.windowHandle()) return nullptr;
  const QPoint title = bar->mapTo(&window, bar->actionGeometry(menu.menuAction()).center());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Chooses the item `action` of the open menu `menu` by a click through the window system.
inline void ClickItem(QMenu& menu, QAction& action) {
  QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(&action).center());
}
