/*
 * Holds one table that says, per calculation, which field or pop-up belongs to which saved slot
 * and under which option codes. BuildMap fills it with small step builders, SaveStepsOf builds it
 * on first use and hands out rows, and SavedPairs turns a row into the inputs to save under the
 * current options. Restoring reads the same rows through Group and Holds, so editing a row usually
 * changes both directions. Row order decides the order of the saved pairs, while restoring sorts
 * the steps by group first.
 */
#include "mainwindow/memory/savemap.h"

#include <map>

#include "mainwindow/calculationids.h"
#include "mainwindow/savedinputslots.h"
#include "prefs/cxdocvalues.h"

namespace memory {

namespace {

using O = SaveOption;

SaveStep Field(std::int32_t field, std::int32_t slot) { return {SaveKind::Field, field, slot}; }
// The rate of most calculations: field 0 into the rate slot.
SaveStep Rate() { return Field(0, Slot::Rate); }
// Code steps serve saving only: RestoreStep does nothing for them, because InputRestoreSaved sets
// the pop-ups itself between two groups. The index is the pop-up's number, and Group uses it to
// tell the two pop-up groups apart.
SaveStep Code0() { return {SaveKind::Code, 0, Slot::CompoundingCode}; }
SaveStep Code1() { return {SaveKind::Code, 1, Slot::PaymentCode}; }
// The years slot here only fills the place. Saving and restoring both choose between the periods
// and years slots from DurationType at the time of the call, so this step must not be read as
// always meaning years.
SaveStep Duration() { return {SaveKind::Duration, 3, Slot::Years}; }
// One step stands for both date fields. Its index and slot are not consulted when it runs:
// RestoreStep and SavedPairs both spell out field 0 with the first date and field 1 with the
// second.
SaveStep Dates() { return {SaveKind::Dates, 0, Slot::FirstDate}; }
// The 0 is no slot number, since this step moves no value. Restoring passes the field index to
// DateProperties, and SavedPairs produces nothing for it.
SaveStep DateLimits(std::int32_t field) { return {SaveKind::DateLimits, field, 0}; }

// The codes are copied into a fixed array, and count tells how many of its entries are in use.
// Holds compares only those, so the unused zeros are not mistaken for a listed code 0.
SaveCondition Condition(SaveOption option, std::initializer_list<std::int32_t> codes, bool otherThan) {
  SaveCondition c{option, {}, 0, otherThan};
  for (std::int32_t code : codes)
    if (c.count < static_cast<std::int32_t>(c.codes.size())) c.codes[static_cast<std::size_t>(c.count++)] = code;
  return c;
}

// A step has room for two conditions: the first goes into when, the next into also. No row may
// chain more than two, as a third would replace the second. The step comes in by value, so adding
// a condition leaves the original unchanged.
SaveStep With(SaveStep step, const SaveCondition& c) {
  if (step.when.option == O::None)
    step.when = c;
  else
    step.also = c;
  return step;
}

// Each calculation's row; the pop-ups are code 0, then code 1.
std::map<std::int32_t, std::vector<SaveStep>> BuildMap() {
  // Percentage and amount share field 5 but keep separate slots, so changing the gradient type
  // does not mix the two values. Type 1 selects the percentage, type 2 the amount; with any other
  // type, such as 0, field 5 is neither saved nor restored.
  const SaveStep gradientPercent = Field(5, Slot::ChangePercent).If(O::GradientType, {1});
  const SaveStep gradientAmount = Field(5, Slot::ChangeAmount).If(O::GradientType, {2});
  const SaveStep bondFields[] = {Field(3, Slot::CouponRate), Field(4, Slot::FaceValue),
                                 Field(5, Slot::RedemptionValue)};
  // Takes the row by value and returns the extended copy, so loan stays as it is for the rows that
  // use it unextended.
  auto with = [](std::vector<SaveStep> steps, std::initializer_list<SaveStep> more) {
    steps.insert(steps.end(), more);
    return steps;
  };
  const std::vector<SaveStep> loan = {Rate(), Code0(), Code1(), Duration(), Field(4, Slot::PresentValue)};

  std::map<std::int32_t, std::vector<SaveStep>> m;
  m[Calc::EffectiveRates] = {Rate(), Code0()};
  m[Calc::EquivalentRates] = {Rate(), Code0(), Code1()};
  m[Calc::SinglePayment] = {Rate(), Code0(), Code1(), Duration(), Field(4, Slot::Payment)};
  m[Calc::PeriodicPayments] = {Rate(),          Code0(),       Code1(), Duration(), Field(4, Slot::Payment),
                               gradientPercent, gradientAmount};
  // Field 4 has three meanings here, one slot each. With AnnuityType 1, for example, only the
  // future value step holds, and the payment and present value slots keep what they had.
  m[Calc::Annuity] = {Rate(),
                      Code0(),
                      Code1(),
                      Duration(),
                      Field(4, Slot::Payment).If(O::AnnuityType, {0}),
                      Field(4, Slot::FutureValue).If(O::AnnuityType, {1}),
                      Field(4, Slot::PresentValue).If(O::AnnuityType, {2}),
                      Field(5, Slot::DeferredPeriods)};
  m[Calc::Perpetuity] = {
      Rate(),          Code0(),       Code1(), Field(3, Slot::DeferredPeriods), Field(4, Slot::Payment),
      gradientPercent, gradientAmount};
  m[Calc::Amortization] = loan;
  m[Calc::SinkingFund] = {Rate(), Code0(), Code1(), Duration(), Field(4, Slot::FutureValue)};
  // Two single date steps are used instead of Dates so that each date is followed at once by its
  // own limits. All four steps are in the dates group, so restoring keeps exactly this order.
  m[Calc::Time] = {Field(0, Slot::FirstDate), DateLimits(0), Field(1, Slot::SecondDate), DateLimits(1)};
  // Field 0 feeds one of two slots. The conditions are exact opposites, so one rate step holds for
  // every FixedVariableInterest code: 0 uses the plain rate, anything else the variable one.
  m[Calc::CompoundInterestDates] = {Field(0, Slot::VariableAddRate).IfNot(O::FixedVariableInterest, {0}),
                                    Rate().If(O::FixedVariableInterest, {0}),
                                    Code0(),
                                    Dates(),
                                    DateLimits(1),
                                    Field(4, Slot::PresentValue)};
  m[Calc::ActuarialInterestDates] = {Rate(), Code0(), Dates(), DateLimits(1), Field(4, Slot::PresentValue)};
  // Copies the row assigned just above, so it has to stay after it. Placed earlier, operator[]
  // would create an empty row and copy that.
  m[Calc::SimpleInterestDates] = m[Calc::ActuarialInterestDates];
  // Type 0 takes a percentage in field 4 and an absolute minimum in field 5; any other type takes
  // a payment in field 4 and leaves field 5 out. On restoring, the percentage comes after the
  // amounts, as its slot is in the second inputs group.
  m[Calc::CreditCards] = {Rate(),
                          Code0(),
                          Code1(),
                          Field(4, Slot::Payment).IfNot(O::CreditCardPaymentType, {0}),
                          Field(5, Slot::AbsoluteMinimumPayment).If(O::CreditCardPaymentType, {0}),
                          Field(3, Slot::PresentValue),
                          Field(4, Slot::PaymentPercent).If(O::CreditCardPaymentType, {0})};
  // Field 4 depends on two options. With payment type 0 it is the present value and field 5 the
  // future value. With payment type 1, field 5 is the payment and FindValueType decides field 4: 1
  // gives the present value, 0 the future value.
  m[Calc::FindRate] = {Rate().RestoreOnly(),
                       Code0(),
                       Code1(),
                       Duration(),
                       Field(4, Slot::PresentValue).If(O::FindRatePaymentType, {0}),
                       Field(5, Slot::FutureValue).If(O::FindRatePaymentType, {0}),
                       Field(4, Slot::PresentValue).If(O::FindRatePaymentType, {1}).If(O::FindValueType, {1}),
                       Field(4, Slot::FutureValue).If(O::FindRatePaymentType, {1}).If(O::FindValueType, {0}),
                       Field(5, Slot::Payment).If(O::FindRatePaymentType, {1})};
  m[Calc::PeriodicToAnnualRates] = {Field(0, Slot::EffectivePeriodicRate), Code0(), Code1(), Duration().RestoreOnly()};
  m[Calc::Balloon] = with(loan, {Field(5, Slot::EndValue)});
  m[Calc::SavingsGoal] = {
      Rate(), Code0(), Code1(), Field(3, Slot::CurrentBalance), Field(4, Slot::Payment), Field(5, Slot::FutureValue)};
  m[Calc::PeriodicWithdrawals] = {
      Rate(),          Code0(),       Code1(), Field(3, Slot::CurrentBalance), Field(4, Slot::Payment),
      gradientPercent, gradientAmount};
  m[Calc::Inflation] = {Rate(), Field(1, Slot::TaxRate), Field(2, Slot::InflationRate)};
  // BondYieldQuote 0 reads field 0 as a rate and 1 as a market quote. Both slots are in the rates
  // group, so either one is restored ahead of the dates and amounts.
  m[Calc::BondPrice] = with({Rate().If(O::BondYieldQuote, {0}), Field(0, Slot::MarketQuote).If(O::BondYieldQuote, {1}),
                             Dates(), DateLimits(1)},
                            {bondFields[0], bondFields[1], bondFields[2]});
  // The term goes straight to the periods slot instead of through Duration, so DurationType plays
  // no part. InputSaveField still updates the years with it: 36 periods at 12 payments a year also
  // store 3 years.
  m[Calc::EquipmentLease] = {Rate(),
                             Field(1, Slot::AssetCost),
                             Field(2, Slot::Points),
                             Field(3, Slot::EndValue),
                             Field(4, Slot::Periods),
                             Field(5, Slot::AdvancePayments)};
  m[Calc::CapitalizedCost] = {Rate(),
                              Field(1, Slot::AssetCost),
                              Field(2, Slot::UsefulLife),
                              Field(3, Slot::EndValue),
                              Field(4, Slot::MaintenanceCost),
                              Field(5, Slot::UnitsPerYear)};
  m[Calc::BondYield] =
      with({Field(0, Slot::MarketQuote), Dates(), DateLimits(1)}, {bondFields[0], bondFields[1], bondFields[2]});
  // The limits come before the date here, unlike in the Time row. The days to add stand last but
  // are in the counts group, so restoring writes them before either dates step.
  m[Calc::TermDate] = {Rate().RestoreOnly(), DateLimits(0), Field(0, Slot::FirstDate), Field(1, Slot::AddSubtractDays)};
  m[Calc::BondBookValue] = with({Rate(), Dates(), DateLimits(1)}, {bondFields[0], bondFields[1], bondFields[2]});
  m[Calc::ZeroBondPrice] = {Rate(), Code0(), Dates(), DateLimits(1), Field(4, Slot::RedemptionValue)};
  m[Calc::ZeroBondYield] = {Field(0, Slot::MarketQuote), Code0(), Dates(), DateLimits(1),
                            Field(4, Slot::RedemptionValue)};
  // Field 4 is saved only for the types that need it: 4 and 5 share the factor, 1 uses the fixed
  // percentage and 3 the rate. For any other type no step holds for field 4.
  m[Calc::DepreciationClassic] = {Field(1, Slot::AssetCost),
                                  Field(2, Slot::UsefulLife),
                                  Field(3, Slot::EndValue),
                                  Field(4, Slot::DecliningBalanceFactor).If(O::DepreciationTypeClassic, {4, 5}),
                                  Field(4, Slot::FixedDepreciationPercent).If(O::DepreciationTypeClassic, {1}),
                                  Field(4, Slot::Rate).If(O::DepreciationTypeClassic, {3})};
  m[Calc::DateSeries] = {Rate().RestoreOnly(), Field(0, Slot::FirstDate), DateLimits(0), Code1(),
                         Field(1, Slot::Periods)};
  m[Calc::YearFraction] = {Rate().RestoreOnly(), Duration().RestoreOnly(), Dates(), DateLimits(1)};
  m[Calc::RuleOf78] = loan;
  m[Calc::Factors] = {Rate(), Field(3, Slot::Periods)};
  m[Calc::DepreciationMACRS] = {Rate().RestoreOnly(), Field(1, Slot::AssetCost), Duration().RestoreOnly()};
  m[Calc::Probability] = {Field(2, Slot::CurrentAge), Field(3, Slot::TargetAge), Field(4, Slot::TargetAgeY)};
  // The rate sits in field 5 in this row. Its group follows from the slot and not from the field,
  // so restoring still writes it first, before the ages and the amount.
  m[Calc::PureEndowmentPremium] = {Field(2, Slot::CurrentAge), Field(3, Slot::TargetAge),
                                   Field(4, Slot::EndowmentPayment), Field(5, Slot::Rate)};
  m[Calc::WholeLifeAnnuityPremium] = {Field(2, Slot::CurrentAge), Field(3, Slot::TargetAge),
                                      Field(4, Slot::AnnuityPayment), Field(5, Slot::Rate)};
  m[Calc::TemporaryLifeAnnuityPremium] = {Field(1, Slot::CurrentAge), Field(2, Slot::TargetAge),
                                          Field(3, Slot::AnnuityPayment), Field(4, Slot::Rate),
                                          Field(5, Slot::DurationYears)};
  m[Calc::PureEndowmentPayment] = {Field(2, Slot::CurrentAge), Field(3, Slot::TargetAge),
                                   Field(4, Slot::EndowmentPremium), Field(5, Slot::Rate)};
  m[Calc::WholeLifeAnnuityPayment] = {Field(2, Slot::CurrentAge), Field(3, Slot::TargetAge),
                                      Field(4, Slot::AnnuityPremium), Field(5, Slot::Rate)};
  m[Calc::TemporaryLifeAnnuityPayment] = {Field(1, Slot::CurrentAge), Field(2, Slot::TargetAge),
                                          Field(3, Slot::AnnuityPremium), Field(4, Slot::Rate),
                                          Field(5, Slot::DurationYears)};
  m[Calc::PrepaidInterestLoan] = loan;
  m[Calc::InterestOnlyLoan] = loan;
  m[Calc::FixedPrincipalLoan] = loan;
  m[Calc::SinkingFundLoan] = {Rate(),     Field(1, Slot::SinkingFundRate), Code0(), Code1(),
                              Duration(), Field(5, Slot::PresentValue)};
  m[Calc::Investments] = {
      Rate(), Code0(), Code1(), Duration(), Field(4, Slot::Payment), Field(5, Slot::CurrentBalance)};
  m[Calc::PeriodsDays] = {Rate().RestoreOnly(), Duration().RestoreOnly(), Dates(), DateLimits(1), Code0()};
  m[Calc::BankHolidays] = {Rate().RestoreOnly(), Field(1, Slot::HolidayYear), Duration().RestoreOnly()};
  m[Calc::BSOptionPricing] = {Rate(),
                              Field(1, Slot::OptionTerm),
                              Field(2, Slot::StockPrice),
                              Field(3, Slot::DividendYield),
                              Field(4, Slot::StrikePrice),
                              Field(5, Slot::Volatility)};
  m[Calc::ExtraPrincipalPaymentsLoan] = with(loan, {Field(5, Slot::ExtraPayment)});
  m[Calc::WholeLifeInsurancePremium] = {Field(2, Slot::CurrentAge), Field(3, Slot::PolicyFaceValue),
                                        Field(4, Slot::Rate)};
  m[Calc::NYearTermInsurance] = {Field(2, Slot::CurrentAge), Field(3, Slot::InsuranceTerm),
                                 Field(4, Slot::PolicyFaceValue), Field(5, Slot::Rate)};
  // Relies on the row above being assigned already, since it copies it.
  m[Calc::NYearTermEndowment] = m[Calc::NYearTermInsurance];
  m[Calc::BondDuration] = with({Rate(), Dates(), DateLimits(1)}, {bondFields[0], bondFields[1], bondFields[2]});
  // Field 5 is the call price for OptionCallPut 0 and the put price for 1. Each has its own slot,
  // so switching the option type does not overwrite the other price.
  m[Calc::BSImpliedVolatility] = {Rate(),
                                  Field(1, Slot::OptionTerm),
                                  Field(2, Slot::StockPrice),
                                  Field(3, Slot::DividendYield),
                                  Field(4, Slot::StrikePrice),
                                  Field(5, Slot::CallPrice).If(O::OptionCallPut, {0}),
                                  Field(5, Slot::PutPrice).If(O::OptionCallPut, {1})};
  m[Calc::FractionalWithdrawals] = loan;
  return m;
}

// Decides whether a single field step is read from a date field or a number field when the pairs
// are built.
bool IsMapDateSlot(std::int32_t slot) { return slot == Slot::FirstDate || slot == Slot::SecondDate; }

// The restore group of each number slot; the date slots are in the dates group.
struct SlotGroup {
  RestoreGroup group;
  std::initializer_list<std::int32_t> slots;
};
// A new slot that is not an amount must be added here, or it is restored with the amounts. A slot
// belongs in one list only: the search stops at the first match, so a second entry would have no
// effect.
const SlotGroup kSlotGroups[] = {
    {kGroupRates,
     {Slot::Rate, Slot::EffectivePeriodicRate, Slot::InflationRate, Slot::TaxRate, Slot::CouponRate, Slot::MarketQuote,
      Slot::Points, Slot::DecliningBalanceFactor, Slot::FixedDepreciationPercent, Slot::SinkingFundRate,
      Slot::Volatility, Slot::DividendYield, Slot::VariableAddRate}},
    {kGroupCounts,
     {Slot::Periods, Slot::Years, Slot::AdvancePayments, Slot::AddSubtractDays, Slot::UsefulLife, Slot::CurrentAge,
      Slot::TargetAge, Slot::TargetAgeY, Slot::DurationYears, Slot::OptionTerm, Slot::InsuranceTerm}},
    {kGroupSecondInputs, {Slot::ChangePercent, Slot::ChangeAmount, Slot::PaymentPercent}},
    {kGroupDeferment, {Slot::DeferredPeriods}},
    {kGroupDates, {Slot::FirstDate, Slot::SecondDate}},
};

// Every other slot holds an amount.
RestoreGroup GroupOfSlot(std::int32_t slot) {
  for (const SlotGroup& g : kSlotGroups)
    for (std::int32_t s : g.slots)
      if (s == slot) return g.group;
  return kGroupAmounts;
}

}  // namespace

// Maps an option name to its current code in the saved values, which lets the table hold
// conditions as plain data. An option without a case reads as code 0.
std::int32_t OptionCode(const CXDocValues& v, SaveOption option) {
  switch (option) {
    case O::None: return 0;
    case O::DurationType: return v.DurationType;
    case O::GradientType: return v.GradientType;
    case O::AnnuityType: return v.AnnuityType;
    case O::CreditCardPaymentType: return v.CreditCardPaymentType;
    case O::FindRatePaymentType: return v.FindRatePaymentType;
    case O::FindValueType: return v.FindValueType;
    case O::BondYieldQuote: return v.BondYieldQuote;
    case O::OptionCallPut: return v.OptionCallPut;
    case O::DepreciationTypeClassic: return v.DepreciationTypeClassic;
    case O::FixedVariableInterest: return v.FixedVariableInterest;
  }
  return 0;
}

// Membership is compared with otherThan, which flips the answer for IfNot. With If on {4, 5}, code
// 5 is listed and the condition holds. With IfNot on {0}, code 2 is not listed and it holds, while
// code 0 is listed and it fails. An empty list never holds for If and always holds for IfNot.
bool SaveCondition::Holds(const CXDocValues& values) const {
  if (option == O::None) return true;
  const std::int32_t code = OptionCode(values, option);
  bool listed = false;
  for (std::int32_t i = 0; i < count; ++i) listed = listed || codes[static_cast<std::size_t>(i)] == code;
  return listed != otherThan;
}

// Returns a changed copy, so calls can be chained and a shared step can be reused in several rows.
SaveStep SaveStep::If(SaveOption option, std::initializer_list<std::int32_t> codes) const {
  return With(*this, Condition(option, codes, false));
}
SaveStep SaveStep::IfNot(SaveOption option, std::initializer_list<std::int32_t> codes) const {
  return With(*this, Condition(option, codes, true));
}

// Marks a copy of the step. RunGroup does not look at this flag, so the step is still restored
// whenever its conditions hold.
SaveStep SaveStep::RestoreOnly() const {
  SaveStep step = *this;
  step.restoreOnly = true;
  return step;
}

// Fields are grouped by what their slot holds, the other kinds by the kind itself. A duration is a
// count in either unit, and limits share the dates group so that they keep their place among the
// date writes.
std::int32_t SaveStep::Group() const {
  switch (kind) {
    case SaveKind::Field: return GroupOfSlot(slot);
    case SaveKind::Code: return index == 0 ? kGroupCompoundingPopup : kGroupPaymentPopup;
    case SaveKind::Duration: return kGroupCounts;
    case SaveKind::Dates:
    case SaveKind::DateLimits: return kGroupDates;
  }
  return kGroupAmounts;
}

// The table is built on the first call, once, and not changed afterwards, so a returned pointer
// stays valid until the program ends. A calculation without a row gives null, which callers have
// to check.
const std::vector<SaveStep>* SaveStepsOf(std::int32_t calculation) {
  static const std::map<std::int32_t, std::vector<SaveStep>> map = BuildMap();
  const auto found = map.find(calculation);
  return found == map.end() ? nullptr : &found->second;
}

// Resolves the row against the options as they stand now, so the result is out of date once an
// option changes. Pairs come out in row order, and a calculation without a row gives an empty
// list.
std::vector<SavedPair> SavedPairs(const CXDocValues& values, std::int32_t calculation) {
  std::vector<SavedPair> pairs;
  const std::vector<SaveStep>* steps = SaveStepsOf(calculation);
  if (!steps) return pairs;
  using In = SavedPair::Input;
  for (const SaveStep& step : *steps) {
    if (!step.Saved() || !step.Holds(values)) continue;
    switch (step.kind) {
      case SaveKind::Field:
        pairs.push_back({IsMapDateSlot(step.slot) ? In::Date : In::Number, step.index, step.slot});
        break;
      case SaveKind::Code: pairs.push_back({In::Popup, step.index, step.slot}); break;
      case SaveKind::Duration:
        // Only code 1 means periods; every other code is saved as years. Either way InputSaveField
        // fills both slots, so the choice settles which unit the typed number is in.
        pairs.push_back({In::Number, step.index, values.DurationType == 1 ? Slot::Periods : Slot::Years});
        break;
      case SaveKind::Dates:
        pairs.push_back({In::Date, 0, Slot::FirstDate});
        pairs.push_back({In::Date, 1, Slot::SecondDate});
        break;
      // Limits are a property of the date field and hold no input, so there is nothing to pair
      // with a slot.
      case SaveKind::DateLimits: break;
    }
  }
  return pairs;
}

}  // namespace memory
