// Every question the program can ask, asked where the program asks it and answered as a session
// that ends answers it, with nobody at the screen (a logout, `kill`): with the button that keeps
// what the user has and carries out nothing the user has not confirmed. A question whether to
// save changes saves them; a confirmation of a deletion or a replacement is declined; the quit's
// failed save is quit anyway. The question and the answer go to standard error. (Qt's own
// dialogs ask one more, whether to replace a file: the renderer answers it No, and the signal
// test has its rows.) A question that names no answer fails whatever test shows it
// (tests/support/declaredanswers.cpp).
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/applicationfixture.h"
#include "currencies/weditcurrency.h"
#include "plist/safefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinteresteditfilename.h"
#include "widgets/malerts.h"

namespace apptest {
namespace {

// While it lives, the alerts are recorded by the fakes and answered as a session that ends
// answers them.
class AnsweredUnattended : public platform::AlertPresenter {
public:
  explicit AnsweredUnattended(platform::FakeAlertPresenter& record) : record_(record) {
    platform::ServiceSet set = before_;
    set.alerts = this;
    platform::InstallServices(set);
  }
  ~AnsweredUnattended() override { platform::InstallServices(before_); }
  AnsweredUnattended(const AnsweredUnattended&) = delete;
  AnsweredUnattended& operator=(const AnsweredUnattended&) = delete;

  int Show(const platform::AlertRequest& request) override {
    record_.Show(request);
    return App::Application::AnswerUnattended(request);
  }

private:
  platform::FakeAlertPresenter& record_;
  platform::ServiceSet before_ = platform::InstalledServices();
};

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "(missing)";
}

class UnattendedAnswers;

// What a row holds between asking and checking.
struct QuestionHeld {
  std::string before;
  int answer = 0;
};

struct QuestionRow {
  const char* name;
  // Asks the question where the program asks it.
  void (*ask)(UnattendedAnswers&, QuestionHeld&);
  // The button the answer must be, and the one it must never be: the one that confirms what the
  // question asks about (a deletion, a replacement, a discard), or, for the quit's failed save,
  // that keeps a session that ends waiting.
  const char* answer;
  const char* never;
  // Checks that what the question was about is as the user left it.
  void (*kept)(UnattendedAnswers&, const QuestionHeld&);
};

void PrintTo(const QuestionRow& row, std::ostream* out) { *out << row.name; }

class UnattendedAnswers : public ApplicationTest, public testing::WithParamInterface<QuestionRow> {
public:
  using ApplicationTest::app;
  using ApplicationTest::loopsEnded;
  using ApplicationTest::Main;
  std::filesystem::path TableFile(const std::string& name) { return *MTables::TableFilePath(app->RateTables(), name); }
  std::filesystem::path CurrentTableFile() { return TableFile(MTables::CurrentEditTableName(app->RateTables())); }
  // The table editor, open on the tables folder (made with its default table at start).
  WVariableInterestEditTable& Editor() {
    app->TableEditor().ShowEditor();
    WVariableInterestEditTable* editor = app->TableEditor().OpenEditor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
};

const QuestionRow kRows[] = {
    {"PeriodDeletion",
     [](UnattendedAnswers& t, QuestionHeld& held) {
       WVariableInterestEditTable& editor = t.Editor();
       held.before = FileBytes(t.CurrentTableFile());
       editor.EditTableList.SetListIndex(0);
       ASSERT_TRUE(editor.DeletePeriodButton.Enabled());
       editor.DeletePeriodButton.Push();
     },
     "Cancel", "OK",
     [](UnattendedAnswers& t, const QuestionHeld& held) { EXPECT_EQ(FileBytes(t.CurrentTableFile()), held.before); }},
    {"TableDeletion",
     [](UnattendedAnswers& t, QuestionHeld& held) {
       WVariableInterestEditTable& editor = t.Editor();
       std::filesystem::copy_file(t.CurrentTableFile(), t.TableFile("Mine"));
       held.before = FileBytes(t.TableFile("Mine"));
       editor.CreateEditTableMenu();
       t.app->Router().Choose("FileDeleteTable");
       WVariableInterestEditFilename* dialog = editor.TableNameDialog();
       ASSERT_NE(dialog, nullptr);
       const auto& names = t.app->RateTables().editTables;
       const auto mine = std::find(names.begin(), names.end(), "Mine");
       ASSERT_NE(mine, names.end());
       dialog->FilenameList.SetListIndex(static_cast<int>(mine - names.begin()) - 1);
       dialog->OKButton.Push();
     },
     "Cancel", "OK",
     [](UnattendedAnswers& t, const QuestionHeld& held) { EXPECT_EQ(FileBytes(t.TableFile("Mine")), held.before); }},
    {"PrintOnANarrowPage", [](UnattendedAnswers&, QuestionHeld& held) { held.answer = MAlerts::AskPrintAlert(1, ""); },
     "Cancel", "OK", [](UnattendedAnswers&, const QuestionHeld& held) { EXPECT_NE(held.answer, 1) << "it printed"; }},
    {"InvalidRate",
     [](UnattendedAnswers& t, QuestionHeld& held) { held.answer = WEditCurrency::AskCurrenciesAlert(2, 0, t.Main()); },
     "Review", "Use Default",
     [](UnattendedAnswers&, const QuestionHeld& held) { EXPECT_NE(held.answer, 1) << "the rate became 1"; }},
    {"UnsavedCurrencyChanges", [](UnattendedAnswers& t, QuestionHeld&) { CurrencyEdited(*t.app).Close(); },
     "Save Changes", "Discard Changes",
     [](UnattendedAnswers& t, const QuestionHeld&) {
       EXPECT_EQ(AED(*t.app, t.app->Currencies().symbol), "QQ");
       EXPECT_EQ(t.app->CurrenciesWindow().OpenWindow(), nullptr);
     }},
    {"QuitWhoseSaveFailed",
     [](UnattendedAnswers& t, QuestionHeld&) {
       plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC, MPreferences::kPreferencesFileName);
       t.app->Router().Choose("FileQuit");
     },
     "Quit Anyway", "Go Back",
     [](UnattendedAnswers& t, const QuestionHeld&) { EXPECT_EQ(t.loopsEnded, 1) << "the quit did not go on"; }},
};

TEST_P(UnattendedAnswers, KeepsWhatTheUserHasAndConfirmsNothing) {
  const QuestionRow& row = GetParam();
  Start();
  fakes.alerts.shown.clear();
  QuestionHeld held;
  testing::internal::CaptureStderr();
  {
    AnsweredUnattended unattended(fakes.alerts);
    row.ask(*this, held);
  }
  const std::string told = testing::internal::GetCapturedStderr();

  ASSERT_EQ(fakes.alerts.shown.size(), 1u) << told;
  const platform::AlertRequest& question = fakes.alerts.shown[0];
  EXPECT_TRUE(platform::IsQuestion(question));
  const std::string answered = platform::ButtonCaption(question, platform::UnattendedAnswer(question));
  EXPECT_EQ(answered, row.answer) << "[" << question.actionCaption << "] [" << question.cancelCaption << "] ["
                                  << question.alternateCaption << "]";
  EXPECT_NE(answered, row.never);
  EXPECT_NE(told.find("Corvex: " + question.message + "\n"), std::string::npos) << told;
  EXPECT_NE(told.find("Corvex: answered \"" + std::string(row.answer) + "\"\n"), std::string::npos) << told;
  row.kept(*this, held);
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, UnattendedAnswers, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<QuestionRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apptest
