#include "mainwindow/memory/restorefield.h"

#include <cstddef>
#include <string>

#include "base/convert.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/savedinputslots.h"

namespace memory {

namespace {
namespace G = MGlobalsAndConstants;

constexpr std::size_t kPrecisionSwitch = 2;  // G::gPrecision: keep typed decimals on a switch

// How a slot's value becomes a field's text, and what a slot without a value shows.
enum class Shown {
  Typed,         // the typed decimals (or the default ones); empty slot: text unchanged
  Whole,         // no decimals; empty slot: text unchanged
  Deferred,      // no decimals; empty slot: "1"
  SignedDays,    // no decimals; empty slot: empty
  Quote,         // always the typed decimals; empty slot: empty
  ChangeAmount,  // the typed decimals, empty for a negative one in a perpetuity; empty slot: empty
  PlainYear,     // digits without grouping; empty slot: text unchanged
  Date,          // the day number as a date in the system's format; empty slot: empty
};

struct SlotRule {
  std::int32_t slot;
  Shown shown;
};

constexpr SlotRule kRules[] = {
    {Slot::FirstDate, Shown::Date},
    {Slot::SecondDate, Shown::Date},
    {Slot::Periods, Shown::Whole},
    {Slot::Years, Shown::Whole},
    {Slot::AdvancePayments, Shown::Whole},
    {Slot::UsefulLife, Shown::Whole},
    {Slot::UnitsPerYear, Shown::Whole},
    {Slot::CurrentAge, Shown::Whole},
    {Slot::TargetAge, Shown::Whole},
    {Slot::TargetAgeY, Shown::Whole},
    {Slot::DurationYears, Shown::Whole},
    {Slot::InsuranceTerm, Shown::Whole},
    {Slot::DeferredPeriods, Shown::Deferred},
    {Slot::AddSubtractDays, Shown::SignedDays},
    {Slot::MarketQuote, Shown::Quote},
    {Slot::ChangeAmount, Shown::ChangeAmount},
    {Slot::HolidayYear, Shown::PlainYear},
};

// The slots whose default decimals are the percentage decimals; every other slot, the
// percentages of the depreciation methods and of the sinking fund included, has the currency's.
constexpr std::int32_t kPercentageDecimals[] = {
    Slot::Rate,          Slot::ChangePercent, Slot::PaymentPercent,  Slot::EffectivePeriodicRate,
    Slot::InflationRate, Slot::TaxRate,       Slot::CouponRate,      Slot::Volatility,
    Slot::OptionTerm,    Slot::DividendYield, Slot::VariableAddRate,
};

Shown ShownFor(std::int32_t slot) {
  for (const SlotRule& rule : kRules)
    if (rule.slot == slot) return rule.shown;
  return Shown::Typed;
}

std::int32_t DefaultDecimals(std::int32_t slot) {
  for (std::int32_t percent : kPercentageDecimals)
    if (percent == slot) return G::gPercentageRounding;
  return MNumberFormatting::PrecisionCur();
}

std::int32_t TypedDecimals(WMain& w, std::int32_t slot) {
  const CXDocValues& values = *w.values;
  const bool keepTyped = G::gPrecision[kPrecisionSwitch] || w.Application().Flags().activating;
  return keepTyped ? values.SavedInputPrecision[static_cast<std::size_t>(slot)] : DefaultDecimals(slot);
}

template <class Field>
void SetTextAndCaretAtEnd(Field& field, const std::string* text) {
  if (text) field.SetText(*text);
  field.SetSelStart(field.Length());
}
}  // namespace

void InputRestoreField(WMain& w, std::int32_t index, std::int32_t slot) {
  const CXDocValues& values = *w.values;
  const auto at = static_cast<std::size_t>(slot);
  const bool held = values.SavedInputValid[at];
  const double value = values.SavedInput[at];
  const Shown shown = ShownFor(slot);
  const std::string empty;

  if (shown == Shown::Date) {
    const std::string date = held ? MDates::DaynumberToDateString(platform::CInt32(value)) : empty;
    SetTextAndCaretAtEnd(w.FieldDate(index), &date);
    return;
  }

  std::string text;
  const std::string* write = &text;
  switch (shown) {
    case Shown::Typed:
      if (held)
        text = MNumberFormatting::FormatDoubleWP(value, TypedDecimals(w, slot));
      else
        write = nullptr;
      break;
    case Shown::Whole:
      if (held)
        text = MNumberFormatting::FormatDoubleWP(value, 0);
      else
        write = nullptr;
      break;
    case Shown::Deferred: text = held ? MNumberFormatting::FormatDoubleWP(value, 0) : "1"; break;
    case Shown::SignedDays:
      if (held) text = MNumberFormatting::FormatDoubleWP(value, 0);
      break;
    case Shown::Quote:
      if (held) text = MNumberFormatting::FormatDoubleWP(value, values.SavedInputPrecision[at]);
      break;
    case Shown::ChangeAmount:
      if (held && !(values.Calculation == Calc::Perpetuity && value < 0))
        text = MNumberFormatting::FormatDoubleWP(value, TypedDecimals(w, slot));
      break;
    case Shown::PlainYear:
      if (held)
        text = std::to_string(platform::RoundCInt32(value));
      else
        write = nullptr;
      break;
    case Shown::Date: break;
  }
  SetTextAndCaretAtEnd(w.FieldInput(index), write);
}

}  // namespace memory
