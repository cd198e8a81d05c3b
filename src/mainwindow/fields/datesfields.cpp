// The fields of the Dates group. 9, 30 and 46 take two dates and no number; 24 adds a number
// of days to one date, 29 steps a number of periods from one date, 47 takes a year. The date
// limits are set apart, when a date is typed or restored (datelimits.h).
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldbranch.h"
#include "mainwindow/form/mminmax.h"

namespace fields {

namespace {

// The start date on row 0, the end date on row 1, no number field.
Branch TwoDates(std::int32_t id) {
  return {id,
          {Hide(0), DateOnRow(0, 0), Hide(1), DateOnRow(1, 1), Hide(2), Hide(3), Hide(4), Hide(5)},
          TabOrder::Own,
          {DateTab(0, 0), DateTab(1, 1)}};
}

}  // namespace

const std::vector<Branch>& DatesBranches() {
  static const std::vector<Branch> branches = {
      TwoDates(Calc::Time),
      TwoDates(Calc::YearFraction),
      // Row 2 holds the periods pop-up.
      TwoDates(Calc::PeriodsDays),
      // A year's days either way; the minus sign is accepted because the minimum is negative.
      {Calc::TermDate,
       {Hide(0), DateOnRow(0, 0), Show(1, kInteger, -366, 366, kCount), Hide(2), Hide(3), Hide(4), Hide(5)},
       TabOrder::Own,
       {DateTab(0, 0), NumberTab(1, 1)}},
      // Row 0 holds the periods pop-up; the number of periods follows the term limits and is
      // converted when the periods per year change.
      {Calc::DateSeries,
       {Hide(0), Show(1, kInteger, 0, 600, kCount), Hide(2), DateOnRow(0, 2), Hide(3), Hide(4), Hide(5)},
       TabOrder::Own,
       {NumberTab(1, 0), DateTab(0, 1)}},
      // The country is chosen in row 0. The tab order stays as the previous calculation left it.
      {Calc::BankHolidays,
       {Hide(0), Show(1, kInteger, MMinMax::kBankHolidayMinYear, MMinMax::kBankHolidayMaxYear, kCount), Hide(2),
        Hide(3), Hide(4), Hide(5)},
       TabOrder::Keep},
  };
  return branches;
}

}  // namespace fields
