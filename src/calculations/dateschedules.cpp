/*
 * Builds the tables of a date series, year fractions, whole periods with odd days, and bank
 * holidays. Each function sets the row count first and then fills cells by row and column, both
 * counted from 1. The year fraction table follows a constant list of lines, while the others take
 * their length from the input. Only the date series reports to a run and can be stopped part way.
 */
#include "calculations/dateschedules.h"

#include <cstdlib>
#include <iterator>

#include "dates/actuarialdaycount.h"
#include "dates/bankholidays.h"
#include "dates/datestepping.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "texts/locpopups.h"

namespace calculations {

namespace {
// Column 1 is filled through SetFirst with the date and its period number, so the day counts begin
// at column 2.
constexpr std::int32_t kSeriesExactDays = 2;
constexpr std::int32_t kSeries30360Days = 3;
constexpr std::int32_t kSeries30E360Days = 4;
constexpr std::int32_t kSeriesActuarialDays = 5;
constexpr std::int32_t kYearFractionDecimals = 9;

// The kind decides which fields of a line are read: a caption uses its text, a day count its name
// and convention, an actuarial line its text, frequency and year length.
enum class FractionLineKind { Empty, Caption, Daycount, Actuarial };

// One row of the year fraction table. Build it with the helpers below, which fill the fields its
// kind does not use with empty values.
struct FractionLine {
  FractionLineKind kind;
  // A function and not a finished string, so the text is fetched when the table is built and the
  // list can stay constant.
  std::string (*text)(std::string_view lang);  // captions and frequency words
  const char* name;                            // the conventions' own names
  DayCount dayCount;
  PeriodsPerYear periodsPerYear;
  YearLength yearLength;
};

// Fills the text field of gaps and named conventions, so that the pointer is never null.
std::string NoFractionText(std::string_view) { return ""; }

constexpr FractionLine FractionGap() { return {FractionLineKind::Empty, NoFractionText, "", {}, {}, {}}; }
constexpr FractionLine FractionCaption(std::string (*text)(std::string_view)) {
  return {FractionLineKind::Caption, text, "", {}, {}, {}};
}
constexpr FractionLine FractionConvention(const char* name, DayCount dayCount) {
  return {FractionLineKind::Daycount, NoFractionText, name, dayCount, {}, {}};
}
constexpr FractionLine FractionActuarial(std::string (*word)(std::string_view), PeriodsPerYear ppy, YearLength year) {
  return {FractionLineKind::Actuarial, word, "", {}, ppy, year};
}

using D = DayCount;
using P = PeriodsPerYear;
using Y = YearLength;
// The order here is the order of the rows on show, and adding or removing a line changes the row
// count the header announces. The same frequency can stand under several year lengths: weekly
// appears for 365, 364 and 360 days.
const FractionLine kFractionLines[] = {
    FractionCaption(MDaycount::DaycountActGroup),
    FractionConvention("act/act", D::kActAct),
    FractionConvention("act/act EUR", D::kActActEur),
    FractionConvention("act/365 F", D::kAct365Fixed),
    FractionConvention("act/365 L", D::kAct365Leap),
    FractionConvention("act/365 NL", D::kAct365NoLeap),
    FractionConvention("act/360", D::kAct360),
    FractionGap(),
    FractionCaption(MDaycount::Daycount30Group),
    FractionConvention("30/360", D::k30360),
    FractionConvention("30E/360", D::k30E360),
    FractionConvention("30E+/360", D::k30EPlus360),
    FractionConvention("30/360 ISDA", D::k30360Isda),
    FractionConvention("30/360 US Bond", D::k30360UsBond),
    FractionGap(),
    FractionCaption(MDaycount::Daycount30FebGroup),
    FractionConvention("30E/360 ISDA", D::k30E360Isda),
    FractionConvention("30/360 US", D::k30360Us),
    FractionConvention("30/360 SIA", D::k30360Sia),
    FractionConvention("30/360 BMA", D::k30360Bma),
    FractionConvention("30/360 IT", D::k30360It),
    FractionGap(),
    FractionCaption(MDaycount::DaycountActuarial365DayYearGroup),
    FractionActuarial(LocPopups::FrequencyAnnually, P::kAnnually, Y::k365Days),
    FractionActuarial(LocPopups::FrequencySemiannually, P::kSemiannually, Y::k365Days),
    FractionActuarial(LocPopups::FrequencyQuarterly, P::kQuarterly, Y::k365Days),
    FractionActuarial(LocPopups::FrequencyBiMonthly, P::kBimonthly, Y::k365Days),
    FractionActuarial(LocPopups::FrequencyMonthly, P::kMonthly, Y::k365Days),
    FractionActuarial(LocPopups::FrequencySemiMonthly, P::kSemimonthly, Y::k365Days),
    FractionActuarial(LocPopups::FrequencyBiWeekly, P::kBiweekly, Y::k365Days),
    FractionActuarial(LocPopups::FrequencyWeekly, P::kWeekly, Y::k365Days),
    FractionActuarial(LocPopups::FrequencyDaily, P::kDaily, Y::k365Days),
    FractionGap(),
    FractionCaption(MDaycount::DaycountActuarial364DayYearGroup),
    FractionActuarial(LocPopups::FrequencyBiWeekly, P::kBiweekly, Y::k364Days),
    FractionActuarial(LocPopups::FrequencyWeekly, P::kWeekly, Y::k364Days),
    FractionGap(),
    FractionCaption(MDaycount::DaycountActuarial360DayYearGroup),
    FractionActuarial(LocPopups::FrequencyAnnually, P::kAnnually, Y::k360Days),
    FractionActuarial(LocPopups::FrequencySemiannually, P::kSemiannually, Y::k360Days),
    FractionActuarial(LocPopups::FrequencyQuarterly, P::kQuarterly, Y::k360Days),
    FractionActuarial(LocPopups::FrequencyBiMonthly, P::kBimonthly, Y::k360Days),
    FractionActuarial(LocPopups::FrequencyMonthly, P::kMonthly, Y::k360Days),
    FractionActuarial(LocPopups::FrequencySemiMonthly, P::kSemimonthly, Y::k360Days),
    FractionActuarial(LocPopups::PeriodsBiWeekly, P::kBiweekly, Y::k360Days),
    FractionActuarial(LocPopups::FrequencyWeekly, P::kWeekly, Y::k360Days),
    FractionActuarial(LocPopups::FrequencyDaily, P::kDaily, Y::k360Days),
};
}  // namespace

Schedule DateSeriesSchedule(const DateSeriesTerms& t, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = std::abs(t.periods);
  // The sign is kept apart from the count, so the loop runs upward either way. Zero periods give a
  // table of the start row alone.
  const std::int32_t direction = t.periods > 0 ? 1 : t.periods < 0 ? -1 : 0;
  const std::int32_t ppy = PerYear(t.periodsPerYear);
  OTActuarialDaycount actuarial;

  s.SetRowCount(n + 1);
  run.Reset(n);
  std::int32_t previous = MDates::AdjustDate(t.startDay, ppy, 0, 0);
  run.Increment(1);
  s.SetFirst(1, ScheduleCell::Date(previous), ScheduleCell::Count(0));
  for (std::int32_t i = 1; i <= n; ++i) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    // Each date is stepped from the start, so a shift the date rule makes to one date does not
    // carry into the next. For -3 periods the steps are -1, -2 and -3.
    const std::int32_t day = MDates::AdjustDate(t.startDay, ppy, i * direction, t.dateRule);
    run.Increment(i + 1);
    s.SetFirst(i + 1, ScheduleCell::Date(day), ScheduleCell::Count(i));
    // Going backward, the new date is the earlier one. Swapping the ends keeps the span running
    // from earlier to later, so the counts do not turn negative merely because of the direction.
    const std::int32_t from = direction > 0 ? previous : day;
    const std::int32_t to = direction > 0 ? day : previous;
    s.Set(i + 1, kSeriesExactDays, ScheduleCell::Count(MDates::ExactTimeDays(from, to)));
    // The day count returns a fraction of a 360-day year, and multiplying by 360 turns it back
    // into days: one 30-day month is 1/12, which gives 30.
    s.Set(i + 1, kSeries30360Days, ScheduleCell::Count(MDaycount::Daycount(DayCount::k30360, from, to) * 360));
    s.Set(i + 1, kSeries30E360Days, ScheduleCell::Count(MDaycount::Daycount(DayCount::k30E360, from, to) * 360));
    s.Set(i + 1, kSeriesActuarialDays, ScheduleCell::Count(actuarial.DaysBetween(from, to, ppy)));
    // Moved on only after all four counts are taken, since they measure from the neighbouring date
    // and not from the start.
    previous = day;
  }
  run.Done();
  return s;
}

// Walks the constant list once, writing a label in column 1 and, for conventions and actuarial
// lines, the year fraction in column 2. The span is passed on as given, without putting its days
// in order.
Schedule YearFractionsSchedule(const DateSpan& span) {
  Schedule s;
  OTActuarialDaycount actuarial;
  // Stops the build when the list and the announced row count differ, since the table is sized by
  // the constant but filled from the list.
  static_assert(std::size(kFractionLines) == kYearFractionsRows);
  s.SetRowCount(kYearFractionsRows);
  std::int32_t row = 1;
  for (const FractionLine& line : kFractionLines) {
    switch (line.kind) {
      // Sets no cell, but the row number still advances after the switch, which leaves the blank
      // row between groups.
      case FractionLineKind::Empty: break;
      case FractionLineKind::Caption: s.Set(row, 1, s.Text(line.text(""))); break;
      case FractionLineKind::Daycount:
        s.Set(row, 1, s.Text(line.name));
        s.Set(row, 2,
              ScheduleCell::Factor(MDaycount::Daycount(line.dayCount, span.startDay, span.endDay),
                                   kYearFractionDecimals));
        break;
      case FractionLineKind::Actuarial:
        s.Set(row, 1, s.Text(line.text("")));
        s.Set(row, 2,
              ScheduleCell::Factor(actuarial.YearFraction(span.startDay, span.endDay, PerYear(line.periodsPerYear),
                                                          Days(line.yearLength)),
                                   kYearFractionDecimals));
        break;
    }
    ++row;
  }
  return s;
}

Schedule PeriodsDaysSchedule(const DateSpan& span, const std::vector<CompoundingRow>& compoundings) {
  Schedule s;
  // One counter serves all rows and keeps its fields between them. Where a frequency is refused,
  // the figures shown therefore depend on the compoundings listed before it, so the order of the
  // input matters.
  OTActuarialDaycount actuarial;
  s.SetRowCount(static_cast<std::int32_t>(compoundings.size()));
  std::int32_t row = 1;
  for (const auto& [text, perYear] : compoundings) {
    // The count keeps the frequency even where it refuses it.
    actuarial.CalculateDaycount(span.startDay, span.endDay, PerYear(perYear));
    const bool continuous = perYear == PeriodsPerYear::kContinuously;
    s.Set(row, 1, s.Text(text));
    s.Set(row, 2, continuous ? s.Text("-") : ScheduleCell::Count(actuarial.fullPeriods));
    s.Set(row, 3, continuous ? s.Text("-") : ScheduleCell::Count(actuarial.oddDays));
    ++row;
  }
  return s;
}

// The calendar fills both arrays in place. They are parallel: the name at an index belongs to the
// day at the same index, so they must not be sorted or filtered separately.
HolidayList BankHolidays(OTBankHolidays& calendar, const std::string& country, std::int32_t year) {
  HolidayList list;
  std::int32_t status = 0;
  calendar.FillHolidayKeyNameDaynumberArrays(country, year, list.names, list.days, status);
  return list;
}

Schedule BankHolidaysSchedule(const HolidayList& holidays) {
  Schedule s;
  // The days alone decide the number of rows; names beyond the last day are not shown, and a year
  // without holidays gives an empty table.
  const auto count = static_cast<std::int32_t>(holidays.days.size());
  s.SetRowCount(count);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    s.Set(i + 1, 1, ScheduleCell::LongDate(holidays.days[at]));
    // A day without a matching name gets an empty text instead of a read past the end: with 10
    // days and 9 names, row 10 shows its date and no name.
    s.Set(i + 1, 2, s.Text(at < holidays.names.size() ? holidays.names[at] : std::string()));
  }
  return s;
}

}  // namespace calculations
