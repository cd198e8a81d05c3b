#include "mainwindow/rules/termlimits.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace rules {

namespace {

struct PeriodsRow {
  std::int32_t periodsPerYear;
  TermMaxima maxima;
};

// Terms of at most 100 years, but 50 years of weeks and 10 years of days; deferments of at most
// 50 years, but 10 years of half months, fortnights and weeks and one year of days. (In years
// the deferment stops at 10.)
constexpr PeriodsRow kInPeriods[] = {
    {1, {100, 50}},    {2, {200, 100}},   {4, {400, 200}},   {6, {600, 300}},    {12, {1200, 600}},
    {24, {2400, 240}}, {26, {2600, 260}}, {52, {2600, 520}}, {360, {3600, 360}}, {365, {3650, 365}},
};

}  // namespace

TermMaxima TermMaximaFor(std::int32_t durationType, std::int32_t periodsPerYear) {
  if (durationType == 0) return {100, 10};
  for (const PeriodsRow& row : kInPeriods)
    if (row.periodsPerYear == periodsPerYear) return row.maxima;
  return {0, 0};
}

void YearsPeriodsChangeProperties(WMain& w) {
  const TermMaxima m = TermMaximaFor(w.values->DurationType, w.cv->InputPaymentPeriods);
  const double term = m.term;
  const double deferment = m.deferment;
  switch (w.values->Calculation) {
    // No term field: 17 and 18 hold a current balance in FieldInput(3), 13 a debt, 21 a
    // residual value; the others have no term at all.
    case Calc::Time:
    case Calc::CompoundInterestDates:
    case Calc::ActuarialInterestDates:
    case Calc::SimpleInterestDates:
    case Calc::CreditCards:
    case Calc::SavingsGoal:
    case Calc::PeriodicWithdrawals:
    case Calc::Inflation:
    case Calc::EquipmentLease:
    case Calc::TermDate: return;
    case Calc::Annuity:
      w.FieldInput(3).MinMax(1, term);
      w.FieldInput(5).MinMax(0, deferment);
      return;
    case Calc::Perpetuity: w.FieldInput(3).MinMax(0, deferment); return;
    case Calc::DateSeries: w.FieldInput(1).MinMax(-term, term); return;
    default: w.FieldInput(3).MinMax(1, term); return;
  }
}

}  // namespace rules
