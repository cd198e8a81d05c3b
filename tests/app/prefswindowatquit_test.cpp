// A quit while the preferences window shows changes nobody saved: whichever way the quit is asked
// for, the window is cancelled as its Cancel cancels it before the preferences are written, so
// the live values and the file keep the values the window opened with.
#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "app/applicationfixture.h"

namespace apptest {
namespace {

struct QuitRoad {
  const char* name;
  std::function<void(App::Application&)> quit;
  // The quit goes through and ends the event loop.
  bool ends;
};

void PrintTo(const QuitRoad& road, std::ostream* out) { *out << road.name; }

class PrefsWindowAtQuit : public ApplicationTest, public ::testing::WithParamInterface<QuitRoad> {};

// The preferences the file holds.
Preferences Written() {
  MCurrencies::CurrencyTable currencies;
  MPreferences::PreferencesStore read{currencies};
  read.ReadPreferences();
  return read.values;
}

TEST_P(PrefsWindowAtQuit, TheChangesNobodySavedAreNeitherKeptNorWritten) {
  const QuitRoad& road = GetParam();
  App::Application& a = Start();
  std::filesystem::create_directories(fakes.folders.ApplicationFolder());
  const bool copyValues = a.Prefs().copyValuesOnSwitch;
  const std::int32_t tablesLocation = a.Prefs().tablesLocation;
  a.Router().Choose("EditPreferences");
  WPrefs* w = WPrefs::Current();
  ASSERT_NE(w, nullptr);
  w->CheckCopyValues.SetValue(!copyValues);
  w->PopupCorvexTablesFolder.SetListIndex(2);
  ASSERT_NE(a.Prefs().copyValuesOnSwitch, copyValues);
  ASSERT_NE(a.Prefs().tablesLocation, tablesLocation);
  fakes.alerts.shown.clear();

  testing::internal::CaptureStderr();
  road.quit(a);
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_EQ(a.Prefs().copyValuesOnSwitch, copyValues) << road.name;
  EXPECT_EQ(a.Prefs().tablesLocation, tablesLocation) << road.name;
  const Preferences written = Written();
  EXPECT_EQ(written.copyValuesOnSwitch, copyValues) << road.name;
  EXPECT_EQ(written.tablesLocation, tablesLocation) << road.name;
  EXPECT_TRUE(WPrefs::Current() == nullptr || !WPrefs::Current()->Visible()) << road.name;
  EXPECT_EQ(loopsEnded, road.ends ? 1 : 0) << road.name;
  EXPECT_TRUE(fakes.alerts.shown.empty()) << road.name << ": " << fakes.alerts.shown.at(0).message;
  EXPECT_EQ(told, "") << road.name;
}

// A window in front of the preferences window that refuses to close keeps the program running
// after the quit's first save of the preferences.
void QuitRefusedByAWindowInFront(App::Application& a) {
  platform::Window stubborn("Stubborn");
  stubborn.CancelClose.Handle([](bool) { return true; });
  stubborn.Show();
  a.FileQuit();
  stubborn.CancelClose.Handle([](bool) { return false; });
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoad, PrefsWindowAtQuit,
    ::testing::Values(QuitRoad{"the Quit command", [](App::Application& a) { a.Router().Choose("FileQuit"); }, true},
                      QuitRoad{"the main window's close box",
                               [](App::Application& a) { a.MainWindow()->Window().Close(); }, true},
                      QuitRoad{"the end of the session", [](App::Application& a) { a.EndSession(); }, true},
                      QuitRoad{"a quit a window refuses", QuitRefusedByAWindowInFront, false}),
    [](const ::testing::TestParamInfo<QuitRoad>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace apptest
