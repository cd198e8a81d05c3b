/*
 * Turns one typed schedule cell into display text or a workbook value, choosing by the cell's
 * kind. Both paths take a number's decimals from Decimals and its leading mark from Prefix, so
 * list and workbook agree on them. Nothing is stored here; the percentage decimals are read from
 * the settings at each call.
 */
#include "widgets/schedulecells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "dates/date.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "formatting/standardstrings.h"
#include "texts/locwindowmaindetails.h"

namespace schedulecells {

using calculations::CellKind;
using calculations::CellMark;

int Decimals(const calculations::ScheduleCell& cell) {
  // The sentinel counts only for a rate; other kinds return their stored decimals as they are.
  // With a setting of 3, a rate holding the sentinel gives 3, one carrying 5 of its own gives 5.
  if (cell.kind == CellKind::Rate && cell.decimals == calculations::ScheduleCell::kSettingsDecimals)
    return MGlobalsAndConstants::gPercentageRounding;
  return cell.decimals;
}

namespace {
std::string MarkText(CellMark mark) {
  switch (mark) {
    case CellMark::Ellipsis: return "...";
    case CellMark::Infinite: return StandardStrings::sINF();
    case CellMark::MinusInfinite: return "- " + StandardStrings::sINF();
    case CellMark::Unknown: return "?";
    case CellMark::Totals: return LocWindowMainDetails::Totals();
    case CellMark::Balloon: return LocWindowMainDetails::Balloon();
    case CellMark::Residual: return LocWindowMainDetails::Residual();
    // These two marks go before a number, through Prefix; as the whole text of a cell they give an
    // empty string.
    case CellMark::ExtraPayment:
    case CellMark::AtLeast:
    case CellMark::None: break;
  }
  return {};
}

const char* Prefix(CellMark mark) {
  if (mark == CellMark::ExtraPayment) return "+ ";
  if (mark == CellMark::AtLeast) return "> ";
  return "";
}
}  // namespace

std::string Text(const calculations::Schedule& schedule, const calculations::ScheduleCell& cell) {
  switch (cell.kind) {
    case CellKind::Empty: return {};
    case CellKind::Amount:
    case CellKind::Rate:
    case CellKind::Count:
    case CellKind::Factor: return Prefix(cell.mark) + MNumberFormatting::FormatDoubleWP(cell.value, Decimals(cell));
    case CellKind::Date: return MDates::DaynumberToDateString(cell.day);
    case CellKind::LongDate: return MDates::LongDateFromDaynumber(cell.day);
    case CellKind::Text: return schedule.TextOf(cell);
    case CellKind::Mark: return MarkText(cell.mark);
    case CellKind::CountPair:
      // The second count is held in the day field, which is no date here: value 12 and day 3 give
      // "12/3".
      return MNumberFormatting::FormatDoubleWP(cell.value, 0) + "/" + MNumberFormatting::FormatDoubleWP(cell.day, 0);
  }
  return {};
}

ExportFormats::CellValue Value(const calculations::ScheduleCell& cell, const ExportFormats::Conventions& conventions) {
  if (cell.IsNumber()) return ExportFormats::ShownNumberValue(cell.value, Decimals(cell), Prefix(cell.mark), "");
  if (cell.kind == CellKind::Date || cell.kind == CellKind::LongDate) {
    const MDates::CivilDate d = MDates::DaysToCivil(cell.day);
    // Only years 1900 to 9999 become workbook dates: 1899 leaves as a text value, 1900 as a date.
    if (d.year < 1900 || d.year > 9999) return ExportFormats::TextValue();
    // A long date is the system's long date text, in words.
    if (cell.kind == CellKind::LongDate)
      return ExportFormats::SystemDateValue(static_cast<int>(d.year), d.month, d.day, conventions.longDateFormat);
    return ExportFormats::DateValue(static_cast<int>(d.year), d.month, d.day, conventions);
  }
  // No text is passed along, so a caller that needs the cell's words takes them from Text.
  return ExportFormats::TextValue();
}

}  // namespace schedulecells
