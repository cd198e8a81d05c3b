#include "mainwindow/fields/datelimits.h"

#include <array>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/form/mminmax.h"
#include "tables/maintable.h"

namespace fields {

namespace {

using MMinMax::kFirstDay;
using MMinMax::kLastDay;

// The carets of both date fields, kept across a step that assigns their texts again.
class Carets {
public:
  explicit Carets(WMain& w) : w_(w), at_{w.FieldDate(0).SelStart(), w.FieldDate(1).SelStart()} {}
  void Restore() {
    w_.FieldDate(0).SetSelStart(at_[0]);
    w_.FieldDate(1).SetSelStart(at_[1]);
  }

private:
  WMain& w_;
  std::array<int, 2> at_;
};

void CheckAgain(OTEditDateField& field) { field.SetText(field.Text()); }

// 10 with a variable rate: both dates within the table's span, the start no later than a
// valid end. The day numbers are read whether the fields are valid or not: a day outside the
// span opens the other field to the whole span and checks the field outside it again.
void TableRule(WMain& w) {
  const std::int32_t lo = w.mainTable.minimumDay;
  const std::int32_t hi = w.mainTable.maximumDay;
  OTEditDateField& start = w.FieldDate(0);
  OTEditDateField& end = w.FieldDate(1);
  auto inSpan = [&](std::int32_t day) { return lo <= day && day <= hi; };
  if (inSpan(end.DayNumber)) {
    start.PropertiesDaynumber(true, lo, end.DayNumber);
  } else {
    start.PropertiesDaynumber(true, lo, hi);
    CheckAgain(end);
  }
  if (inSpan(start.DayNumber)) {
    end.PropertiesDaynumber(true, start.DayNumber, hi);
  } else {
    end.PropertiesDaynumber(true, lo, hi);
    CheckAgain(start);
  }
}

bool StandardDates(std::int32_t id) {
  using namespace Calc;
  for (std::int32_t c : {Time, ActuarialInterestDates, SimpleInterestDates, BondPrice, BondYield, BondBookValue,
                         ZeroBondPrice, ZeroBondYield, YearFraction, PeriodsDays, BondDuration})
    if (id == c) return true;
  return false;
}

}  // namespace

void DateProperties(WMain& w, std::int32_t k) {
  Carets carets(w);
  const std::int32_t id = w.values->Calculation;
  if (id == Calc::TermDate || id == Calc::DateSeries) {
    // One date; FieldDate(1) stays hidden and untouched.
    w.FieldDate(0).PropertiesDaynumber(true, kFirstDay, kLastDay);
  } else if (StandardDates(id) || (id == Calc::CompoundInterestDates && w.values->FixedVariableInterest == 0)) {
    DateStandardProperties(w, k);
  } else if (id == Calc::CompoundInterestDates) {
    TableRule(w);
  }
  if ((k == 0 || k == 1) && !w.FieldDate(k).IsValid) carets.Restore();
}

void DateStandardProperties(WMain& w, std::int32_t k) {
  Carets carets(w);
  OTEditDateField& start = w.FieldDate(0);
  OTEditDateField& end = w.FieldDate(1);
  if (k == 1) {
    start.PropertiesDaynumber(true, kFirstDay, end.IsValid ? end.DayNumber : kLastDay);
    CheckAgain(start);
    if (start.IsValid) end.PropertiesDaynumber(true, start.DayNumber, kLastDay);
  } else if (k == 0) {
    end.PropertiesDaynumber(true, start.IsValid ? start.DayNumber : kFirstDay, kLastDay);
    CheckAgain(end);
    if (end.IsValid) start.PropertiesDaynumber(true, kFirstDay, end.DayNumber);
  }
  carets.Restore();
}

}  // namespace fields
