/*
 * Turns the compounding pop-up's code into a figure and writes it as the subscript the current
 * calculation shows; code 365 with a chosen year length of 360 gives "360" where that length
 * counts. The payment code is used only for equivalent rates. ChangeNotation has to run first,
 * since it sets the flag tested here.
 */
#include "mainwindow/notation/periodsnotation.h"

#include <string>

#include "formatting/standardstrings.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace notation {

namespace {
constexpr std::int32_t kNever = 0, kDaily = 365, kContinuousCode = 999;
}  // namespace

void UpdateNotation(WMain& w) {
  if (!w.cv->CanUpdateNotation) return;
  const std::int32_t id = w.values->Calculation;
  const std::int32_t code = w.PopupPeriods(0).ValueSet;
  std::string first;
  if (code == kNever)
    first = "0";
  else if (code == kDaily && WMain::IsYearLengthBasedCalc(id))
    first = std::to_string(w.values->YearLength);
  else if (code == kContinuousCode)
    first = StandardStrings::sINF();
  else
    first = std::to_string(code);
  const std::string second = std::to_string(w.PopupPeriods(1).ValueSet);

  switch (id) {
    case Calc::EffectiveRates:
      w.Notation(0).SetText(first);
      w.BevelButtonResult(0).SetNotation("1");
      break;
    case Calc::EquivalentRates:
      w.Notation(0).SetText(first);
      w.BevelButtonResult(0).SetNotation(second);
      break;
    case Calc::PeriodicToAnnualRates:
    case Calc::FindRate: w.BevelButtonResult(0).SetNotation(first); break;
    // These keep what ChangeNotation set: the coupon frequency for the four bonds, a fixed 1 for
    // capitalized cost, and no pair for the zero bond yield.
    case Calc::BondBookValue:
    case Calc::BondDuration:
    case Calc::BondPrice:
    case Calc::BondYield:
    case Calc::CapitalizedCost:
    case Calc::ZeroBondYield: break;
    default: w.Notation(0).SetText(first); break;
  }
}

}  // namespace notation
