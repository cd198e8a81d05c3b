#pragma once
// What the QtTests of the table editor and its dialogs share: the Qt services with a tables
// folder in a temporary directory, alerts answered by a fake, fixed number and date formats,
// the Qt desktop services, every opened window hosted, and the program's menubar with its Qt
// rendering. Table files are written and read byte by byte.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menubar.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "platform/fakes.h"
#include "platform/window.h"
#include "prefs/preferences.h"
#include "qt/qtdesktop.h"
#include "qt/qtmenubar.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"
#include "tables/edittablefiles.h"
#include "tables/edittablemodel.h"
#include "tables/tablefile.h"
#include "tables/tableimage.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/localizedstring.h"
#include "widgets/loadpictures.h"
#include "widgets/systemdates.h"

namespace tablesqt {

using tablestest::Image;
using tablestest::kDefault;
using tablestest::kThree;
using tablestest::Records;

class Environment {
public:
  Environment() {
    saved_ = platform::InstalledServices();
    platform::ServiceSet set = saved_;
    set.alerts = &fakes.alerts;
    set.folders = &fakes.folders;
    set.numberFormat = &fakes.numberFormat;
    set.dateFormat = &fakes.dateFormat;
    set.sound = &fakes.sound;
    platform::InstallServices(set);
    MToday::ConnectDatesToSystem();
    fakes.dateFormat.order = "MDY";
    fakes.dateFormat.leadingZeros = true;
    fakes.dateFormat.fourDigitYear = true;
    MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
    MTables::SetTablesFolderLocationCode(tables, 0);
    MTables::CurrentEditTableName(tables).clear();
    MGlobalsAndConstants::gPercentageRounding = 4;
    texts::SetCurrentLanguage("en");
    std::filesystem::create_directories(Folder());
    WVariableInterestEditTable::SetMenuBar(&menuBar);
    // The lock button's pictures, from the source tree's bundle.
    LoadPictures::ResetForTesting();
    LoadPictures::SetupPictures();
  }
  ~Environment() {
    LoadPictures::ResetForTesting();
    platform::InstallServices(saved_);
    WVariableInterestEditTable::SetMenuBar(nullptr);
    MTables::CurrentEditTableName(tables).clear();
  }

  std::filesystem::path Folder() const { return fakes.folders.root / "Documents" / "Corvex Tables"; }
  void Put(const std::string& name, const Records& records) {
    std::ofstream(Folder() / name, std::ios::binary | std::ios::trunc) << Image(records);
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(Folder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(Folder())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // The widget that shows a control of a window.
  template <class W = QWidget>
  W* WidgetOf(const platform::Window& window, const platform::Control& control) const {
    qtui::WindowHost* host = hosts.HostOf(window);
    if (!host || !host->ViewOf(control)) return nullptr;
    return qobject_cast<W*>(host->ViewOf(control)->Widget());
  }
  // The line edit inside a field's view.
  QLineEdit* EditOf(const platform::Window& window, const platform::Control& control) const {
    QWidget* w = WidgetOf(window, control);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
    return w ? w->findChild<QLineEdit*>() : nullptr;
  }
  // Runs a command of the File or Edit menu as the user chooses it.
  void ChooseMenu(const std::string& menu, const std::string& item) {
    renderer.Refresh();
    QMenu* m = renderer.MenuOf(menu);
    QVERIFY(m);
    for (QAction* a : m->actions())
      if (a->objectName() == qtui::ToQ(item)) {
        QVERIFY2(a->isEnabled(), item.c_str());
        a->trigger();
        return;
      }
    QFAIL(("no item " + item).c_str());
  }

  qtui::QtServices qt;
  platform::FakeServices fakes{platform::FakeServices::DoNotInstall};
  qtui::QtDesktopServices desktop;
  qtui::WindowHosts hosts;
  MTables::RateTableFolder tables;
  // The application's preferences, handed to the editors the tests make.
  Preferences prefs;
  Menu menuBar;
  platform::MenuResponder application;
  platform::CommandRouter router{menuBar, application};
  qtui::MenuBarRenderer renderer{router};

private:
  platform::ServiceSet saved_;
};

}  // namespace tablesqt
