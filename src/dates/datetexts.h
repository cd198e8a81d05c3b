#pragma once
// Date texts in the order and with the separator of the system's short-date format, and the
// year/month/day texts that property lists keep.
//
// The system's order is found by probing: the short-date text of 2 January 1904 tells which
// field is the day ("2", "02"), the month ("1", "01", "January", "Jan", "J") and the year
// ("04", "1904"), and its last character that is not a digit is the separator. The order comes
// out as a pattern such as "[mm/dd/yyyy]" or "[dd.mm.yyyy]"; with the separator read as "/"
// six orders are known. A field the probe does not recognise stays empty, and a pattern with
// an empty field is none of the six: date texts then come out empty and typed dates read 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace MDates {

// Probes the system's date format: sets gToday and gSystemDateFields and returns the date
// order pattern with the system's separator in it.
std::string SystemDateFormat();
// A fresh probe's pattern in the date letters of the interface language ("[tt.mm.jjjj]" in
// German).
std::string DisplayDateFormat();

// The day number as a date text in the order recorded at the last set-up (gSystemFormat):
// day and month with two digits, the year without leading zeros. Empty while the recorded
// order is none of the six.
std::string DaynumberToDateString(std::int32_t daynumber);

// The fields of a typed date text in the order of a fresh probe. "-", "." and the system's
// separator all separate fields; a missing field, one that does not begin with a number, or
// an order that is none of the six reads 0. Ranges are not checked here.
std::int32_t ExtractDayFromDateString(std::string_view text);
std::int32_t ExtractMonthFromDateString(std::string_view text);
std::int32_t ExtractYearFromDateString(std::string_view text);

// The system's own short and long date texts of the day.
std::string ShortDateFromDaynumber(std::int32_t daynumber);
std::string LongDateFromDaynumber(std::int32_t daynumber);

// Year/month/day texts: "2008/02/29", the year with at least four digits.
std::string DaynumberToPlistDate(std::int32_t daynumber);
// 0 (1 January 1904) unless the text splits at "/" into exactly three parts.
std::int32_t PlistDateToDaynumber(std::string_view text);
// Year, month and day separated by the one-character separator; 0 for a separator of another
// length or a text that does not split into exactly three parts.
std::int32_t DaynumberFromYearMonthDayString(std::string_view text, std::string_view separator);

// What a probe text of the system's short date says: its separator and the kinds of its three
// fields ("dd", "mm", "yyyy" or empty), without touching any state.
struct DateProbe {
  std::string separator;
  std::string kinds[3];
  // The pattern: "[" kind separator kind separator kind "]".
  std::string Pattern() const;
};
DateProbe ReadDateProbe(std::string_view probeText);
// The pattern with its separator read as "/" is one of the six known orders.
bool IsKnownDateOrder(std::string_view pattern, std::string_view separator);

}  // namespace MDates
