// The end of a session (SIGTERM, SIGHUP): the quit runs with nobody at the screen. A printout is
// stopped before any window closes, the dialogs on windows close as their Cancel closes them,
// every alert is answered at once and written to standard error with its answer, a save that
// fails does not keep the program, the currency edits are saved whatever the currencies window
// went through, and the event loop ends even where a window still refuses.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

TEST_F(SessionEnd, TheCurrencyEditsKeptForReviewAreSaved) {
  App::Application& a = Start();
  WCurrencies& currencies = CurrencyEdited(a);
  fakes.alerts.answers = {2};  // Review Changes
  EXPECT_FALSE(currencies.Close());
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);

  testing::internal::CaptureStderr();
  a.EndSession();
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_EQ(fakes.alerts.shown.size(), 1u) << "an alert waited for an answer";
  EXPECT_EQ(AED(a, a.Currencies().symbol), "QQ");
  EXPECT_EQ(a.CurrenciesWindow().OpenWindow(), nullptr);
  EXPECT_NE(told.find("Corvex: " + LocMessage::CurrenciesUnsaved() + "\n"), std::string::npos) << told;
  EXPECT_NE(told.find("Corvex: answered \"Save Changes\""), std::string::npos) << told;
  EXPECT_EQ(loopsEnded, 1);
}

// The log of a session that ends speaks the interface language throughout: the alert, and the
// answer given to it with the button's caption in the language's quotation marks.
TEST_F(SessionEnd, TheAnswerIsWrittenInTheInterfaceLanguage) {
  const std::pair<const char*, const char*> answered[] = {{"it", "risposto \u201C"},
                                                          {"fr", "r\u00E9ponse : \u00AB "},
                                                          {"nl", "beantwoord met \u201C"},
                                                          {"de", "beantwortet mit \u201E"}};
  for (const auto& [lang, words] : answered) {
    texts::SetCurrentLanguage(lang);
    App::Application& a = Start();
    CurrencyEdited(a);
    testing::internal::CaptureStderr();
    a.EndSession();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Corvex: " + LocMessage::CurrenciesUnsaved() + "\n"), std::string::npos) << told;
    EXPECT_NE(told.find("Corvex: " + std::string(words) + LocMessage::CurrenciesUnsavedSave()), std::string::npos)
        << told;
    EXPECT_EQ(told.find("answered"), std::string::npos) << told;
    CloseEveryWindow();
    app.reset();
    prefstest::StartAgain();
  }
  texts::SetCurrentLanguage("en");
}

// After Review Changes the Quit command asks the question again, instead of ending the quit
// without a word.
TEST_F(SessionEnd, TheQuitCommandAfterReviewAsksAgain) {
  App::Application& a = Start();
  WCurrencies& currencies = CurrencyEdited(a);
  fakes.alerts.answers = {2, 2};  // Review Changes, twice
  EXPECT_FALSE(currencies.Close());
  a.Router().Choose("FileQuit");
  ASSERT_EQ(fakes.alerts.shown.size(), 2u);
  EXPECT_EQ(fakes.alerts.shown[1].message, LocMessage::CurrenciesUnsaved());
  EXPECT_EQ(loopsEnded, 0);
  fakes.alerts.answers = {1};  // Save Changes
  a.Router().Choose("FileQuit");
  EXPECT_EQ(fakes.alerts.shown.size(), 3u);
  EXPECT_EQ(AED(a, a.Currencies().symbol), "QQ");
  EXPECT_EQ(loopsEnded, 1);
}

// A window in front that refuses keeps the quit from reaching the currencies window: its edits
// are saved all the same.
TEST_F(SessionEnd, TheCurrencyEditsAreSavedWhenAWindowInFrontRefuses) {
  App::Application& a = Start();
  CurrencyEdited(a);
  platform::Window stubborn("Stubborn");
  stubborn.CancelClose.Handle([](bool) { return true; });
  stubborn.Show();
  ASSERT_EQ(platform::Desktop::Front(), &stubborn);
  testing::internal::CaptureStderr();
  a.EndSession();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(AED(a, a.Currencies().symbol), "QQ");
  EXPECT_EQ(loopsEnded, 1);
  stubborn.CancelClose.Handle([](bool) { return false; });
}

// A currency edit on a disk that takes nothing: the currencies window's question is answered Save
// Changes and the quit's one question about its failed saves Quit Anyway, each written once; the
// window's own write says nothing besides. Where a window in front still refuses, the quit never
// reaches the currencies window: its edits are saved without the question, and the failed save is
// told once all the same.
class SessionEndOnAFullDisk : public ApplicationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SessionEndOnAFullDisk, TellsTheQuestionAndTheFailedSaveOnceEach) {
  App::Application& a = Start();
  CurrencyEdited(a);
  platform::Window stubborn("Stubborn");
  stubborn.CancelClose.Handle([](bool) { return true; });
  if (GetParam()) stubborn.Show();
  const plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC);
  fakes.alerts.shown.clear();

  testing::internal::CaptureStderr();
  a.EndSession();
  const std::string told = testing::internal::GetCapturedStderr();

  const auto times = [&told](const std::string& part) {
    int n = 0;
    for (auto at = told.find(part); at != std::string::npos; at = told.find(part, at + 1)) ++n;
    return n;
  };
  EXPECT_TRUE(fakes.alerts.shown.empty());
  const int asked = GetParam() ? 0 : 1;
  EXPECT_EQ(times("Corvex: " + LocMessage::CurrenciesUnsaved() + "\n"), asked) << told;
  EXPECT_EQ(times("Corvex: answered \"Save Changes\""), asked) << told;
  EXPECT_EQ(times("\"" + std::string(MPreferences::kPreferencesFileName) + "\" could not be saved"), 1) << told;
  EXPECT_EQ(times("Corvex: answered \"Quit Anyway\""), 1) << told;
  EXPECT_EQ(times("Corvex: answered"), asked + 1) << told;
  EXPECT_EQ(AED(a, a.Currencies().symbol), "QQ");
  EXPECT_EQ(loopsEnded, 1);
  stubborn.CancelClose.Handle([](bool) { return false; });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAWindowThatRefuses, SessionEndOnAFullDisk, ::testing::Bool());

// The quit's failed save answered Quit Anyway on screen as the signal came: the quit goes on and
// ends the program, and the signal's own quit neither saves nor tells anything again.
TEST_F(SessionEnd, ASignalAfterAQuitThatWentThroughDoesNothingMore) {
  App::Application& a = Start();
  const savefailures::SaveFailure& f = savefailures::kSaveFailures[1];
  plistfiles::SaveFault fault(f.step, f.error, MPreferences::kPreferencesFileName);
  fakes.alerts.answers = {3};  // Quit Anyway
  a.Router().Choose("FileQuit");
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(loopsEnded, 1);

  testing::internal::CaptureStderr();
  a.EndSession();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fakes.alerts.shown.size(), 1u);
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
