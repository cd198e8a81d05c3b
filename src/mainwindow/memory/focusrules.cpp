/*
 * Turns the remembered input rows into the one control that gets the keyboard focus back.
 * BuildRules spreads a table of shared rules over a map with one entry per calculation id,
 * FocusRuleOf looks a rule up, and ChooseFocus walks its tests in order until one holds. Nothing
 * here touches the window: visibility comes in through a callback and the options as plain values,
 * so setting the focus, and coping with an answer that names no control, is left to the caller.
 */
#include "mainwindow/memory/focusrules.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>

#include "mainwindow/calculationids.h"

namespace memory {

namespace {

constexpr FocusTarget N(std::int32_t k) { return {FocusTarget::Kind::Number, k}; }
constexpr FocusTarget D(std::int32_t k) { return {FocusTarget::Kind::Date, k}; }
constexpr FocusTarget kNoChoice{};

// One bit per row: Rows({2, 3, 4, 5}) is 4 + 8 + 16 + 32 = 60. Rows must stay within 0 to 7 to fit
// the eight bits.
constexpr std::uint8_t Rows(std::initializer_list<int> rows) {
  std::uint8_t bits = 0;
  for (int r : rows) bits = static_cast<std::uint8_t>(bits | (1U << r));
  return bits;
}

// "remembered k -> control" and its variants.
FocusTest If(std::initializer_list<int> rows, FocusTarget target) {
  return {Rows(rows), FocusCondition::Always, target, kNoChoice};
}
FocusTest IfWith(int row, FocusCondition condition, FocusTarget target) {
  return {Rows({row}), condition, target, kNoChoice};
}

// The id list does not own its elements, so an Entry must not be copied out of the function that
// builds it; the map takes copies of the ids and rules.
struct Entry {
  std::initializer_list<std::int32_t> ids;
  FocusRule rule;
};

// The rules, with the calculations that share each. A date field is remembered under the row of
// the caption level with it, so the date rules name rows: in 10, 11, 12, 26 and 27 the dates
// stand on rows 2 and 3, in the coupon bonds on rows 1 and 2, in 9, 30 and 46 on rows 0 and 1,
// in 24 on row 0 and in 29 on row 2.
std::map<std::int32_t, FocusRule> BuildRules() {
  using namespace Calc;
  // The first test that holds decides, so the highest remembered row wins: rows 2 and 4 together
  // give N(4). Row 0 appears in no test and ends at the default N(0).
  const FocusRule fromFiveToOne{{If({5}, N(5)), If({4}, N(4)), If({3}, N(3)), If({2}, N(2)), If({1}, N(1))}, N(0)};
  const FocusRule fromFiveToThree{{If({5}, N(5)), If({4}, N(4)), If({3}, N(3))}, N(0)};
  const FocusRule fourThenThree{{If({4}, N(4)), If({3}, N(3))}, N(0)};
  // With GradientType 0 a remembered row 5 is passed over, and rows 4 and 3 are tried before the
  // default.
  const FocusRule gradientFromFive{{IfWith(5, FocusCondition::GradientShown, N(5)), If({4}, N(4)), If({3}, N(3))},
                                   N(0)};
  // The same fields on the same rows in the interest-by-dates and zero-coupon bond calculations.
  const FocusRule interestDates{{If({4}, N(4)), If({2}, D(0)), If({3}, D(1))}, N(0)};
  const FocusRule couponBonds{{If({5}, N(5)), If({4}, N(4)), If({3}, N(3)), If({2}, D(1)), If({1}, D(0))}, N(0)};
  // Two dates on rows 0 and 1.
  const FocusRule secondDateOnRowOne{{If({1}, D(1))}, D(0)};
  const FocusRule lifeFromFour{{If({4}, N(4)), If({3}, N(3)), If({2}, N(2))}, N(1)};
  const FocusRule lifeFromFive{{If({5}, N(5)), If({4}, N(4)), If({3}, N(3)), If({2}, N(2))}, N(1)};

  // DepreciationClassic has the one test with an alternative: a remembered row 4 gives N(4) while
  // that field is visible, else N(1) at once, without trying rows 3 and 2.
  const Entry entries[] = {
      {{EffectiveRates, EquivalentRates, PeriodicToAnnualRates}, {{}, N(0)}},
      {{Inflation}, {{If({0}, N(0)), If({1}, N(1)), If({2, 3, 4, 5}, N(2))}, kNoChoice}},
      {{FindRate}, {{If({0, 1, 2, 3}, N(3)), If({4}, N(4))}, N(5)}},
      {{SinglePayment, SinkingFund, FractionalWithdrawals}, fourThenThree},
      {{PeriodicPayments, Perpetuity, PeriodicWithdrawals}, gradientFromFive},
      {{CompoundInterestDates, ActuarialInterestDates, SimpleInterestDates, ZeroBondPrice, ZeroBondYield},
       interestDates},
      {{Factors}, {{If({3}, N(3))}, N(0)}},
      {{Annuity, SavingsGoal, Investments}, fromFiveToThree},
      {{BSOptionPricing, BSImpliedVolatility, CapitalizedCost, EquipmentLease}, fromFiveToOne},
      {{DepreciationClassic}, {{{Rows({4}), FocusCondition::Always, N(4), N(1)}, If({3}, N(3)), If({2}, N(2))}, N(1)}},
      {{DepreciationMACRS, BankHolidays}, {{}, N(1)}},
      {{Time}, {{If({1, 2, 3, 4, 5}, D(1))}, D(0)}},
      {{TermDate}, {{If({1, 2, 3, 4, 5}, N(1))}, D(0)}},
      {{DateSeries}, {{If({2}, D(0))}, N(1)}},
      {{YearFraction, PeriodsDays}, secondDateOnRowOne},
      {{Amortization, RuleOf78, InterestOnlyLoan, FixedPrincipalLoan, PrepaidInterestLoan, ExtraPrincipalPaymentsLoan},
       fourThenThree},
      {{Balloon, SinkingFundLoan}, fromFiveToThree},
      {{CreditCards}, {{IfWith(5, FocusCondition::CreditCardPaymentsPct, N(5)), If({4}, N(4)), If({3}, N(3))}, N(0)}},
      {{BondBookValue, BondDuration, BondPrice, BondYield}, couponBonds},
      {{Probability, WholeLifeInsurancePremium}, {{If({4}, N(4)), If({3}, N(3))}, N(2)}},
      {{NYearTermInsurance, NYearTermEndowment}, {{If({5}, N(5)), If({4}, N(4)), If({3}, N(3))}, N(2)}},
      {{PureEndowmentPremium, PureEndowmentPayment, WholeLifeAnnuityPremium, WholeLifeAnnuityPayment}, lifeFromFour},
      {{TemporaryLifeAnnuityPremium, TemporaryLifeAnnuityPayment}, lifeFromFive},
  };
  std::map<std::int32_t, FocusRule> rules;
  // emplace leaves an existing entry alone, so an id listed twice would keep the rule listed
  // first.
  for (const Entry& e : entries)
    for (std::int32_t id : e.ids) rules.emplace(id, e.rule);
  return rules;
}

bool Holds(FocusCondition condition, const FocusOptions& options) {
  switch (condition) {
    case FocusCondition::GradientShown: return options.gradientType != 0;
    case FocusCondition::CreditCardPaymentsPct: return options.creditCardPaymentType == 0;
    case FocusCondition::Always: break;
  }
  return true;
}

}  // namespace

// The map is built on the first call and not changed afterwards, so the returned pointer stays
// valid for later use.
const FocusRule* FocusRuleOf(std::int32_t calculation) {
  static const std::map<std::int32_t, FocusRule> rules = BuildRules();
  const auto it = rules.find(calculation);
  return it == rules.end() ? nullptr : &it->second;
}

FocusTarget ChooseFocus(const FocusRule& rule, const std::array<bool, 6>& remembered, const FocusOptions& options,
                        const std::function<bool(const FocusTarget&)>& shown) {
  for (const FocusTest& test : rule.tests) {
    bool any = false;
    for (std::size_t k = 0; k < remembered.size(); ++k)
      if (remembered[k] && (test.rows & (1U << k)) != 0) any = true;
    // A test whose option condition fails does not end the search; the later tests still get their
    // turn.
    if (!any || !Holds(test.condition, options)) continue;
    // Only a test with an alternative asks about visibility. Without one, a hidden target is
    // returned as it is, and the caller has to cope with a control that cannot take the focus.
    if (test.whenHidden.kind != FocusTarget::Kind::None && !shown(test.target)) return test.whenHidden;
    return test.target;
  }
  return rule.otherwise;
}

}  // namespace memory
