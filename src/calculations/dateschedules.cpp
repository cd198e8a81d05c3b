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
constexpr std::int32_t kSeriesExactDays = 2;
constexpr std::int32_t kSeries30360Days = 3;
constexpr std::int32_t kSeries30E360Days = 4;
constexpr std::int32_t kSeriesActuarialDays = 5;
constexpr std::int32_t kSeries30360Code = 3;
constexpr std::int32_t kSeries30E360Code = 4;
constexpr std::int32_t kPeriodsContinuousCode = 999;
constexpr std::int32_t kYearFractionDecimals = 9;

enum class FractionLineKind { Empty, Caption, Daycount, Actuarial };

struct FractionLine {
  FractionLineKind kind;
  std::string (*text)(std::string_view lang);  // captions and frequency words
  const char* name;                            // the conventions' own names
  std::int32_t code;                           // day-count code, or periods per year
  std::int32_t yearLength;
};

std::string NoFractionText(std::string_view) { return ""; }

constexpr FractionLine FractionGap() { return {FractionLineKind::Empty, NoFractionText, "", 0, 0}; }
constexpr FractionLine FractionCaption(std::string (*text)(std::string_view)) {
  return {FractionLineKind::Caption, text, "", 0, 0};
}
constexpr FractionLine FractionConvention(const char* name, std::int32_t code) {
  return {FractionLineKind::Daycount, NoFractionText, name, code, 0};
}
constexpr FractionLine FractionActuarial(std::string (*word)(std::string_view), std::int32_t ppy, std::int32_t year) {
  return {FractionLineKind::Actuarial, word, "", ppy, year};
}

const FractionLine kFractionLines[] = {
    FractionCaption(MDaycount::DaycountActGroup),
    FractionConvention("act/act", 2),
    FractionConvention("act/act EUR", 22),
    FractionConvention("act/365 F", 0),
    FractionConvention("act/365 L", 23),
    FractionConvention("act/365 NL", 21),
    FractionConvention("act/360", 1),
    FractionGap(),
    FractionCaption(MDaycount::Daycount30Group),
    FractionConvention("30/360", 3),
    FractionConvention("30E/360", 4),
    FractionConvention("30E+/360", 5),
    FractionConvention("30/360 ISDA", 6),
    FractionConvention("30/360 US Bond", 12),
    FractionGap(),
    FractionCaption(MDaycount::Daycount30FebGroup),
    FractionConvention("30E/360 ISDA", 8),
    FractionConvention("30/360 US", 9),
    FractionConvention("30/360 SIA", 10),
    FractionConvention("30/360 BMA", 11),
    FractionConvention("30/360 IT", 7),
    FractionGap(),
    FractionCaption(MDaycount::DaycountActuarial365DayYearGroup),
    FractionActuarial(LocPopups::FrequencyAnnually, 1, 365),
    FractionActuarial(LocPopups::FrequencySemiannually, 2, 365),
    FractionActuarial(LocPopups::FrequencyQuarterly, 4, 365),
    FractionActuarial(LocPopups::FrequencyBiMonthly, 6, 365),
    FractionActuarial(LocPopups::FrequencyMonthly, 12, 365),
    FractionActuarial(LocPopups::FrequencySemiMonthly, 24, 365),
    FractionActuarial(LocPopups::FrequencyBiWeekly, 26, 365),
    FractionActuarial(LocPopups::FrequencyWeekly, 52, 365),
    FractionActuarial(LocPopups::FrequencyDaily, 365, 365),
    FractionGap(),
    FractionCaption(MDaycount::DaycountActuarial364DayYearGroup),
    FractionActuarial(LocPopups::FrequencyBiWeekly, 26, 364),
    FractionActuarial(LocPopups::FrequencyWeekly, 52, 364),
    FractionGap(),
    FractionCaption(MDaycount::DaycountActuarial360DayYearGroup),
    FractionActuarial(LocPopups::FrequencyAnnually, 1, 360),
    FractionActuarial(LocPopups::FrequencySemiannually, 2, 360),
    FractionActuarial(LocPopups::FrequencyQuarterly, 4, 360),
    FractionActuarial(LocPopups::FrequencyBiMonthly, 6, 360),
    FractionActuarial(LocPopups::FrequencyMonthly, 12, 360),
    FractionActuarial(LocPopups::FrequencySemiMonthly, 24, 360),
    FractionActuarial(LocPopups::PeriodsBiWeekly, 26, 360),
    FractionActuarial(LocPopups::FrequencyWeekly, 52, 360),
    FractionActuarial(LocPopups::FrequencyDaily, 365, 360),
};
}  // namespace

Schedule DateSeriesSchedule(const DateSeriesTerms& t, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = std::abs(t.periods);
  const std::int32_t direction = t.periods > 0 ? 1 : t.periods < 0 ? -1 : 0;
  const std::int32_t ppy = t.periodsPerYear;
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
    const std::int32_t day = MDates::AdjustDate(t.startDay, ppy, i * direction, t.dateRule);
    run.Increment(i + 1);
    s.SetFirst(i + 1, ScheduleCell::Date(day), ScheduleCell::Count(i));
    const std::int32_t from = direction > 0 ? previous : day;
    const std::int32_t to = direction > 0 ? day : previous;
    s.Set(i + 1, kSeriesExactDays, ScheduleCell::Count(MDates::ExactTimeDays(from, to)));
    s.Set(i + 1, kSeries30360Days, ScheduleCell::Count(MDaycount::Daycount(kSeries30360Code, from, to) * 360));
    s.Set(i + 1, kSeries30E360Days, ScheduleCell::Count(MDaycount::Daycount(kSeries30E360Code, from, to) * 360));
    s.Set(i + 1, kSeriesActuarialDays, ScheduleCell::Count(actuarial.DaysBetween(from, to, ppy)));
    previous = day;
  }
  run.Done();
  return s;
}

Schedule YearFractionsSchedule(const DateSpan& span) {
  Schedule s;
  OTActuarialDaycount actuarial;
  static_assert(std::size(kFractionLines) == kYearFractionsRows);
  s.SetRowCount(kYearFractionsRows);
  std::int32_t row = 1;
  for (const FractionLine& line : kFractionLines) {
    switch (line.kind) {
      case FractionLineKind::Empty: break;
      case FractionLineKind::Caption: s.Set(row, 1, s.Text(line.text(""))); break;
      case FractionLineKind::Daycount:
        s.Set(row, 1, s.Text(line.name));
        s.Set(row, 2,
              ScheduleCell::Factor(MDaycount::Daycount(line.code, span.startDay, span.endDay), kYearFractionDecimals));
        break;
      case FractionLineKind::Actuarial:
        s.Set(row, 1, s.Text(line.text("")));
        s.Set(row, 2,
              ScheduleCell::Factor(actuarial.YearFraction(span.startDay, span.endDay, line.code, line.yearLength),
                                   kYearFractionDecimals));
        break;
    }
    ++row;
  }
  return s;
}

Schedule PeriodsDaysSchedule(const DateSpan& span, const std::vector<CompoundingRow>& compoundings) {
  Schedule s;
  OTActuarialDaycount actuarial;
  s.SetRowCount(static_cast<std::int32_t>(compoundings.size()));
  std::int32_t row = 1;
  for (const auto& [text, code] : compoundings) {
    // The count keeps the code even where it refuses it.
    actuarial.CalculateDaycount(span.startDay, span.endDay, code);
    const bool continuous = code == kPeriodsContinuousCode;
    s.Set(row, 1, s.Text(text));
    s.Set(row, 2, continuous ? s.Text("-") : ScheduleCell::Count(actuarial.fullPeriods));
    s.Set(row, 3, continuous ? s.Text("-") : ScheduleCell::Count(actuarial.oddDays));
    ++row;
  }
  return s;
}

HolidayList BankHolidays(OTBankHolidays& calendar, const std::string& country, std::int32_t year) {
  HolidayList list;
  std::int32_t status = 0;
  calendar.FillHolidayKeyNameDaynumberArrays(country, year, list.names, list.days, status);
  return list;
}

Schedule BankHolidaysSchedule(const HolidayList& holidays) {
  Schedule s;
  const auto count = static_cast<std::int32_t>(holidays.days.size());
  s.SetRowCount(count);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    s.Set(i + 1, 1, ScheduleCell::LongDate(holidays.days[at]));
    s.Set(i + 1, 2, s.Text(at < holidays.names.size() ? holidays.names[at] : std::string()));
  }
  return s;
}

}  // namespace calculations
