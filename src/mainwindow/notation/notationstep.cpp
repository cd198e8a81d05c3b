/*
 * Decides which rate marks stand beside the inputs and on the first two result buttons.
 * ChangeNotation resets the marks, looks up the calculation's entry in a table, runs that entry's
 * visibility routine and then applies its short list of writes. The later stages depend on the
 * earlier ones: some routines leave rows or buttons untouched and rely on the reset, and the
 * writes override what a routine has just shown or hidden. The flag CanUpdateNotation carries the
 * outcome to UpdateNotation, which returns at once while it is false.
 */
#include "mainwindow/notation/notationstep.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace notation {

namespace {

constexpr std::array<int, 4> kRows{0, 3, 4, 5};

void ShowPair(WMain& w, int row, bool show) {
  w.Prefix(row).SetVisible(show);
  w.Notation(row).SetVisible(show);
}

void ClearResultMarks(WMain& w, int button) {
  w.BevelButtonResult(button).SetPrefix("");
  w.BevelButtonResult(button).SetNotation("");
}

// Shows the pair of one row (or none, with -1) and hides the others, in row order.
void ShowOnly(WMain& w, int shownRow) {
  for (int row : kRows) ShowPair(w, row, row == shownRow);
}

enum class Routine { Hide, Show, First, Coupon, Third, Fourth, Fifth };

// What a branch writes after its routine, in order.
struct Write {
  enum class What {
    PrefixText,
    HidePrefix,
    ShowPrefix,
    NotationText,
    HideNotation,
    ResultPrefix,
    ResultNotation,
    PlusRate
  };
  What what;
  // A row for the label writes, a button for the result writes, and for PlusRate a flag: 0 hides
  // it, another value shows it.
  int index = 0;
  std::string_view text{};
};
using W = Write::What;

struct Branch {
  std::int32_t calculation;
  // A branch with a choice applies only while the choice holds the code; the next branch of the
  // same id applies otherwise.
  std::int32_t CXDocValues::*choice = nullptr;
  std::int32_t code = 0;
  // False keeps UpdateNotation from overwriting a fixed subscript, such as the 12 of the equipment
  // lease, with the pop-up's periods.
  bool canUpdate = true;
  Routine routine = Routine::First;
  std::span<const Write> writes{};
};

// The spans in kBranches only point at these arrays, so they need static storage. Button 0's
// subscript is absent here because UpdateNotation writes it.
constexpr Write kEffectiveRates[] = {{W::ResultPrefix, 0, "j"}, {W::ResultPrefix, 1, "i"}, {W::ResultNotation, 1, ""}};
// The input is a periodic rate, so row 0 shows i without a subscript and both results carry j; the
// 1 on button 1 is fixed, while UpdateNotation fills button 0's subscript.
constexpr Write kPeriodicToAnnual[] = {{W::PrefixText, 0, "i"},
                                       {W::HideNotation, 0},
                                       {W::ResultPrefix, 0, "j"},
                                       {W::ResultPrefix, 1, "j"},
                                       {W::ResultNotation, 1, "1"}};
constexpr Write kFindRate[] = {{W::HidePrefix, 0},
                               {W::HideNotation, 0},
                               {W::ResultPrefix, 0, "j"},
                               {W::ResultPrefix, 1, "j"},
                               {W::ResultNotation, 1, "1"}};
// Shared by inflation, whose branch blocks UpdateNotation, and capitalized cost, which
// UpdateNotation skips, so the 1 survives either way.
constexpr Write kAnnualRow0[] = {{W::NotationText, 0, "1"}};
// The routine has hidden row 3; only its prefix comes back, so n stands without a subscript.
constexpr Write kFactors[] = {
    {W::PrefixText, 0, "i"}, {W::HideNotation, 0}, {W::ShowPrefix, 3}, {W::PrefixText, 3, "n"}};
// Puts j back on row 3, where the factors calculation may have left n.
constexpr Write kCouponRow3[] = {{W::PrefixText, 3, "j"}};
constexpr Write kZeroBondYield[] = {{W::ResultPrefix, 1, "j"}};
constexpr Write kFixedRate[] = {{W::PlusRate, 0}};
constexpr Write kVariableRate[] = {{W::PlusRate, 1}};
constexpr Write kMonthlyRow0[] = {{W::NotationText, 0, "12"}};
constexpr Write kAnnualRow4[] = {{W::NotationText, 4, "1"}};
constexpr Write kAnnualRow5[] = {{W::NotationText, 5, "1"}};

// Searched from the top, so a branch with a choice must stand before the plain one of the same id.
// Classic depreciation with code 3 shows row 4; with another code it falls to the next entry,
// which hides all pairs.
constexpr Branch kBranches[] = {
    {Calc::EffectiveRates, nullptr, 0, true, Routine::Show, kEffectiveRates},
    {Calc::EquivalentRates, nullptr, 0, true, Routine::Show, kEffectiveRates},
    {Calc::PeriodicToAnnualRates, nullptr, 0, true, Routine::Show, kPeriodicToAnnual},
    {Calc::FindRate, nullptr, 0, true, Routine::Show, kFindRate},
    {Calc::Inflation, nullptr, 0, false, Routine::First, kAnnualRow0},
    {Calc::Factors, nullptr, 0, true, Routine::First, kFactors},
    {Calc::BondBookValue, nullptr, 0, true, Routine::Coupon, kCouponRow3},
    {Calc::BondDuration, nullptr, 0, true, Routine::Coupon, kCouponRow3},
    {Calc::BSOptionPricing, nullptr, 0, true, Routine::Coupon, kCouponRow3},
    {Calc::BSImpliedVolatility, nullptr, 0, true, Routine::Coupon, kCouponRow3},
    {Calc::BondPrice, nullptr, 0, true, Routine::Coupon, kCouponRow3},
    {Calc::BondYield, nullptr, 0, true, Routine::Coupon, kCouponRow3},
    {Calc::ZeroBondPrice, nullptr, 0, true, Routine::First},
    {Calc::ZeroBondYield, nullptr, 0, true, Routine::Third, kZeroBondYield},
    {Calc::TermDate, nullptr, 0, true, Routine::Hide},
    {Calc::Time, nullptr, 0, true, Routine::Hide},
    {Calc::CompoundInterestDates, &CXDocValues::FixedVariableInterest, 0, true, Routine::First, kFixedRate},
    {Calc::CompoundInterestDates, nullptr, 0, true, Routine::Hide, kVariableRate},
    {Calc::ActuarialInterestDates, nullptr, 0, true, Routine::First},
    {Calc::SimpleInterestDates, nullptr, 0, true, Routine::First},
    {Calc::EquipmentLease, nullptr, 0, false, Routine::First, kMonthlyRow0},
    {Calc::CapitalizedCost, nullptr, 0, true, Routine::First, kAnnualRow0},
    {Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 3, false, Routine::Fourth, kAnnualRow4},
    {Calc::DepreciationClassic, nullptr, 0, false, Routine::Hide},
    {Calc::DepreciationMACRS, nullptr, 0, false, Routine::Hide},
    {Calc::DateSeries, nullptr, 0, false, Routine::Hide},
    {Calc::PeriodsDays, nullptr, 0, false, Routine::Hide},
    {Calc::YearFraction, nullptr, 0, false, Routine::Hide},
    {Calc::BankHolidays, nullptr, 0, false, Routine::Hide},
    {Calc::Probability, nullptr, 0, true, Routine::Hide},
    {Calc::PureEndowmentPremium, nullptr, 0, true, Routine::Fifth, kAnnualRow5},
    {Calc::PureEndowmentPayment, nullptr, 0, true, Routine::Fifth, kAnnualRow5},
    {Calc::WholeLifeAnnuityPremium, nullptr, 0, true, Routine::Fifth, kAnnualRow5},
    {Calc::WholeLifeAnnuityPayment, nullptr, 0, true, Routine::Fifth, kAnnualRow5},
    {Calc::NYearTermInsurance, nullptr, 0, true, Routine::Fifth, kAnnualRow5},
    {Calc::NYearTermEndowment, nullptr, 0, true, Routine::Fifth, kAnnualRow5},
    {Calc::TemporaryLifeAnnuityPremium, nullptr, 0, true, Routine::Fourth, kAnnualRow4},
    {Calc::TemporaryLifeAnnuityPayment, nullptr, 0, true, Routine::Fourth, kAnnualRow4},
    {Calc::WholeLifeInsurancePremium, nullptr, 0, true, Routine::Fourth, kAnnualRow4},
};
// Every other id, including one outside the list: row 0's pair.
constexpr Branch kOtherwise{0, nullptr, 0, true, Routine::First};

// The null test comes first, so a branch without a choice never reads through its member pointer.
const Branch& BranchOf(const WMain& w) {
  for (const Branch& b : kBranches)
    if (b.calculation == w.values->Calculation && (!b.choice || w.values.get()->*b.choice == b.code)) return b;
  return kOtherwise;
}

void Run(WMain& w, Routine routine) {
  switch (routine) {
    case Routine::Hide: NotationShow(w, false); break;
    case Routine::Show: NotationShow(w, true); break;
    case Routine::First: NotationShowFirst(w); break;
    case Routine::Coupon: NotationShowCoupon(w); break;
    case Routine::Third: NotationShowThird(w); break;
    case Routine::Fourth: NotationShowFourth(w); break;
    case Routine::Fifth: NotationShowFifth(w); break;
  }
}

void Apply(WMain& w, const Write& write) {
  const std::string text(write.text);
  switch (write.what) {
    case W::PrefixText: w.Prefix(write.index).SetText(text); break;
    case W::HidePrefix: w.Prefix(write.index).SetVisible(false); break;
    case W::ShowPrefix: w.Prefix(write.index).SetVisible(true); break;
    case W::NotationText: w.Notation(write.index).SetText(text); break;
    case W::HideNotation: w.Notation(write.index).SetVisible(false); break;
    case W::ResultPrefix: w.BevelButtonResult(write.index).SetPrefix(text); break;
    case W::ResultNotation: w.BevelButtonResult(write.index).SetNotation(text); break;
    case W::PlusRate: w.PlusRate.SetVisible(write.index != 0); break;
  }
}

bool IsCouponBond(std::int32_t id) {
  return id == Calc::BondBookValue || id == Calc::BondDuration || id == Calc::BondPrice || id == Calc::BondYield;
}

// The prefix "i" of a periodic rate stands 5 pixels below the caption's top, "j" level with it.
constexpr int kPeriodicPrefixDrop = 5;

}  // namespace

// Showing leaves the marks of the result buttons as they are; ChangeNotation has them emptied by
// its earlier call with false.
void NotationShow(WMain& w, bool show) {
  for (int row : kRows) ShowPair(w, row, row == 0 && show);
  if (!show)
    for (int button = 0; button <= 1; ++button) ClearResultMarks(w, button);
}

void NotationShowFirst(WMain& w) {
  ShowOnly(w, 0);
  ClearResultMarks(w, 0);
  ClearResultMarks(w, 1);
}

// Sets rows 0 and 3 only for the four coupon bonds. The two option calculations that also come
// here take the default, so those rows stay hidden as ChangeNotation left them.
void NotationShowCoupon(WMain& w) {
  switch (w.values->Calculation) {
    case Calc::BondBookValue:
    case Calc::BondDuration:
      ShowPair(w, 0, true);
      ShowPair(w, 3, true);
      break;
    case Calc::BondPrice:
      // Code 0 shows row 0's marks and code 1 hides them; another code leaves the row as it was,
      // which is hidden after ChangeNotation's reset.
      if (w.values->BondYieldQuote == 0)
        ShowPair(w, 0, true);
      else if (w.values->BondYieldQuote == 1)
        ShowPair(w, 0, false);
      ShowPair(w, 3, true);
      break;
    case Calc::BondYield:
      ShowPair(w, 0, false);
      ShowPair(w, 3, true);
      break;
    default: break;
  }
  ShowPair(w, 4, false);
  ShowPair(w, 5, false);
}

// Button 1 is emptied by the reset in ChangeNotation; called on its own, this would leave old
// marks there.
void NotationShowThird(WMain& w) {
  ShowOnly(w, -1);
  ClearResultMarks(w, 0);
}

void NotationShowFourth(WMain& w) {
  ShowOnly(w, 4);
  ClearResultMarks(w, 0);
  ClearResultMarks(w, 1);
}

void NotationShowFifth(WMain& w) {
  ShowOnly(w, 5);
  ClearResultMarks(w, 0);
  ClearResultMarks(w, 1);
}

void ChangeNotation(WMain& w) {
  // Two branches write i here and none writes j back, so the letter is restored before each
  // choice.
  w.Prefix(0).SetText("j");
  w.cv->CanUpdateNotation = true;
  NotationShow(w, false);
  const Branch& branch = BranchOf(w);
  if (!branch.canUpdate) w.cv->CanUpdateNotation = false;
  Run(w, branch.routine);
  for (const Write& write : branch.writes) Apply(w, write);
  // The coupon bonds show the coupon frequency on rows 0 and 3. The coupon pop-up's handler
  // writes it when its row changes; a switch that finds the pop-up on its row already raises no
  // change, so the frequency is written here as well.
  if (IsCouponBond(w.values->Calculation)) {
    // Row 3 comes first because row 0 copies its text. The bond yield gets row 0's text too,
    // although that pair is hidden there.
    w.Notation(3).SetText(std::to_string(w.values->BondCouponFrequency));
    w.Notation(0).SetText(w.Notation(3).Text());
  }
  w.Prefix(3).SetLeft(w.Prefix(0).Left());
  w.Notation(3).SetLeft(w.Notation(0).Left());
  const int top = w.LabelInput(0).Top();
  // Comes after the writes because they decide the letter. The top is set in both cases, so a drop
  // left by an earlier i is undone: with the caption at 100, i stands at 105 and j at 100.
  w.Prefix(0).SetTop(w.Prefix(0).Text() == "i" ? top + kPeriodicPrefixDrop : top);
}

}  // namespace notation
