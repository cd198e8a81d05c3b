/*
 * Decides whether the number fields of the current calculation are filled, by means of a table.
 * Each row of kRules ties a calculation id and a condition to a bit mask of field indexes.
 * InputNumbersFilled walks the rows, asks Holds whether a row's condition fits the options now
 * set, and tests the fields of the first row that fits. The conditions used for one calculation
 * exclude each other, so the order of its rows does not matter.
 */
#include "mainwindow/rules/requiredinputs.h"

#include <cstdint>
#include <initializer_list>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace rules {

namespace {

// Which option picks among a calculation's rules. The gradient of 4 and 6 is read from the
// pop-up's selected row, that of 18 from the document values.
enum class When {
  Always,
  GradientRowNone,     // PopupGradient on its first row, "none"
  GradientRowOther,    // PopupGradient on any other row
  CardPercent,         // values.CreditCardPaymentType 0
  CardAmount,          // any other payment type
  GradientNone,        // values.GradientType 0
  GradientSome,        // values.GradientType 1 or 2
  DepreciationNoRate,  // values.DepreciationTypeClassic other than 1, 3, 4, 5
  DepreciationRate,    // 1, 3, 4 or 5: the method needs its percentage, rate or factor
};

// A calculation has either one row with Always or two rows told apart by `when`.
struct Rule {
  std::int32_t calculation;
  When when;
  std::uint8_t fields;  // bit i: FieldInput(i) must be valid
};

// Builds the mask at compile time: F({0, 3, 4}) sets 1, 8 and 16, giving 25. An index above 7
// would be lost in the cast to eight bits, and the check looks at bits 0 to 5 only. An empty list
// gives 0, a rule that asks for no number.
constexpr std::uint8_t F(std::initializer_list<int> indexes) {
  std::uint8_t bits = 0;
  for (int i : indexes) bits = static_cast<std::uint8_t>(bits | (1u << i));
  return bits;
}

// Gives 63, one bit for each of the six fields that the check loops over.
constexpr std::uint8_t kAll = F({0, 1, 2, 3, 4, 5});

using W = When;
// 9, 30 and 46 need dates only: the readiness test makes no number check for them.
constexpr Rule kRules[] = {
    {Calc::EffectiveRates, W::Always, F({0})},
    {Calc::EquivalentRates, W::Always, F({0})},
    {Calc::SinglePayment, W::Always, F({0, 3, 4})},
    {Calc::PeriodicPayments, W::GradientRowNone, F({0, 3, 4})},
    {Calc::PeriodicPayments, W::GradientRowOther, F({0, 3, 4, 5})},
    {Calc::Annuity, W::Always, F({0, 3, 4, 5})},
    {Calc::Perpetuity, W::GradientRowNone, F({0, 3, 4})},
    {Calc::Perpetuity, W::GradientRowOther, F({0, 3, 4, 5})},
    {Calc::Amortization, W::Always, F({0, 3, 4})},
    {Calc::SinkingFund, W::Always, F({0, 3, 4})},
    {Calc::Time, W::Always, F({})},
    {Calc::CompoundInterestDates, W::Always, F({0, 4})},
    {Calc::ActuarialInterestDates, W::Always, F({0, 4})},
    {Calc::SimpleInterestDates, W::Always, F({0, 4})},
    {Calc::CreditCards, W::CardPercent, F({0, 3, 4, 5})},
    {Calc::CreditCards, W::CardAmount, F({0, 3, 4})},
    {Calc::FindRate, W::Always, F({3, 4, 5})},
    {Calc::PeriodicToAnnualRates, W::Always, F({0})},
    {Calc::Balloon, W::Always, F({0, 3, 4, 5})},
    {Calc::SavingsGoal, W::Always, F({0, 3, 4, 5})},
    {Calc::PeriodicWithdrawals, W::GradientNone, F({0, 3, 4})},
    {Calc::PeriodicWithdrawals, W::GradientSome, F({0, 3, 4, 5})},
    {Calc::Inflation, W::Always, F({0, 1, 2})},
    {Calc::BondPrice, W::Always, F({0, 3, 4, 5})},
    {Calc::EquipmentLease, W::Always, kAll},
    {Calc::CapitalizedCost, W::Always, kAll},
    {Calc::BondYield, W::Always, F({0, 3, 4, 5})},
    {Calc::TermDate, W::Always, F({1})},
    {Calc::BondBookValue, W::Always, F({0, 3, 4, 5})},
    {Calc::ZeroBondPrice, W::Always, F({0, 4})},
    {Calc::ZeroBondYield, W::Always, F({0, 4})},
    {Calc::DepreciationClassic, W::DepreciationNoRate, F({1, 2, 3})},
    {Calc::DepreciationClassic, W::DepreciationRate, F({1, 2, 3, 4})},
    {Calc::DateSeries, W::Always, F({1})},
    {Calc::YearFraction, W::Always, F({})},
    {Calc::RuleOf78, W::Always, F({0, 3, 4})},
    {Calc::Factors, W::Always, F({0, 3})},
    {Calc::DepreciationMACRS, W::Always, F({1})},
    {Calc::Probability, W::Always, F({2, 3, 4})},
    {Calc::PureEndowmentPremium, W::Always, F({2, 3, 4, 5})},
    {Calc::WholeLifeAnnuityPremium, W::Always, F({2, 3, 4, 5})},
    {Calc::TemporaryLifeAnnuityPremium, W::Always, F({1, 2, 3, 4, 5})},
    {Calc::PureEndowmentPayment, W::Always, F({2, 3, 4, 5})},
    {Calc::WholeLifeAnnuityPayment, W::Always, F({2, 3, 4, 5})},
    {Calc::TemporaryLifeAnnuityPayment, W::Always, F({1, 2, 3, 4, 5})},
    {Calc::PrepaidInterestLoan, W::Always, F({0, 3, 4})},
    {Calc::InterestOnlyLoan, W::Always, F({0, 3, 4})},
    {Calc::FixedPrincipalLoan, W::Always, F({0, 3, 4})},
    // The term stands in row 4 but is still FieldInput(3); the loan amount is FieldInput(5).
    {Calc::SinkingFundLoan, W::Always, F({0, 1, 3, 5})},
    {Calc::Investments, W::Always, F({0, 3, 4, 5})},
    {Calc::PeriodsDays, W::Always, F({})},
    {Calc::BankHolidays, W::Always, F({1})},
    {Calc::BSOptionPricing, W::Always, kAll},
    {Calc::ExtraPrincipalPaymentsLoan, W::Always, F({0, 3, 4, 5})},
    {Calc::WholeLifeInsurancePremium, W::Always, F({2, 3, 4})},
    {Calc::NYearTermInsurance, W::Always, F({2, 3, 4, 5})},
    {Calc::NYearTermEndowment, W::Always, F({2, 3, 4, 5})},
    {Calc::BondDuration, W::Always, F({0, 3, 4, 5})},
    {Calc::BSImpliedVolatility, W::Always, kAll},
    {Calc::FractionalWithdrawals, W::Always, F({0, 3, 4})},
};

// Reads the option afresh at each call, so a changed pop-up or document value selects another rule
// at the next check.
bool Holds(WMain& w, When when) {
  const CXDocValues& v = *w.values;
  switch (when) {
    case W::Always: return true;
    case W::GradientRowNone: return w.PopupGradient.ListIndex() == 0;
    // Any index but 0 counts here, a negative one included, so exactly one of the two pop-up
    // conditions holds.
    case W::GradientRowOther: return w.PopupGradient.ListIndex() != 0;
    case W::CardPercent: return v.CreditCardPaymentType == 0;
    case W::CardAmount: return v.CreditCardPaymentType != 0;
    case W::GradientNone: return v.GradientType == 0;
    // Not the plain complement of GradientNone: a GradientType of 3 would fit neither, and the
    // calculation would then count as not filled.
    case W::GradientSome: return v.GradientType == 1 || v.GradientType == 2;
    case W::DepreciationRate:
    case W::DepreciationNoRate: {
      const std::int32_t t = v.DepreciationTypeClassic;
      const bool rate = t == 1 || t == 3 || t == 4 || t == 5;
      // One comparison serves both cases. With type 3 `rate` is true, so DepreciationRate gives
      // true and DepreciationNoRate false; with type 2 the two answers swap.
      return rate == (when == W::DepreciationRate);
    }
  }
  // Reached only by a value outside the enumeration, since each named condition returns above.
  return false;
}

}  // namespace

bool InputNumbersFilled(WMain& w) {
  const std::int32_t id = w.values->Calculation;
  for (const Rule& rule : kRules) {
    if (rule.calculation != id || !Holds(w, rule.when)) continue;
    for (int i = 0; i < 6; ++i) {
      if (!(rule.fields & (1u << i))) continue;
      const OTEditNumberField& field = w.FieldInput(i);
      // Reads the flag the field already carries; the text is not parsed again here.
      if (!field.IsValid) return false;
      // The periodic change of 18 is named twice: valid, and not empty.
      if (rule.when == W::GradientSome && i == 5 && field.IsEmpty) return false;
    }
    // The first fitting row decides alone. An empty mask gets here without testing a field, so
    // Time, YearFraction and PeriodsDays pass.
    return true;
  }
  return false;
}

}  // namespace rules
