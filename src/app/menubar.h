#pragma once
// The one menubar of the program: File, Edit, Calculation, Currency, Window and Help, plus the
// items that belong to the application menu (About, Check for Updates and their separator,
// Preferences, Quit). The builders only create items, every one enabled, visible, unchecked and
// without an icon; the enabling steps of the application and the windows change them later,
// finding them by name.
//
// The application-menu items are built inside the File and Edit menus, as the desktop
// framework expects, and carry kinds of their own so that a renderer can place them where its
// platform shows such items.
#include <string>

#include "platform/menu.h"

// About, Check for Updates and the separator after them.
class AppleMenuItem : public platform::MenuItem {
public:
  using MenuItem::MenuItem;
};

// The preferences item.
class PrefsMenuItem : public platform::MenuItem {
public:
  using MenuItem::MenuItem;
};

// The quit item.
class QuitMenuItem : public platform::MenuItem {
public:
  using MenuItem::MenuItem;
};

// A row of the Currency menu: every row is named "CurrencyItem" and row k stands for currency
// index k + 1, so one handler answers them all with the row's index.
class CurrencyItem : public platform::MenuItem {
public:
  // A row captioned LocMenuCurrency.MenuCurrency, without a shortcut.
  explicit CurrencyItem(int index);
  static constexpr const char* kName = "CurrencyItem";
};

class Menu : public platform::MenuBar {
public:
  // Builds the six menus in their order on the menubar, in the current language.
  Menu();

  // The six menus built anew in the current language, without the rows and items that
  // start-up added (tests).
  void ResetForTests();

  // File menu and the application-menu items.
  void Untitled0();
  // Edit menu, with the preferences item.
  void Untitled2();
  // Calculation menu.
  void Untitled3();
  // Currency menu: one currency row (index 0), a separator and Edit Currencies....
  void Untitled4();
  // Window menu, empty; it fills itself in the enabling passes.
  void Untitled5();
  // Help menu, empty; SetupHelpMenu fills it at start-up.
  void Untitled7();

  // The top-level menu of that name; nullptr when there is none.
  platform::MenuItem* Child(const std::string& name);

  // All currency rows exist (App::SetupCurrencyMenu); the enabling steps touch the rows only
  // from then on.
  bool currencyMenuCreated = false;

private:
  // The six menus, in their order.
  void BuildMenus();
};
