/*
 * Decides whether the inputs of the current calculation are complete enough to calculate. A table
 * built at compile time maps each calculation id to the kinds of input it needs, and InputFilled
 * combines the number and date checks accordingly.
 */
#include "mainwindow/memory/requiredinputcheck.h"

#include <array>
#include <cstdint>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace memory {

namespace {
enum class Needs : std::uint8_t { Numbers, Dates, NumbersThenDates, NumbersThenFirstDate };

struct Row {
  std::int32_t id;
  Needs needs;
};

// The calculations that need more than their numbers.
constexpr Row kWithDates[] = {
    {Calc::Time, Needs::Dates},
    {Calc::YearFraction, Needs::Dates},
    {Calc::PeriodsDays, Needs::Dates},
    {Calc::CompoundInterestDates, Needs::NumbersThenDates},
    {Calc::ActuarialInterestDates, Needs::NumbersThenDates},
    {Calc::SimpleInterestDates, Needs::NumbersThenDates},
    {Calc::BondPrice, Needs::NumbersThenDates},
    {Calc::BondYield, Needs::NumbersThenDates},
    {Calc::BondBookValue, Needs::NumbersThenDates},
    {Calc::ZeroBondPrice, Needs::NumbersThenDates},
    {Calc::ZeroBondYield, Needs::NumbersThenDates},
    {Calc::BondDuration, Needs::NumbersThenDates},
    {Calc::TermDate, Needs::NumbersThenFirstDate},
    {Calc::DateSeries, Needs::NumbersThenFirstDate},
};

// Must not be below the largest id in kWithDates: a row beyond the table's end would stop the
// compile-time build.
constexpr std::int32_t kLastId = 57;

// Indexed by calculation id, built once at compile time: the check runs on every keystroke.
constexpr std::array<Needs, kLastId + 1> MakeTable() {
  // Every id starts as needing numbers only; the listed rows then overwrite their own entries.
  std::array<Needs, kLastId + 1> table{};
  for (Needs& needs : table) needs = Needs::Numbers;
  for (const Row& row : kWithDates) table[static_cast<std::size_t>(row.id)] = row.needs;
  return table;
}
constexpr std::array<Needs, kLastId + 1> kNeeds = MakeTable();

// An id outside 0 to 57 counts as needing numbers only, so the table is not read out of bounds.
Needs NeedsOf(std::int32_t id) {
  return id >= 0 && id <= kLastId ? kNeeds[static_cast<std::size_t>(id)] : Needs::Numbers;
}
}  // namespace

bool InputDatesFilled(WMain& w) { return w.FieldDate(0).IsValid && w.FieldDate(1).IsValid; }

// Goes by the id in the document values, not by LastCalc. For NumbersThenFirstDate the second date
// is not looked at, so an invalid one does not hold the calculation back.
bool InputFilled(WMain& w) {
  switch (NeedsOf(w.values->Calculation)) {
    case Needs::Dates: return w.InputDatesFilled();
    case Needs::NumbersThenDates: return w.InputNumbersFilled() && w.InputDatesFilled();
    case Needs::NumbersThenFirstDate: return w.InputNumbersFilled() && w.FieldDate(0).IsValid;
    case Needs::Numbers: break;
  }
  return w.InputNumbersFilled();
}

}  // namespace memory
