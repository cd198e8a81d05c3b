#pragma once
// The main window's menu tests read the menubar and the currency table the fake application
// hands the window.
#include <stdexcept>
#include <string>
#include <vector>

#include "app/currencymenu.h"
#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/loadpictures.h"

class MainWindowMenusFixture : public MainWindowFixture {
public:
  Menu& Bar() { return application.menuBar; }
  platform::MenuItem& MenuItemNamed(const std::string& name, int index = -1) {
    platform::MenuItem* item = Bar().Find(name, index);
    if (!item) throw std::runtime_error("no menu item " + name);
    return *item;
  }
  // Currency rows 0 to 3 for currency indexes 1 to 4; currency 3 is not shown.
  void FourCurrencies() {
    application.currencies.show = {false, true, true, false, true};
    App::SetupCurrencyMenu(
        Bar(), 4, [](std::int32_t i) { return "C" + std::to_string(i); },
        [](std::int32_t) { return LoadPictures::Picture{}; });
  }
};
