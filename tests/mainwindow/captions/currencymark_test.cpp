// The Currency menu's mark: the calculations whose captions name amounts mark the current
// currency again; the others leave the menu's marks as they were.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "mainwindow/behaviour/menutestsupport.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionssteps.h"
#include "mainwindow/notation/notationsteps.h"

namespace {

// Checks which calculations set the Currency menu's mark again. Before each id the mark is put on
// a row that is not the current currency's, then the caption step runs and the checked rows are
// collected. Collecting them all, not just the first, also catches a second mark left standing.
struct CurrencyMark : ::testing::Test, MainWindowMenusFixture {
  std::vector<int> CheckedCurrencyRows() {
    std::vector<int> rows;
    Bar().ForEach([&](platform::MenuItem& item) {
      if (item.Name() == CurrencyItem::kName && item.Checked()) rows.push_back(item.Index());
    });
    return rows;
  }
};

TEST_F(CurrencyMark, OnlyTheCalculationsWithAmountsMarkTheCurrentCurrency) {
  WMain& w = Open([](WMainSteps& s) {
    BindCaptionsSteps(s);
    BindNotationSteps(s);
  });
  FourCurrencies();
  // Currency 4 is marked at index 3, while the loop starts from index 1, so a renewed mark and an
  // untouched menu give different lists.
  MCurrencies::gCurrency = 4;
  const std::set<std::int32_t> leaveTheMenu = {
      Calc::EffectiveRates, Calc::EquivalentRates, Calc::PeriodicToAnnualRates, Calc::Inflation,    Calc::Time,
      Calc::TermDate,       Calc::YearFraction,    Calc::PeriodsDays,           Calc::BankHolidays, Calc::Factors,
      Calc::Probability};
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (WMain::UnknownCalculation(id)) continue;
    // Repeated for every id, because a mark moved by the previous calculation would otherwise look
    // like this one's work.
    Bar().ForEach([](platform::MenuItem& item) {
      if (item.Name() == CurrencyItem::kName) item.SetChecked(item.Index() == 1);
    });
    w.values->Calculation = id;
    w.ChangeLabels();
    const std::vector<int> expected = leaveTheMenu.contains(id) ? std::vector<int>{1} : std::vector<int>{3};
    EXPECT_EQ(CheckedCurrencyRows(), expected) << "id " << id;
  }
}

}  // namespace
