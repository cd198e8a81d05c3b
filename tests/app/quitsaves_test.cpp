// A quit whose saves fail: the alert names the file's folder and the system's reason and the
// quit waits for the answer, asked once every other window agreed to close; going back leaves
// the main window open and the program running, quitting anyway goes on and asks no more.
#include <cerrno>
#include <filesystem>
#include <string>

#include "app/applicationfixture.h"
#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "texts/locsavedstate.h"

namespace apptest {
namespace {

using QuitSaves = ApplicationTest;

using savefailures::SaveFailure;

class QuitSavesFailing : public ApplicationTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(QuitSavesFailing, AFailedPreferencesSaveWaitsForTheAnswer) {
  const SaveFailure& f = GetParam();
  App::Application& a = Start();
  platform::Window other("Other");
  other.Show();
  fakes.alerts.shown.clear();
  plistfiles::SaveFault fault(f.step, f.error);

  fakes.alerts.answers = {1};  // Go Back
  EXPECT_FALSE(a.FileQuit());
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  ExpectAskedToQuitAnyway(fakes.alerts.shown[0], {MPreferences::kPreferencesFileName}, MPreferences::DataFolder(),
                          f.reason);
  EXPECT_FALSE(a.TryingToQuit());
  EXPECT_TRUE(other.IsClosed()) << "asked before every other window agreed to close";
  EXPECT_FALSE(Main().IsClosed());
  EXPECT_EQ(loopsEnded, 0);

  fakes.alerts.answers = {3};  // Quit Anyway
  EXPECT_FALSE(a.FileQuit());
  EXPECT_EQ(fakes.alerts.shown.size(), 2u) << "asked once in this quit";
  EXPECT_TRUE(Main().IsClosed());
  EXPECT_EQ(loopsEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(FolderRefusingAndDiskFull, QuitSavesFailing, ::testing::ValuesIn(savefailures::kSaveFailures));

// A damaged preferences file in a folder whose items cannot be renamed: told at start as left
// under its own name, and the quit asks rather than write over it; quitting anyway leaves it as
// it was.
TEST_F(QuitSaves, ADamagedPreferencesFileThatCannotBeSetAsideIsNotWrittenOver) {
  const std::string damaged = prefstest::PlistText("\t<key>General</key>\n\t<dict>\n").substr(0, 70);
  prefstest::WriteFile(PrefsFile(), damaged);
  plistfiles::SaveFault fault(plistfiles::SaveFault::Step::SetAside, EACCES);
  App::Application& a = Start();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, LocSavedState::PreferencesLeftInPlace("permission denied"));
  fakes.alerts.shown.clear();

  fakes.alerts.answers = {3};  // Quit Anyway
  EXPECT_FALSE(a.FileQuit());
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  ExpectAskedToQuitAnyway(fakes.alerts.shown[0], {MPreferences::kPreferencesFileName}, MPreferences::DataFolder(),
                          "permission denied");
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(prefstest::ReadFile(PrefsFile()), damaged);
  EXPECT_FALSE(std::filesystem::exists(MPreferences::DataFolder() / "CorvexPreferences.plist.unreadable"));
}

TEST_F(QuitSaves, SavesThatSucceedAskNothing) {
  App::Application& a = Start();
  fakes.alerts.shown.clear();
  EXPECT_FALSE(a.FileQuit());
  EXPECT_TRUE(fakes.alerts.shown.empty());
  EXPECT_EQ(loopsEnded, 1);
}

}  // namespace
}  // namespace apptest
