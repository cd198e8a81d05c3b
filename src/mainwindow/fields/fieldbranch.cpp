/*
 * Turns the branch tables into calls on the window's fields. FindBranch looks a calculation up in
 * the groups' tables, and RunBranch applies its effects one by one and then its tab order. Option
 * codes and named maxima are read from the window as each effect runs, so the tables themselves
 * hold no window state.
 */
#include "mainwindow/fields/fieldbranch.h"

#include "lifetables/lifetable.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/fields/agelimits.h"
#include "mainwindow/fields/fieldproperties.h"
#include "mainwindow/form/mminmax.h"

namespace fields {

namespace {

double Value(const WMain& w, const Limit& limit) {
  switch (limit.named) {
    case Named::None: return limit.value;
    case Named::MaxAmt: return limit.value * MMinMax::gMaxAmt;
    case Named::MaxPmt: return limit.value * MMinMax::gMaxPmt;
    case Named::MaxGradient: return limit.value * MMinMax::gMaxGradient;
    case Named::MaxAge: return limit.value * w.lifeTable.MaxAge();
  }
  return limit.value;
}

// An option without a case here would read as code 0 and match the rows listed for 0.
std::int32_t Code(const WMain& w, Option option) {
  const CXDocValues& v = *w.values;
  switch (option) {
    case Option::None: return 0;
    case Option::GradientType: return v.GradientType;
    case Option::FindRatePaymentType: return v.FindRatePaymentType;
    case Option::CreditCardPaymentType: return v.CreditCardPaymentType;
    case Option::FixedVariableInterest: return v.FixedVariableInterest;
    case Option::BondYieldQuote: return v.BondYieldQuote;
    case Option::DepreciationTypeClassic: return v.DepreciationTypeClassic;
  }
  return 0;
}

bool Holds(const WMain& w, const Condition& c) {
  // Needed because an empty condition lists no codes, so Matches would return false and
  // unconditional effects would never run.
  if (c.option == Option::None) return true;
  return c.Matches(Code(w, c.option));
}

void Run(WMain& w, const Effect& e) {
  // Rows for one field exclude each other by their codes. In classic depreciation, code 4 runs
  // only the 100 to 200 row of field 4, and code 2 only its Hide.
  if (!Holds(w, e.when)) return;
  switch (e.action) {
    case Action::Show:
      w.FieldInput(e.index).Properties(true, e.integer, Value(w, e.minimum), Value(w, e.maximum), e.kind);
      break;
    case Action::Hide: w.FieldInput(e.index).Properties(false); break;
    case Action::TermLimits: w.YearsPeriodsChangeProperties(); break;
    case Action::DateOnRow:
      w.FieldDate(e.index).SetVisible(true);
      // Index and row differ: a zero-coupon bond puts date 0 on row 2.
      w.FieldDate(e.index).SetTop(w.LabelInput(e.row).Top());
      break;
    case Action::FieldOnRow: w.FieldInput(e.index).SetTop(w.LabelInput(e.row).Top()); break;
    case Action::AgeLimits: w.PropertiesAge(-1); break;
    case Action::AgeTermLimits: PropertiesAgeTerm23(w, -1); break;
  }
}

}  // namespace

// The result points into a group's table, so the caller must not free it.
const Branch* FindBranch(std::int32_t calculation) {
  for (const auto* group :
       {&RatesBranches(), &PaymentsBranches(), &LoansBranches(), &AssetsBranches(), &MiscellaneousBranches(),
        &DatesBranches(), &InterestBranches(), &OptionsBranches(), &BondsBranches(), &LifeBranches()})
    for (const Branch& branch : *group)
      if (branch.calculation == calculation) return &branch;
  return nullptr;
}

void RunBranch(WMain& w, const Branch& branch) {
  for (const Effect& e : branch.effects) Run(w, e);
  switch (branch.tabOrder) {
    case TabOrder::Default: SetTabIndexesInput012345(w); break;
    case TabOrder::Own:
      for (const TabStop& stop : branch.tabStops) {
        if (stop.date)
          w.FieldDate(stop.index).SetTabIndex(stop.tabIndex);
        else
          w.FieldInput(stop.index).SetTabIndex(stop.tabIndex);
      }
      break;
    case TabOrder::Keep: break;
  }
}

}  // namespace fields
