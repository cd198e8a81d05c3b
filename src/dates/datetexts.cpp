#include "dates/datetexts.h"

#include <array>
#include <charconv>
#include <vector>

#include "base/convert.h"
#include "base/utf8.h"
#include "dates/date.h"
#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "formatting/maskformat.h"
#include "texts/loclanguage.h"

namespace MDates {

namespace {
using MGlobalsAndConstants::gSystemDateFields;

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  if (separator.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Field position (1-based) of a text split at the separator; empty when missing or when the
// separator is empty.
std::string_view Field(std::string_view text, std::string_view separator, int position) {
  const auto parts = Split(text, separator);
  return position >= 1 && position <= static_cast<int>(parts.size()) ? parts[position - 1] : std::string_view{};
}

std::string ReplaceAll(std::string text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return text;
  for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size()))
    text.replace(at, find.size(), replacement);
  return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool IsOneOf(std::string_view field, std::initializer_list<std::string_view> texts) {
  for (auto t : texts)
    if (SameLetters(field, t)) return true;
  return false;
}

// The number at the start of a typed field ("12abc" reads 12), the fraction dropped; a field
// that does not begin with a number reads 0.
std::int32_t LeadingNumber(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  const std::string_view rest = field.substr(i);
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (rest.empty() || !(isDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && isDigit(rest[1])))) return 0;
  double value = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), value);
  return platform::CInt32(negative ? -value : value);
}

// The kind of one field of the probe text of 2 January 1904.
std::string KindOf(std::string_view field) {
  if (IsOneOf(field, {"1", "01", "January", "Jan", "J"})) return "mm";
  if (IsOneOf(field, {"2", "02"})) return "dd";
  if (IsOneOf(field, {"04", "1904"})) return "yyyy";
  return {};
}

// Positions (1-based) of day, month and year in the six known orders.
struct FieldPositions {
  std::string_view order;
  int day, month, year;
};
constexpr std::array<FieldPositions, 6> kOrders{{
    {"[dd/mm/yyyy]", 1, 2, 3},
    {"[mm/dd/yyyy]", 2, 1, 3},
    {"[yyyy/dd/mm]", 2, 3, 1},
    {"[yyyy/mm/dd]", 3, 2, 1},
    {"[dd/yyyy/mm]", 1, 3, 2},
    {"[mm/yyyy/dd]", 3, 1, 2},
}};

const FieldPositions* KnownOrder(std::string_view pattern, std::string_view separator) {
  const std::string slashed = ReplaceAll(std::string(pattern), separator, "/");
  for (const auto& o : kOrders)
    if (o.order == slashed) return &o;
  return nullptr;
}

std::string TwoDigits(std::int32_t v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }

enum class Wanted { Day, Month, Year };

std::int32_t ExtractField(std::string_view typed, Wanted wanted) {
  std::string text = ReplaceAll(std::string(typed), "-", "/");
  text = ReplaceAll(text, ".", "/");
  text = ReplaceAll(text, gSystemDateFields[0], "/");
  const std::string pattern = SystemDateFormat();
  const FieldPositions* order = KnownOrder(pattern, gSystemDateFields[0]);
  if (!order) return 0;
  const int position = wanted == Wanted::Day ? order->day : wanted == Wanted::Month ? order->month : order->year;
  return LeadingNumber(Field(text, "/", position));
}

Date TextDateOf(std::int32_t daynumber) {
  Date d(0.0);
  Daynumber(d, daynumber);
  return d;
}

// Sets today and records what the system's short date of 2 January 1904 says.
DateProbe ProbeSystemDateFormat() {
  SetupToday();
  const DateProbe probe = ReadDateProbe(ShortDateFromDaynumber(1));
  // Without a separator the last one found is kept, though the pattern has none.
  if (!probe.separator.empty()) gSystemDateFields[0] = probe.separator;
  for (int i = 0; i < 3; ++i) gSystemDateFields[i + 1] = probe.kinds[i];
  return probe;
}
}  // namespace

std::string DateProbe::Pattern() const { return "[" + kinds[0] + separator + kinds[1] + separator + kinds[2] + "]"; }

DateProbe ReadDateProbe(std::string_view probeText) {
  DateProbe probe;
  for (size_t i = 0; i < probeText.size();) {
    size_t next = i + 1;
    while (next < probeText.size() && (static_cast<unsigned char>(probeText[next]) & 0xC0) == 0x80) ++next;
    const std::string_view character = probeText.substr(i, next - i);
    if (!(character.size() == 1 && character[0] >= '0' && character[0] <= '9')) probe.separator = character;
    i = next;
  }
  for (int position = 1; position <= 3; ++position)
    probe.kinds[position - 1] = KindOf(Field(probeText, probe.separator, position));
  return probe;
}

bool IsKnownDateOrder(std::string_view pattern, std::string_view separator) {
  return KnownOrder(pattern, separator) != nullptr;
}

std::string SystemDateFormat() { return ProbeSystemDateFormat().Pattern(); }

std::string DisplayDateFormat() {
  const DateProbe probe = ProbeSystemDateFormat();
  const std::string language = LocLanguage::Language();
  struct Letters {
    std::string_view language, day, month, year;
  };
  static constexpr Letters kLetters[] = {
      {"Italian", "gg", "mm", "aaaa"},
      {"French", "jj", "mm", "aaaa"},
      {"Dutch", "dd", "mm", "jjjj"},
      {"German", "tt", "mm", "jjjj"},
  };
  Letters letters{"English", "dd", "mm", "yyyy"};
  for (const auto& l : kLetters)
    if (SameLetters(language, l.language)) letters = l;
  DateProbe shown = probe;
  for (auto& kind : shown.kinds)
    kind = kind == "dd" ? letters.day : kind == "mm" ? letters.month : kind == "yyyy" ? letters.year : "";
  return shown.Pattern();
}

std::string DaynumberToDateString(std::int32_t daynumber) {
  const std::string& separator = gSystemDateFields[0];
  const FieldPositions* order = KnownOrder(MGlobalsAndConstants::gSystemFormat, separator);
  if (!order) return {};
  const Date d = TextDateOf(daynumber);
  std::string fields[3];
  fields[order->day - 1] = TwoDigits(d.Day());
  fields[order->month - 1] = TwoDigits(d.Month());
  fields[order->year - 1] = std::to_string(d.Year());
  return fields[0] + separator + fields[1] + separator + fields[2];
}

std::int32_t ExtractDayFromDateString(std::string_view text) { return ExtractField(text, Wanted::Day); }
std::int32_t ExtractMonthFromDateString(std::string_view text) { return ExtractField(text, Wanted::Month); }
std::int32_t ExtractYearFromDateString(std::string_view text) { return ExtractField(text, Wanted::Year); }

std::string ShortDateFromDaynumber(std::int32_t daynumber) { return TextDateOf(daynumber).ShortDate(); }
std::string LongDateFromDaynumber(std::int32_t daynumber) { return TextDateOf(daynumber).LongDate(); }

std::string DaynumberToPlistDate(std::int32_t daynumber) {
  const Date d = TextDateOf(daynumber);
  return MNumberFormatting::Format(d.Year(), "000#") + "/" + MNumberFormatting::Format(d.Month(), "0#") + "/" +
         MNumberFormatting::Format(d.Day(), "0#");
}

std::int32_t DaynumberFromYearMonthDayString(std::string_view text, std::string_view separator) {
  if (platform::utf8::Length(separator) != 1) return 0;
  const auto parts = Split(text, separator);
  if (parts.size() != 3) return 0;
  return DaynumberFromDayMonthYear(LeadingNumber(parts[2]), LeadingNumber(parts[1]), LeadingNumber(parts[0]));
}

std::int32_t PlistDateToDaynumber(std::string_view text) { return DaynumberFromYearMonthDayString(text, "/"); }

}  // namespace MDates
