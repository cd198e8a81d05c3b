// Every caption row against the steps that share its controls: the date rewrite finds the
// date captions where the row put them, and a result button that the layout hides has an empty
// caption while a shown one has a text.
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionstestsupport.h"
#include "mainwindow/notation/datecaptions.h"

namespace {

// Checks properties that hold across many calculations instead of the texts of one. The first test
// repeats the date rewrite after the caption step and expects no label to change; the second
// compares the visibility of each result button with whether its caption is empty. Both reuse one
// window for all ids, so whatever an earlier calculation leaves behind is part of the check.
struct CaptionRows : ::testing::Test, CaptionsFixture {};

bool IsCalculation(std::int32_t id) { return !WMain::UnknownCalculation(id); }

TEST_F(CaptionRows, TheDateRewriteLeavesEveryCaptionRowAsItFoundIt) {
  WMain& w = OpenCaptions();
  // The range has gaps, 54 among them; an unknown id would raise the alert instead of filling a
  // row.
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (!IsCalculation(id)) continue;
    Show(Calc::Amortization);
    Show(id);
    // Taken after Show and before the explicit rewrite, so a rewrite that picks the wrong row, or
    // alters a date caption a second time, shows up as a difference.
    const auto labels = Labels();
    notation::ChangeLabelsDates(w);
    EXPECT_EQ(Labels(), labels) << "id " << id;
  }
}

TEST_F(CaptionRows, AHiddenResultButtonHasAnEmptyCaptionAndAShownOneAText) {
  struct Choice {
    std::int32_t id;
    // A pointer to member lets each table entry name the option field that the loop sets.
    std::int32_t CXDocValues::*choice;
    std::vector<std::int32_t> codes;
  };
  // Factors stands twice because two options steer it. They are varied one after the other, not in
  // every combination, and no line here sets the compounding type back before the payment types
  // run.
  const Choice choices[] = {
      {Calc::BondPrice, &CXDocValues::BondYieldQuote, {0, 1}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, {0, 1, 2, 3, 4, 5}},
      {Calc::Factors, &CXDocValues::FactorCompoundingType, {0, 1}},
      {Calc::Factors, &CXDocValues::FactorPaymentTypeValue, {0, 1, 2}},
  };
  WMain& w = OpenCaptions();
  // The payment annuities leave their first caption to the result label of their frequency.
  w.BevelButtonResult(0).SetCaption("Monthly payments:");
  for (std::int32_t id : {Calc::BondBookValue,
                          Calc::BondDuration,
                          Calc::BondYield,
                          Calc::ZeroBondPrice,
                          Calc::ZeroBondYield,
                          Calc::BSOptionPricing,
                          Calc::BSImpliedVolatility,
                          Calc::CapitalizedCost,
                          Calc::DepreciationMACRS,
                          Calc::Time,
                          Calc::TermDate,
                          Calc::DateSeries,
                          Calc::YearFraction,
                          Calc::PeriodsDays,
                          Calc::BankHolidays,
                          Calc::SimpleInterestDates,
                          Calc::ActuarialInterestDates,
                          Calc::CompoundInterestDates,
                          Calc::Probability,
                          Calc::PureEndowmentPremium,
                          Calc::PureEndowmentPayment,
                          Calc::WholeLifeAnnuityPremium,
                          Calc::WholeLifeAnnuityPayment,
                          Calc::TemporaryLifeAnnuityPremium,
                          Calc::TemporaryLifeAnnuityPayment,
                          Calc::WholeLifeInsurancePremium,
                          Calc::NYearTermInsurance,
                          Calc::NYearTermEndowment}) {
    Show(id);
    // The comparison works both ways: a hidden button with leftover text fails, and so does a
    // visible button without text.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(w.BevelButtonResult(i).Visible(), !Caption(i).empty()) << "id " << id << " button " << i;
  }
  for (const Choice& c : choices)
    for (std::int32_t code : c.codes) {
      // The code must be stored before Show, which picks the captions by it. The operator ->*
      // needs the raw pointer, since standard smart pointers do not provide it.
      w.values.get()->*c.choice = code;
      Show(c.id);
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.BevelButtonResult(i).Visible(), !Caption(i).empty())
            << "id " << c.id << " code " << code << " button " << i;
    }
}

}  // namespace
