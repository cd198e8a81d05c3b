#pragma once
// The program's menubar for the main window's menu tests: built anew before and after each test,
// with the currency show flags and the currency the amounts were entered in put back.
#include <stdexcept>
#include <string>
#include <vector>

#include "app/currencymenu.h"
#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/loadpictures.h"

inline platform::MenuItem& MenuItemNamed(const std::string& name, int index = -1) {
  platform::MenuItem* item = Menu::Instance().Find(name, index);
  if (!item) throw std::runtime_error("no menu item " + name);
  return *item;
}

class MainWindowMenusFixture : public MainWindowFixture {
public:
  MainWindowMenusFixture() { Menu::Instance().ResetForTests(); }
  ~MainWindowMenusFixture() {
    window.reset();
    Menu::Instance().ResetForTests();
    MCurrencies::LiveCurrencies().show = savedShow_;
  }
  // Currency rows 0 to 3 for currency indexes 1 to 4; currency 3 is not shown.
  static void FourCurrencies() {
    MCurrencies::LiveCurrencies().show = {false, true, true, false, true};
    App::SetupCurrencyMenu(Menu::Instance(), 4, [](std::int32_t i) { return "C" + std::to_string(i); },
                           [](std::int32_t) { return LoadPictures::Picture{}; });
  }

private:
  std::vector<bool> savedShow_ = MCurrencies::LiveCurrencies().show;
};
