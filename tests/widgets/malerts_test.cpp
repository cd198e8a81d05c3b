// Alerts by code: the icon, message line, explanation and buttons of each area's codes, what a
// code without a row does, and the answers of the two question functions.
#include <gtest/gtest.h>

#include <functional>

#include "finance/calcsfinancial.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"
#include "widgets/malerts.h"

using platform::AlertRequest;
using Icon = AlertRequest::Icon;

namespace {
struct Shown {
  Icon icon;
  std::string message, explanation;
};

std::string IconName(Icon i) { return i == Icon::Stop ? "stop" : i == Icon::Caution ? "caution" : "note"; }

struct Alerts : ::testing::Test {
  platform::FakeServices fakes;
  void TearDown() override {
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
};
}  // namespace

TEST_F(Alerts, EachCodeShowsItsMessage) {
  struct Case {
    const char* call;
    std::function<void()> show;
    Icon icon;
    std::string message, explanation;
  } cases[] = {
      {"table 1", [] { MAlerts::ShowTableAlert(1); }, Icon::Stop, "Error",
       "The tables folder could not be read or created."},
      {"table 2 without text", [] { MAlerts::ShowTableAlert(2); }, Icon::Stop, "Error", ""},
      {"table 19 empty text", [] { MAlerts::ShowTableAlert(19, ""); }, Icon::Stop, "Error",
       "This is no valid table name: ''. The table was not saved!"},
      {"table 9", [] { MAlerts::ShowTableAlert(9, "Rates 2008"); }, Icon::Stop, "Error",
       "The table could not be found in the tables folder: 'Rates 2008'."},
      {"table 21", [] { MAlerts::ShowTableAlert(21, "A file named 'x' exists."); }, Icon::Stop, "Error",
       "A file named 'x' exists."},
      // A name with a right-to-left override reads as stored, not as "exe.png".
      {"table 9, a name with a direction control", [] { MAlerts::ShowTableAlert(9, "\u202Egnp.exe"); }, Icon::Stop,
       "Error", "The table could not be found in the tables folder: '[U+202E]gnp.exe'."},
      {"table 21, a message naming such a file", [] { MAlerts::ShowTableAlert(21, "A file named '\u2067x\u2069'."); },
       Icon::Stop, "Error", "A file named '[U+2067]x[U+2069]'."},
      {"table 22", [] { MAlerts::ShowTableAlert(22); }, Icon::Stop, "Error",
       "Corvex could not find a valid table. A new default Variable Interest Table has been created."},
      {"table 4 with text (other form)", [] { MAlerts::ShowTableAlert(4, "x"); }, Icon::Stop, "Error", ""},
      {"table 99", [] { MAlerts::ShowTableAlert(99); }, Icon::Stop, "Error", ""},
      {"fincalcs 1", [] { MAlerts::ShowFinCalcsAlert(1, -5); }, Icon::Stop, "Error",
       "Invalid compounding type! Value: -5"},
      {"currencies 1", [] { MAlerts::ShowCurrenciesAlert(1, 113, "https://rates.example/daily.xml"); }, Icon::Caution,
       "A connection error occurred",
       "The euro reference rates could not be downloaded from https://rates.example/daily.xml.\r"
       "Reason: there is no network connection."},
      {"currencies 3", [] { MAlerts::ShowCurrenciesAlert(3, 0); }, Icon::Caution, "Error",
       "The Network preferences could not be opened."},
      {"help 1", [] { MAlerts::ShowHelpAlert(1); }, Icon::Caution, "Caution", "Help was not successfully registered."},
      {"help 2", [] { MAlerts::ShowHelpAlert(2, -50); }, Icon::Caution, "Caution",
       "Help was not successfully registered.\r(OS error -50)."},
      {"help 3", [] { MAlerts::ShowHelpAlert(3); }, Icon::Stop, "Error", "The Corvex Help could not be opened."},
      {"main 2", [] { MAlerts::ShowMainAlert(2, 58); }, Icon::Stop, "Error", "Unknown calculation! Number: 58"},
      {"main 99", [] { MAlerts::ShowMainAlert(99, 7); }, Icon::Stop, "Error",
       "Exception triggered in calculation #: 7\r\rIf the program crashes after this, it doesn't handle the "
       "exception properly. Please report to the author."},
      {"prefs 1", [] { MAlerts::ShowPrefsAlert(1, "STR#", 128); }, Icon::Stop, "Error",
       "Error reading preferences. Type :STR# ID: 128"},
      {"life 2", [] { MAlerts::ShowLifeTableAlert(2); }, Icon::Caution, "Caution",
       "The previously active life table is no longer available. \rPlease select an alternative life table."},
      {"life 3", [] { MAlerts::ShowLifeTableAlert(3); }, Icon::Stop, "Error",
       "Corvex could not locate any valid life table files.\rThe Life Tables window will now close."},
  };
  for (const auto& c : cases) {
    fakes.alerts.shown.clear();
    c.show();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << c.call;
    const AlertRequest& a = fakes.alerts.shown[0];
    EXPECT_EQ(IconName(a.icon), IconName(c.icon)) << c.call;
    EXPECT_EQ(a.message, c.message) << c.call;
    EXPECT_EQ(a.explanation, c.explanation) << c.call;
    EXPECT_EQ(a.actionCaption, "OK") << c.call;
    EXPECT_EQ(a.cancelCaption, "") << c.call;
    EXPECT_EQ(a.alternateCaption, "") << c.call;
  }
}

// Once installed, each factor function handed a compounding type it does not compute shows one
// stop alert naming the type, in the interface language, and still gives -1.
TEST_F(Alerts, FactorFunctionsShowTheInvalidCompoundingAlertOncePerCall) {
  MAlerts::ShowFinCalcsAlertsOnInvalidTypes();
  struct Case {
    const char* call;
    std::function<double()> run;
    std::string language, message, explanation;
  } cases[] = {
      {"iper type 4", [] { return MCalcsFinancial::iper(0.12, 12, 1, 4); }, "en", "Error",
       "Invalid compounding type! Value: 4"},
      {"F/A type 1", [] { return MCalcsFinancial::factorUniformSeriesFutureValue(0.1, 3, 1); }, "en", "Error",
       "Invalid compounding type! Value: 1"},
      {"A/P type -1", [] { return MCalcsFinancial::factorUniformSeriesAmortization(0.1, 3, -1); }, "de", "Fehler",
       "Ungültige Verzinsungsart! Wert: -1"},
  };
  texts::SetTranslations("de", {{"LocMessage.Error", "Fehler"},
                                {"LocMessage.InvalidCompoundingType", "Ungültige Verzinsungsart! Wert: "}});
  for (const auto& c : cases) {
    fakes.alerts.shown.clear();
    texts::SetCurrentLanguage(c.language);
    EXPECT_EQ(c.run(), -1) << c.call;
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << c.call;
    const AlertRequest& a = fakes.alerts.shown[0];
    EXPECT_EQ(IconName(a.icon), "stop") << c.call;
    EXPECT_EQ(a.message, c.message) << c.call;
    EXPECT_EQ(a.explanation, c.explanation) << c.call;
    EXPECT_EQ(a.actionCaption, "OK") << c.call;
    EXPECT_TRUE(a.cancelCaption.empty() && a.alternateCaption.empty()) << c.call;
  }
  fakes.alerts.shown.clear();
  texts::SetCurrentLanguage("en");
  EXPECT_NEAR(MCalcsFinancial::factorUniformSeriesFutureValue(0.1, 3, 2), 3.31, 1e-12);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(Alerts, CodesWithoutARowShowNothingOutsideTheRateTables) {
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"fincalcs 2", [] { MAlerts::ShowFinCalcsAlert(2, 1); }},
      {"currencies 2", [] { MAlerts::ShowCurrenciesAlert(2, 102); }},
      {"help 2 without number", [] { MAlerts::ShowHelpAlert(2); }},
      {"help 1 with number", [] { MAlerts::ShowHelpAlert(1, 5); }},
      {"main 1 with value", [] { MAlerts::ShowMainAlert(1, 5); }},
      {"main 3", [] { MAlerts::ShowMainAlert(3); }},
      {"prefs 2", [] { MAlerts::ShowPrefsAlert(2, "x", 1); }},
      {"life 4", [] { MAlerts::ShowLifeTableAlert(4); }},
  };
  for (const auto& [name, call] : calls) {
    call();
    EXPECT_TRUE(fakes.alerts.shown.empty()) << name << " showed " << fakes.alerts.shown.back().explanation;
    fakes.alerts.shown.clear();
  }
  EXPECT_EQ(MAlerts::AskPrintAlert(2, "x"), 0);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(Alerts, QuestionsReportTheButtonPressed) {
  struct Case {
    int code;
    std::string text;
    int answer, result;
    std::string explanation;
  } tableCases[] = {
      {1, "", 1, 1, "Are you sure you want to delete this period?"},
      {1, "", 2, 2, "Are you sure you want to delete this period?"},
      {2, "Delete table 'A'?", 2, 2, "Delete table 'A'?"},
      {2, "Delete table '\u202Egnp.exe'?", 1, 1, "Delete table '[U+202E]gnp.exe'?"},
      {7, "ignored", 1, 1, ""},  // no row: shown anyway, with an empty explanation
      {7, "", 2, 2, ""},
      {1, "", 5, 0, "Are you sure you want to delete this period?"},  // no such button
  };
  for (const auto& c : tableCases) {
    fakes.alerts.shown.clear();
    fakes.alerts.answers = {c.answer};
    EXPECT_EQ(MAlerts::AskTableAlert(c.code, c.text), c.result) << "code " << c.code << " answer " << c.answer;
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    EXPECT_EQ(fakes.alerts.shown[0].explanation, c.explanation);
    EXPECT_EQ(fakes.alerts.shown[0].message, "Caution");
    EXPECT_EQ(fakes.alerts.shown[0].cancelCaption, "Cancel");
    EXPECT_EQ(fakes.alerts.shown[0].actionCaption, "OK");
  }
  for (int answer : {1, 2, 3}) {
    fakes.alerts.shown.clear();
    fakes.alerts.answers = {answer};
    EXPECT_EQ(MAlerts::AskPrintAlert(1, ""), answer);
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    EXPECT_EQ(fakes.alerts.shown[0].explanation, "The text will not fit on the page!\rDo you want to print anyway?");
  }
}

TEST_F(Alerts, OkStaysOkInEveryLanguageWhileCancelFollowsIt) {
  texts::SetTranslations("de", {{"LocApp.Cancel", "Abbrechen"}, {"LocMessage.Caution", "Achtung"}});
  texts::SetCurrentLanguage("de");
  MAlerts::AskTableAlert(1, "");
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].actionCaption, "OK");
  EXPECT_EQ(fakes.alerts.shown[0].cancelCaption, "Abbrechen");
  EXPECT_EQ(fakes.alerts.shown[0].message, "Achtung");
}
