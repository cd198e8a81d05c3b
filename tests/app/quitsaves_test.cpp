// A quit whose saves fail: the alert names the file's folder and the system's reason and the
// quit waits for the answer; going back leaves every window open, quitting anyway goes on and
// asks no more.
#include <cerrno>
#include <filesystem>
#include <string>

#include "app/applicationfixture.h"
#include "plist/safefile.h"

namespace apptest {
namespace {

using QuitSaves = ApplicationTest;

struct Failure {
  plistfiles::SaveFault::Step step;
  int error;
  const char* reason;
};
const Failure kFailures[] = {
    {plistfiles::SaveFault::Step::Create, EACCES, "permission denied"},
    {plistfiles::SaveFault::Step::Write, ENOSPC, "no space left on the disk"},
};

void ExpectAsked(const platform::AlertRequest& alert, const std::string& file, const std::filesystem::path& folder,
                 const char* reason) {
  EXPECT_NE(alert.message.find("\"" + file + "\""), std::string::npos) << alert.message;
  EXPECT_NE(alert.message.find("\"" + folder.string() + "\""), std::string::npos) << alert.message;
  EXPECT_NE(alert.explanation.find(std::string("Reason: ") + reason + "."), std::string::npos) << alert.explanation;
  EXPECT_EQ(alert.actionCaption, "Go Back");
  EXPECT_EQ(alert.alternateCaption, "Quit Anyway");
}

class QuitSavesFailing : public ApplicationTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(QuitSavesFailing, AFailedPreferencesSaveWaitsForTheAnswer) {
  const Failure& f = GetParam();
  App::Application& a = Start();
  platform::Window other("Other");
  other.Show();
  fakes.alerts.shown.clear();
  plistfiles::SaveFault fault(f.step, f.error);

  fakes.alerts.answers = {1};  // Go Back
  EXPECT_FALSE(a.FileQuit());
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  ExpectAsked(fakes.alerts.shown[0], MPreferences::kPreferencesFileName, MPreferences::DataFolder(), f.reason);
  EXPECT_FALSE(a.TryingToQuit());
  EXPECT_FALSE(other.IsClosed());
  EXPECT_FALSE(Main().IsClosed());
  EXPECT_EQ(loopsEnded, 0);

  fakes.alerts.answers = {3};  // Quit Anyway
  EXPECT_FALSE(a.FileQuit());
  EXPECT_EQ(fakes.alerts.shown.size(), 2u) << "asked once in this quit";
  EXPECT_TRUE(other.IsClosed());
  EXPECT_TRUE(Main().IsClosed());
  EXPECT_EQ(loopsEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(FolderRefusingAndDiskFull, QuitSavesFailing, ::testing::ValuesIn(kFailures));

TEST_F(QuitSaves, SavesThatSucceedAskNothing) {
  App::Application& a = Start();
  fakes.alerts.shown.clear();
  EXPECT_FALSE(a.FileQuit());
  EXPECT_TRUE(fakes.alerts.shown.empty());
  EXPECT_EQ(loopsEnded, 1);
}

}  // namespace
}  // namespace apptest
