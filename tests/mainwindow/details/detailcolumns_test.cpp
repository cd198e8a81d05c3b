// The columns of the details list per calculation: the first-column heading by what the column
// shows and the term unit, the fixed and translated headings, the compound interest factors, the
// calculations without a layout, and the calls the step makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "texts/localizedstring.h"
#include "texts/locwindowmaindetails.h"

namespace {

// Fixture for reading a layout directly through DetailLayout or through the DetailChange step. The
// language is set for the whole process, so the destructor puts English back for the tests that
// follow.
struct DetailColumns : ::testing::Test, MainWindowFixture {
  ~DetailColumns() override { texts::SetCurrentLanguage("en"); }
  WMain& OpenOn(std::int32_t id) {
    // An open window is used again, so a test can go through many calculations on one window.
    // Values set for one case stay for the next, which is why the cases set the fields they depend
    // on.
    WMain& w = window ? *window : Open([](WMainSteps& s) { BindDetailsSteps(s); });
    w.values->Calculation = id;
    return w;
  }
  std::string Headings(std::int32_t id) {
    const auto layout = details::DetailLayout(OpenOn(id));
    return layout ? layout->headings : "none";
  }
};

}  // namespace

// Where the column can show either text, 0 gives "Date" and 1 gives "Year" or "Period" by the term
// unit. Other calculations have a fixed heading: the annuity says "Period" though dates are
// chosen, and the bond book value says "Date" though periods are.
TEST_F(DetailColumns, FirstHeadingFollowsWhatTheColumnShowsAndTheTermUnit) {
  struct Case {
    std::int32_t id, showPeriodsDates, durationType;
    const char* first;
  };
  for (const Case c : {Case{Calc::Amortization, 0, 1, "Date"}, Case{Calc::Amortization, 0, 0, "Date"},
                       Case{Calc::Amortization, 1, 0, "Year"}, Case{Calc::Amortization, 1, 1, "Period"},
                       Case{Calc::Annuity, 0, 0, "Period"}, Case{Calc::DateSeries, 0, 0, "Period"},
                       Case{Calc::Investments, 0, 1, "Period"}, Case{Calc::DepreciationClassic, 0, 1, "Year"},
                       Case{Calc::DepreciationMACRS, 1, 1, "Year"}, Case{Calc::BondBookValue, 1, 0, "Date"},
                       // Rows of payment periods also for a term in years.
                       Case{Calc::ExtraPrincipalPaymentsLoan, 1, 0, "Period"},
                       Case{Calc::FractionalWithdrawals, 1, 0, "Period"}, Case{Calc::SinkingFundLoan, 1, 0, "Year"}}) {
    WMain& w = OpenOn(c.id);
    w.cv->ShowPeriodsDates = c.showPeriodsDates;
    w.values->DurationType = c.durationType;
    const std::string headings = Headings(c.id);
    // The headings come as one text parted by @, so the first one ends before the first @.
    EXPECT_EQ(headings.substr(0, headings.find('@')), c.first)
        << "id " << c.id << " showing " << c.showPeriodsDates << " term unit " << c.durationType;
  }
}

// A layout is a column count, a list of widths and the joined headings. Four @ with nothing
// between them stand for five columns with empty headings, as the equivalent rates have them.
TEST_F(DetailColumns, LayoutsOfSomeCalculations) {
  struct Case {
    std::int32_t id, count;
    const char* widths;
    const char* headings;
  };
  for (const Case c : {
           Case{Calc::EffectiveRates, 2, "200, 124", "Compounding periods per year@Effective annual rate [%]"},
           Case{Calc::EquivalentRates, 5, "90, 90, 50, 80, 80", "@@@@"},
           Case{Calc::Time, 5, "90, 90, 50, 80, 80", "@@@@"},
           Case{Calc::Amortization, 5, "75, 80, 80, 80, 80", "Date@Payments@Interest pmt@Principal pmt@Balance"},
           Case{Calc::ActuarialInterestDates, 5, "75, 75, 100, 80, 80", "From@To@Periods/Days@Rate [%]@Interest"},
           Case{Calc::DateSeries, 5, "75, 80, 80, 80, 80", "Period@act/act@30/360@30E/360@actuarial"},
           Case{Calc::DepreciationClassic, 5, "40, 80, 80, 80, 80", "Year@%@Depreciation@Accumulated@Book value"},
           Case{Calc::Investments, 5, "75, 80, 95, 80, 80",
                "Period@Invested@Total invested@Total interest@Future Value"},
           Case{Calc::PeriodsDays, 3, "100, 80, 80", "Periods@Full periods@Stub days"},
           Case{Calc::BankHolidays, 2, "100, 100", "Date@Description"},
           Case{Calc::BSImpliedVolatility, 3, "40, 80, 80", "Greeks@Call@Put"},
           Case{Calc::BondBookValue, 5, "75, 80, 80, 80, 80", "Date@Coupon@Interest@Adjustment@Book value"},
       }) {
    const auto layout = details::DetailLayout(OpenOn(c.id));
    // The test must stop here when there is no layout, since the lines below read through it.
    ASSERT_TRUE(layout) << "id " << c.id;
    EXPECT_EQ(layout->count, c.count) << "id " << c.id;
    EXPECT_EQ(layout->widths, c.widths) << "id " << c.id;
    EXPECT_EQ(layout->headings, c.headings) << "id " << c.id;
  }
}

TEST_F(DetailColumns, EveryLayoutHasOneHeadingAndOneWidthPerColumn) {
  int withLayout = 0;
  for (std::int32_t id = 1; id <= 57; ++id) {
    // The group is varied for the compound interest factors, whose number of columns depends on
    // it: group 1 has five, groups 0 and 2 have three.
    for (std::int32_t group : {0, 1, 2}) {
      WMain& w = OpenOn(id);
      w.values->FactorPaymentTypeValue = group;
      const auto layout = details::DetailLayout(w);
      if (!layout) continue;
      // Counted for one group alone, or a calculation would be counted up to three times.
      if (group == 0) ++withLayout;
      // Texts parted by a separator are one more than the separators: "Greeks@Call@Put" has two @
      // and three columns.
      EXPECT_EQ(std::count(layout->headings.begin(), layout->headings.end(), '@') + 1, layout->count) << "id " << id;
      EXPECT_EQ(std::count(layout->widths.begin(), layout->widths.end(), ',') + 1, layout->count) << "id " << id;
    }
  }
  // The 33 calculations with a schedule, and 2, 9 and 56.
  EXPECT_EQ(withLayout, 36);
  // These 21 ids and the 36 with a layout make up the 57 that were tried, so a new layout has to
  // be taken into account in both places.
  for (std::int32_t id : {14, 15, 19, 20, 22, 23, 24, 26, 27, 34, 35, 36, 37, 38, 39, 40, 50, 51, 52, 54, 55})
    EXPECT_EQ(Headings(id), "none") << "id " << id;
}

// The group picks the factors and the compounding picks the brackets: 1 gives square ones, 0 and 7
// give round ones. Group 2 appears with both kinds, which shows that the two choices do not depend
// on each other.
TEST_F(DetailColumns, CompoundInterestFactorsByGroupAndCompounding) {
  struct Case {
    std::int32_t group, compounding, count;
    const char* widths;
    const char* headings;
  };
  for (const Case c : {Case{1, 1, 5, "40, 80, 80, 80, 80", "n@[A/P, i %, n]@[P/A, i %, n]@[A/F, i %, n]@[F/A, i %, n]"},
                       Case{0, 0, 3, "40, 80, 80", "n@(P/F, i %, n)@(F/P, i %, n)"},
                       Case{2, 1, 3, "40, 80, 80", "n@[A/G, i %, n]@[P/G, i %, n]"},
                       Case{2, 7, 3, "40, 80, 80", "n@(A/G, i %, n)@(P/G, i %, n)"}}) {
    WMain& w = OpenOn(Calc::Factors);
    w.values->FactorPaymentTypeValue = c.group;
    w.values->FactorCompoundingType = c.compounding;
    const auto layout = details::DetailLayout(w);
    ASSERT_TRUE(layout) << "group " << c.group;
    EXPECT_EQ(layout->count, c.count) << "group " << c.group;
    EXPECT_EQ(layout->widths, c.widths) << "group " << c.group;
    EXPECT_EQ(layout->headings, c.headings) << "group " << c.group << " compounding " << c.compounding;
  }
  WMain& w = OpenOn(Calc::Factors);
  // A group of 3 has no layout, so the step ends after its own entry in the log and touches
  // neither rows nor columns.
  w.values->FactorPaymentTypeValue = 3;
  log.Clear();
  w.DetailChange();
  EXPECT_TRUE(log.calls == std::vector<std::string>{"DetailChange()"}) << log.calls.size();
}

TEST_F(DetailColumns, TranslatedAndFixedHeadings) {
  texts::SetCurrentLanguage("it");
  const std::string italian = Headings(Calc::BondBookValue);
  // Checked first, because an empty text would turn the search below into one for "@@", which says
  // nothing about the word itself.
  EXPECT_NE(LocWindowMainDetails::Rateo(), "");
  EXPECT_NE(italian.find("@" + LocWindowMainDetails::Rateo() + "@"), std::string::npos) << italian;
  // The implied volatility headings are the same in all five languages, while those of option
  // pricing come from the translated texts. For the bond, Italian has its own word in the interest
  // column, checked above, so the last check leaves it out.
  for (const char* lang : {"en", "fr", "de", "nl", "it"}) {
    texts::SetCurrentLanguage(lang);
    EXPECT_EQ(Headings(Calc::BSImpliedVolatility), "Greeks@Call@Put") << lang;
    EXPECT_EQ(Headings(Calc::BSOptionPricing), LocWindowMainDetails::OptionGreeks() + "@" +
                                                   LocWindowMainDetails::OptionCall() + "@" +
                                                   LocWindowMainDetails::OptionPut())
        << lang;
    if (std::string(lang) != "it") {
      EXPECT_NE(Headings(Calc::BondBookValue).find("@" + LocWindowMainDetails::Interest() + "@"), std::string::npos)
          << lang;
    }
  }
}

TEST_F(DetailColumns, TheStepEmptiesTheListsForTwoAndNineThenSetsColumnsThenHeadings) {
  WMain& w = OpenOn(Calc::EquivalentRates);
  // Four rows are put in first, so that the emptying of both lists can be seen. It comes before
  // the columns change, and the headings come last because they need the new columns.
  w.DetailSetup(4);
  log.Clear();
  w.DetailChange();
  // The headings measured anew lay the columns out again on their widths.
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"DetailChange()", "DetailSetup(0)",
                                      "DetailColumnsAndWidths(5, \"90, 90, 50, 80, 80\")", "DetailResized()",
                                      "DetailHeadersValue(\"@@@@\")", "HeaderCanvas_Paint(-)", "DetailResized()"}));
  EXPECT_EQ(w.DetailField.ListCount(), 0);
  EXPECT_EQ(w.DetailPeriodsDates.ListCount(), 0);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(w.DetailField.Heading(c), "") << c;

  // A calculation without a layout after the installment loan makes no call and keeps its columns.
  w.values->Calculation = Calc::Amortization;
  // Going back to the installment loan gives the list named columns, and the two rows are added
  // after that. The next step, for a calculation without a layout, must leave both as they are.
  w.DetailChange();
  w.DetailSetup(2);
  w.values->Calculation = Calc::FindRate;
  log.Clear();
  w.DetailChange();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DetailChange()"}));
  EXPECT_EQ(w.DetailField.ColumnCount(), 5);
  EXPECT_EQ(w.DetailField.Heading(1), "Payments");
  EXPECT_EQ(w.DetailField.ListCount(), 2);
}
