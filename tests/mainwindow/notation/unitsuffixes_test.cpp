// The unit beside each number field: the percent and currency texts of the calculation record
// and the six suffix labels by calculation and option.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/notationsteps.h"

namespace {

using Suffixes = std::array<std::string, 6>;

// Checks the unit step by setting a calculation id and an option in the shared record, running the
// step and comparing all six labels at once. The fixture replaces the currency tables and selects
// currency 2, so amounts read " €" unless a test picks another currency. OpenIn must come first,
// because Shown works on the window it opened. Labels survive from one call of Shown to the next,
// and several tests use that to tell a label that was written from one that was left alone.
struct UnitSuffixes : ::testing::Test, MainWindowFixture {
  UnitSuffixes() {
    // Currencies 1 (none) to 4: 3 has no symbol of its own.
    application.currencies.symbol = {"", "", "€", "", "Fr."};
    // Both lists are indexed by currency number. Currency 1 has the code "---", yet its amounts
    // are expected to stay without any text, so the fallback to the code must not apply to it.
    application.currencies.iso = {"", "---", "EUR", "JPY", "CHF"};
    MCurrencies::gCurrency = 2;
  }
  WMain& OpenIn(std::int32_t id) {
    WMain& w = Open([](WMainSteps& s) { BindNotationSteps(s); });
    w.values->Calculation = id;
    return w;
  }
  Suffixes Shown(std::int32_t id) {
    w().values->Calculation = id;
    // The labels are not cleared beforehand: what the step does not write is returned as the
    // previous call left it.
    w().ChangeISOCodes();
    Suffixes texts;
    for (int i = 0; i < 6; ++i) texts[i] = w().inputISO(i).Text();
    return texts;
  }
};

// The percent text has a space on both sides, the currency text only one in front; the comparisons
// are exact, so the spaces count.
const std::string P = " % ", C = " €", N;

TEST_F(UnitSuffixes, TheCurrencyTextIsTheSymbolOrTheISOCodeAndNothingWithoutACurrency) {
  WMain& w = OpenIn(Calc::SavingsGoal);
  // Currency 3 has an empty symbol and falls back to its code, giving " JPY"; currency 4 has both
  // and shows the symbol, " Fr.".
  const std::pair<std::int32_t, std::string> cases[] = {{1, ""}, {2, " €"}, {3, " JPY"}, {4, " Fr."}};
  for (const auto& [currency, text] : cases) {
    MCurrencies::gCurrency = currency;
    EXPECT_EQ(Shown(Calc::SavingsGoal), (Suffixes{P, N, N, text, text, text})) << "currency " << currency;
    EXPECT_EQ(w.cv->CurString, text) << "currency " << currency;
    EXPECT_EQ(w.cv->PctString, " % ");
  }
}

TEST_F(UnitSuffixes, TheOptionsDecideTheirLabels) {
  OpenIn(Calc::PeriodicPayments);
  struct Case {
    std::int32_t id;
    std::int32_t CXDocValues::*choice;
    std::int32_t code;
    Suffixes expected;
  };
  // Order matters here: depreciation code 9 follows code 5, which put a percent text in the fifth
  // label, so the empty text expected for 9 shows that this calculation clears the label for a
  // code outside 0 to 5.
  const Case cases[] = {
      {Calc::PeriodicPayments, &CXDocValues::GradientType, 1, {P, N, N, N, C, P}},
      {Calc::PeriodicPayments, &CXDocValues::GradientType, 2, {P, N, N, N, C, C}},
      {Calc::PeriodicPayments, &CXDocValues::GradientType, 0, {P, N, N, N, C, N}},
      {Calc::Perpetuity, &CXDocValues::GradientType, 1, {P, N, N, N, C, P}},
      {Calc::Perpetuity, &CXDocValues::GradientType, 2, {P, N, N, N, C, C}},
      {Calc::PeriodicWithdrawals, &CXDocValues::GradientType, 0, {P, N, N, C, C, N}},
      {Calc::PeriodicWithdrawals, &CXDocValues::GradientType, 1, {P, N, N, C, C, P}},
      {Calc::CreditCards, &CXDocValues::CreditCardPaymentType, 0, {P, N, N, C, P, C}},
      {Calc::CreditCards, &CXDocValues::CreditCardPaymentType, 1, {P, N, N, C, C, N}},
      {Calc::BondPrice, &CXDocValues::BondYieldQuote, 1, {P, N, N, P, C, C}},
      {Calc::BondPrice, &CXDocValues::BondYieldQuote, 0, {P, N, N, P, C, C}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 0, {N, C, N, C, N, N}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 1, {N, C, N, C, P, N}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 2, {N, C, N, C, N, N}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 3, {N, C, N, C, P, N}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 4, {N, C, N, C, P, N}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 5, {N, C, N, C, P, N}},
      {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 9, {N, C, N, C, N, N}},
      {Calc::FindRate, &CXDocValues::FindRatePaymentType, 0, {N, N, N, N, C, C}},
      {Calc::FindRate, &CXDocValues::FindRatePaymentType, 1, {N, N, N, N, C, C}},
      {Calc::PrepaidInterestLoan, nullptr, 0, {P, N, N, N, C, N}},
  };
  for (const Case& c : cases) {
    // A null member pointer marks a calculation tested without an option; using it to reach into
    // the record would be undefined.
    if (c.choice) w().values.get()->*c.choice = c.code;
    EXPECT_EQ(Shown(c.id), c.expected) << "id " << c.id << " code " << c.code;
  }
}

// A market quote is a percentage of the face or redemption value: "%" stands beside "Market
// quote:" in the bond yield, the zero-coupon bond yield and the bond price given its quote, as
// beside the required yield.
TEST_F(UnitSuffixes, TheMarketQuoteCarriesThePercentText) {
  OpenIn(Calc::BondYield);
  const std::pair<std::int32_t, Suffixes> cases[] = {
      {Calc::BondYield, {P, N, N, P, C, C}},
      {Calc::ZeroBondYield, {P, N, N, N, C, N}},
      {Calc::ZeroBondPrice, {P, N, N, N, C, N}},
  };
  for (const auto& [id, expected] : cases) {
    // Time empties all six labels, so a percent text found afterwards was written by the
    // calculation under test and not left by the one before.
    Shown(Calc::Time);
    EXPECT_EQ(Shown(id), expected) << "id " << id;
  }
  for (std::int32_t code : {1, 0}) {
    w().values->BondYieldQuote = code;
    Shown(Calc::Time);
    EXPECT_EQ(Shown(Calc::BondPrice)[0], P) << "yield/quote code " << code;
  }
}

TEST_F(UnitSuffixes, AnUnlistedOptionCodeKeepsItsLabels) {
  OpenIn(Calc::CreditCards);
  w().values->CreditCardPaymentType = 0;
  Shown(Calc::CreditCards);
  // Code 5 writes nothing to the labels that depend on the option, so the percent and currency
  // texts of code 0 remain in the last two.
  w().values->CreditCardPaymentType = 5;
  EXPECT_EQ(Shown(Calc::CreditCards), (Suffixes{P, N, N, C, P, C}));
  w().values->GradientType = 7;
  // The fifth label turns to currency because periodic payments set it whatever the option; the
  // sixth still holds the credit card's currency text, since gradient code 7 does not touch it.
  EXPECT_EQ(Shown(Calc::PeriodicPayments), (Suffixes{P, N, N, N, C, C}));
}

TEST_F(UnitSuffixes, ACurrencyChangeRewritesTheAmountsOnly) {
  OpenIn(Calc::SavingsGoal);
  Shown(Calc::SavingsGoal);
  MCurrencies::gCurrency = 4;
  EXPECT_EQ(Shown(Calc::SavingsGoal), (Suffixes{P, N, N, " Fr.", " Fr.", " Fr."}));
}

TEST_F(UnitSuffixes, DatesAndProbabilityShowNoUnits) {
  OpenIn(Calc::Time);
  for (std::int32_t id : {Calc::Time, Calc::TermDate, Calc::DateSeries, Calc::YearFraction, Calc::PeriodsDays,
                          Calc::BankHolidays, Calc::Probability}) {
    // Another calculation runs in between so that each id has to empty the labels itself instead
    // of inheriting empty ones.
    Shown(Calc::Amortization);
    EXPECT_EQ(Shown(id), (Suffixes{N, N, N, N, N, N})) << "id " << id;
  }
}

TEST_F(UnitSuffixes, AnIdWithoutARowLeavesTheLabelsAndRenewsTheTexts) {
  WMain& w = OpenIn(Calc::Inflation);
  Shown(Calc::Inflation);
  MCurrencies::gCurrency = 3;
  // These ids leave Inflation's three percent labels standing, but the currency text in the record
  // still follows the change from 2 to 3.
  for (std::int32_t id : {54, 55, 0}) {
    EXPECT_EQ(Shown(id), (Suffixes{P, P, P, N, N, N})) << "id " << id;
    EXPECT_EQ(w.cv->CurString, " JPY");
  }
}

TEST_F(UnitSuffixes, ASecondRunChangesNothing) {
  OpenIn(Calc::EquipmentLease);
  const Suffixes once = Shown(Calc::EquipmentLease);
  EXPECT_EQ(once, (Suffixes{P, C, P, C, N, N}));
  EXPECT_EQ(Shown(Calc::EquipmentLease), once);
}

}  // namespace
