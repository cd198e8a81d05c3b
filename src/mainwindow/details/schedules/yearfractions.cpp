/*
 * Fills a two-column table with labels and the year fraction between the start and end day, driven
 * by one constant list of lines. Each line's kind selects what its row shows: nothing, a caption,
 * a day-count convention or an actuarial count for a frequency. Position in the list is position
 * in the table, so rows are added, removed or reordered by editing the list alone.
 */
#include <cstdint>
#include <string>

#include "dates/actuarialdaycount.h"
#include "dates/daycount.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "texts/locpopups.h"

namespace schedules {

namespace {
constexpr std::int32_t kDecimals = 9;

enum class Kind { Empty, Caption, Daycount, Actuarial };

// One table row. Caption and Actuarial rows take their label from text, Daycount rows from name;
// yearLength is read for Actuarial rows only.
struct Line {
  Kind kind;
  std::string (*text)(std::string_view lang);  // captions and frequency words
  const char* name;                             // the conventions' own names
  std::int32_t code;                            // day-count code, or periods per year
  std::int32_t yearLength;
};

// Fills the text pointer of lines that have no such label, so that it is never null.
std::string NoText(std::string_view) { return ""; }

constexpr Line Empty() { return {Kind::Empty, NoText, "", 0, 0}; }
constexpr Line Caption(std::string (*text)(std::string_view)) { return {Kind::Caption, text, "", 0, 0}; }
// The code goes to MDaycount::Daycount as it stands and is independent of the row: "act/365 F" has
// code 0 but sits in row 4.
constexpr Line Convention(const char* name, std::int32_t code) { return {Kind::Daycount, NoText, name, code, 0}; }
// Here code holds the periods per year: the monthly line of the 360-day group stores code 12 and
// yearLength 360.
constexpr Line Actuarial(std::string (*word)(std::string_view), std::int32_t ppy, std::int32_t year) {
  return {Kind::Actuarial, word, "", ppy, year};
}

namespace P = LocPopups;
namespace D = MDaycount;

// The 47 rows: six groups, each opened by its caption, with an empty row between groups.
const Line kLines[] = {
    Caption(D::DaycountActGroup),
    Convention("act/act", 2),
    Convention("act/act EUR", 22),
    Convention("act/365 F", 0),
    Convention("act/365 L", 23),
    Convention("act/365 NL", 21),
    Convention("act/360", 1),
    Empty(),
    Caption(D::Daycount30Group),
    Convention("30/360", 3),
    Convention("30E/360", 4),
    Convention("30E+/360", 5),
    Convention("30/360 ISDA", 6),
    Convention("30/360 US Bond", 12),
    Empty(),
    Caption(D::Daycount30FebGroup),
    Convention("30E/360 ISDA", 8),
    Convention("30/360 US", 9),
    Convention("30/360 SIA", 10),
    Convention("30/360 BMA", 11),
    Convention("30/360 IT", 7),
    Empty(),
    Caption(D::DaycountActuarial365DayYearGroup),
    Actuarial(P::FrequencyAnnually, 1, 365),
    Actuarial(P::FrequencySemiannually, 2, 365),
    Actuarial(P::FrequencyQuarterly, 4, 365),
    Actuarial(P::FrequencyBiMonthly, 6, 365),
    Actuarial(P::FrequencyMonthly, 12, 365),
    Actuarial(P::FrequencySemiMonthly, 24, 365),
    Actuarial(P::FrequencyBiWeekly, 26, 365),
    Actuarial(P::FrequencyWeekly, 52, 365),
    Actuarial(P::FrequencyDaily, 365, 365),
    Empty(),
    Caption(D::DaycountActuarial364DayYearGroup),
    Actuarial(P::FrequencyBiWeekly, 26, 364),
    Actuarial(P::FrequencyWeekly, 52, 364),
    Empty(),
    Caption(D::DaycountActuarial360DayYearGroup),
    Actuarial(P::FrequencyAnnually, 1, 360),
    Actuarial(P::FrequencySemiannually, 2, 360),
    Actuarial(P::FrequencyQuarterly, 4, 360),
    Actuarial(P::FrequencyBiMonthly, 6, 360),
    Actuarial(P::FrequencyMonthly, 12, 360),
    Actuarial(P::FrequencySemiMonthly, 24, 360),
    Actuarial(P::PeriodsBiWeekly, 26, 360),
    Actuarial(P::FrequencyWeekly, 52, 360),
    Actuarial(P::FrequencyDaily, 365, 360),
};
}  // namespace

void YearFractions(ScheduleContext& s) {
  const std::int32_t start = s.cv.InputStartDay;
  const std::int32_t end = s.cv.InputEndDay;
  OTActuarialDaycount actuarial;
  // Taken from the array at compile time, so the table has exactly one row per line and no write
  // below can fall outside it.
  constexpr auto kRows = static_cast<std::int32_t>(std::size(kLines));
  s.table.SetRowCount(kRows);
  std::int32_t row = 1;
  for (const Line& line : kLines) {
    switch (line.kind) {
      case Kind::Empty:
        // SetRowCount left the cells of this row unset and they read as empty text. The row is
        // still counted after the switch: the first empty line is row 8, after a caption and six
        // conventions.
        break;
      case Kind::Caption:
        s.table.SetCell(row, 1, line.text(""));
        break;
      case Kind::Daycount:
        s.table.SetCell(row, 1, line.name);
        WriteValue(s, row, 2, MDaycount::Daycount(line.code, start, end), kDecimals);
        break;
      case Kind::Actuarial:
        s.table.SetCell(row, 1, line.text(""));
        // One counter object serves every actuarial line; both dates, the frequency and the year
        // length are passed anew on each call.
        WriteValue(s, row, 2, actuarial.YearFraction(start, end, line.code, line.yearLength), kDecimals);
        break;
    }
    ++row;
  }
}

}  // namespace schedules
