// The end of a session (SIGTERM, SIGHUP): the quit runs with nobody at the screen. A printout is
// stopped before any window closes, the dialogs on windows close as their Cancel closes them,
// every alert is answered at once and written to standard error with its answer, a save that
// fails does not keep the program, and the event loop ends even where a window still refuses.
#include <filesystem>
#include <string>

#include "app/applicationfixture.h"
#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "texts/locmessage.h"
#include "widgets/mprintingfakes.h"

namespace apptest {
namespace {

using SessionEnd = ApplicationTest;

// A dialog on a window, as the rate-table editor's sheets are: its close clears the editor's mark.
struct Sheet : platform::Window {
  explicit Sheet(WVariableInterestEditTable& editor) : platform::Window("PeriodDialog") {
    SetFrame(platform::WindowFrame::Sheet);
    editor.sheetshown = true;
    CloseEvent.Handle([&editor] { editor.sheetshown = false; });
    ShowModalWithin(editor);
  }
};

// The printing system's stops, with the windows still open at each.
struct StopsRecorded : MPrinting::FakePrintingSystem {
  void StopJobs() override { openAtStop.push_back(platform::Desktop::Windows().size()); }
  std::vector<std::size_t> openAtStop;
};

TEST_F(SessionEnd, ClosesTheDialogsAndEveryWindowWithoutWaitingForAnAnswer) {
  App::Application& a = Start();
  StopsRecorded printing;
  a.TableEditor().ShowEditor();
  WVariableInterestEditTable* editor = a.TableEditor().OpenEditor();
  ASSERT_NE(editor, nullptr);
  Sheet sheet(*editor);
  a.EditCurrencies();
  WCurrencies* currencies = app->CurrenciesWindow().OpenWindow();
  ASSERT_NE(currencies, nullptr);
  currencies->SetDirty(true);
  fakes.alerts.shown.clear();
  fakes.alerts.answers = {2};  // what a user would not be there to give: Review Changes

  testing::internal::CaptureStderr();
  a.EndSession();
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(fakes.alerts.shown.empty()) << "an alert waited for an answer";
  ASSERT_FALSE(printing.openAtStop.empty());
  EXPECT_EQ(printing.openAtStop.front(), 4u) << "the printout stops before any window closes";
  EXPECT_TRUE(sheet.IsClosed());
  EXPECT_EQ(a.TableEditor().OpenEditor(), nullptr);
  // The currencies question was answered with the button that keeps the edits, and only told.
  EXPECT_EQ(app->CurrenciesWindow().OpenWindow(), nullptr);
  EXPECT_NE(told.find(LocMessage::CurrenciesUnsaved()), std::string::npos) << told;
  EXPECT_NE(told.find("Corvex: answered \"Save Changes\""), std::string::npos) << told;
  EXPECT_TRUE(Main().IsClosed());
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(&platform::Alerts(), &fakes.alerts) << "the alerts answer the user again afterwards";

  a.EndSession();
  EXPECT_EQ(loopsEnded, 1) << "a second signal ends nothing more";
}

TEST_F(SessionEnd, AFailedSaveIsToldOnStandardErrorAndTheQuitGoesOn) {
  App::Application& a = Start();
  const savefailures::SaveFailure& f = savefailures::kSaveFailures[1];
  plistfiles::SaveFault fault(f.step, f.error);
  fakes.alerts.shown.clear();
  fakes.alerts.answers = {1};  // Go Back, were anyone asked

  testing::internal::CaptureStderr();
  a.EndSession();
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(fakes.alerts.shown.empty());
  EXPECT_NE(told.find("\"" + std::string(MPreferences::kPreferencesFileName) + "\" could not be saved"),
            std::string::npos)
      << told;
  EXPECT_NE(told.find(f.reason), std::string::npos) << told;
  EXPECT_TRUE(Main().IsClosed());
  EXPECT_EQ(loopsEnded, 1);
}

TEST_F(SessionEnd, AWindowThatStillRefusesDoesNotKeepTheProgram) {
  App::Application& a = Start();
  platform::Window stubborn("Stubborn");
  stubborn.CancelClose.Handle([](bool) { return true; });
  stubborn.Show();
  testing::internal::CaptureStderr();
  a.EndSession();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
  stubborn.CancelClose.Handle([](bool) { return false; });
}

}  // namespace
}  // namespace apptest
