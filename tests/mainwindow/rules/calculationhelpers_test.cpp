// The too-big check.
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/rules/calculationhelpers.h"
#include "mainwindow/rules/rulessteps.h"
#include "texts/localizedstring.h"

namespace {

// Writes texts into the result buttons, runs CheckTooBig and reads them back: a result holding the
// too-big message is cut down to the message, and other results stay whole.
struct CalculationHelpers : ::testing::Test, MainWindowFixture {
  WMain& OpenRules() {
    return Open([](WMainSteps& s) { BindRulesSteps(s); });
  }
};

}  // namespace

TEST_F(CalculationHelpers, TooBigShowsAloneAndOtherResultsStay) {
  WMain& w = OpenRules();
  struct Case {
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"Too big! $", "Too big!"},
      {"Too big! % ", "Too big!"},
      {"> Too big! €", "Too big!"},
      {"1,234.50 $", "1,234.50 $"},
  };
  // One button per case, so a single call has to treat each button on its own.
  for (int k = 0; k < 4; ++k) w.BevelButtonResult(k).SetResult(cases[k].before);
  w.CheckTooBig();
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(w.BevelButtonResult(k).Result(), cases[k].after)
        << "button " << k << " held \"" << cases[k].before << "\"";
}

TEST_F(CalculationHelpers, TooBigIsLookedUpInTheCurrentLanguage) {
  WMain& w = OpenRules();
  texts::SetTranslations("de", {{"LocMessage.TooBig", "Zu gross!"}});
  texts::SetCurrentLanguage("de");
  w.BevelButtonResult(0).SetResult("Zu gross! $");
  // The English message is an ordinary text while German is current, so it keeps its sign.
  w.BevelButtonResult(1).SetResult("Too big! $");
  w.CheckTooBig();
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "Zu gross!");
  EXPECT_EQ(w.BevelButtonResult(1).Result(), "Too big! $");
  // The language is set through free functions and would carry over into later tests. EXPECT does
  // not return early, so this reset runs even after a failed check.
  texts::SetCurrentLanguage("en");
  texts::ClearTranslations();
}
