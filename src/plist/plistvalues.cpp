// Typed values: every value is kept as text under its type tag; the setters make the text, the
// getters read it back and store their default under a missing key.
#include <cmath>
#include <string>

#include "base/convert.h"
#include "platform/services.h"
#include "plist/plistdict.h"
#include "plist/plistnumbers.h"

using plistkeys::Same;

namespace {

bool IsValueContainer(std::string_view type) { return Same(type, "dict") || Same(type, "array"); }

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// A date field: digits only, at most nine of them.
bool ReadField(std::string_view text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The date part "year-month-day" as a calendar date; false when it names no day.
bool ReadDatePart(std::string_view text, plistDate& date) {
  const size_t a = text.find('-');
  if (a == std::string_view::npos) return false;
  const size_t b = text.find('-', a + 1);
  if (b == std::string_view::npos) return false;
  const size_t c = text.find('-', b + 1);
  const std::string_view dayText = text.substr(b + 1, c == std::string_view::npos ? std::string_view::npos : c - b - 1);
  int y, m, d;
  if (!ReadField(text.substr(0, a), y) || !ReadField(text.substr(a + 1, b - a - 1), m) || !ReadField(dayText, d))
    return false;
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  date.year = y;
  date.month = m;
  date.day = d;
  return true;
}

}  // namespace

std::string plistDict::GetType(std::string_view key) const {
  const Entry* e = Find(key);
  return e ? e->type : std::string();
}

bool plistDict::TypeOK(std::string_view key) const {
  const std::string type = GetType(key);
  if (IsValueContainer(type)) {
    SetError(true, "Illegal Type: " + std::string(key) + " is a " + type);
    return false;
  }
  return true;
}

std::int32_t plistDict::CheckType(std::string_view key, std::string_view type) const {
  SetError(false, "");
  const Entry* e = Find(key);
  if (!e) return 2;
  if (Same(e->type, type)) return 1;
  SetError(true, "Type Mismatch: " + std::string(key) + " is a " + e->type);
  return 0;
}

std::string plistDict::MakeTwoDigits(std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void plistDict::SetString(std::string_view key, std::string_view text) {
  if (CheckType(key, "string") != 0) Store(key, "string", std::string(text));
}

void plistDict::SetInteger(std::string_view key, double x) {
  if (CheckType(key, "integer") != 0) Store(key, "integer", plistnum::IntegerText(x));
}

void plistDict::SetBoolean(std::string_view key, bool b) {
  if (CheckType(key, "boolean") != 0) Store(key, "boolean", b ? "true" : "false");
}

namespace {
std::string DateText(const plistDate& d) {
  return std::to_string(d.year) + "-" + plistDict::MakeTwoDigits(d.month) + "-" + plistDict::MakeTwoDigits(d.day) +
         "T" + plistDict::MakeTwoDigits(d.hour) + ":" + plistDict::MakeTwoDigits(d.minute) + ":" +
         plistDict::MakeTwoDigits(d.second) + "Z";
}
}  // namespace

void plistDict::SetDate(std::string_view key, const plistDate& date) {
  if (CheckType(key, "date") != 0) Store(key, "date", DateText(date));
}

void plistDict::AppendDate(const plistDate& date) { AppendElement("date", DateText(date)); }

void plistDict::SetReal(std::string_view key, double x) { SetDouble(key, x); }

void plistDict::SetData(std::string_view key, std::string_view text) { Store(key, "data", std::string(text)); }

std::string plistDict::GetValue(std::string_view key, std::string_view defaultValue) {
  if (!Exists(key)) SetString(key, defaultValue);
  SetError(false, "");
  const Entry* e = Find(key);
  if (e && e->hasValue) return TypeOK(key) ? e->value : std::string();
  SetError(true, "Key " + std::string(key) + " does not exist");
  return {};
}

std::string plistDict::GetString(std::string_view key, std::string_view defaultValue) {
  return GetValue(key, defaultValue);
}

std::string plistDict::GetData(std::string_view key, std::string_view defaultValue) {
  return GetValue(key, defaultValue);
}

std::int32_t plistDict::GetInteger(std::string_view key, std::int32_t defaultValue) {
  if (!Exists(key)) SetInteger(key, defaultValue);
  if (!TypeOK(key)) return 0;
  if (Same(GetType(key), "date")) {
    SetError(true, "Type Mismatch: " + std::string(key) + " is a date");
    return -1;
  }
  return platform::CInt32(plistnum::ReadNumber(GetValue(key)));
}

double plistDict::GetDouble(std::string_view key, double defaultValue) {
  if (!Exists(key)) SetDouble(key, defaultValue);
  if (!TypeOK(key)) return 0;
  if (Same(GetType(key), "date")) {
    SetError(true, "Type Mismatch: " + std::string(key) + " is a date");
    return -1;
  }
  // A text too large for a double ("1e400") reads as no number at all, as "abc" does: no
  // caller is ready for an infinite value.
  const double x = plistnum::ReadNumber(GetValue(key));
  return std::isfinite(x) ? x : 0;
}

double plistDict::GetReal(std::string_view key, double defaultValue) { return GetDouble(key, defaultValue); }

bool plistDict::GetBoolean(std::string_view key, bool defaultValue) {
  if (!Exists(key)) SetBoolean(key, defaultValue);
  const Entry* e = Find(key);
  if (!e || !Same(e->type, "boolean")) {
    SetError(true, "Type Mismatch: " + std::string(key) + " is a " + (e ? e->type : std::string()));
    return false;
  }
  return e->value == "true";
}

std::optional<plistDate> plistDict::GetDate(std::string_view key) { return GetDate(key, platform::TheClock().Now()); }

std::optional<plistDate> plistDict::GetDate(std::string_view key, const plistDate& defaultValue) {
  if (!Exists(key)) SetDate(key, defaultValue);
  if (!TypeOK(key)) return std::nullopt;
  const std::string text = GetValue(key);
  std::string_view datePart = text;
  std::string_view timePart;
  if (const size_t t = text.find('T'); t != std::string::npos) {
    datePart = std::string_view(text).substr(0, t);
    timePart = std::string_view(text).substr(t + 1);
    if (!timePart.empty() && timePart.back() == 'Z') timePart.remove_suffix(1);
  }
  plistDate result;  // a date without a time part stands at midnight
  if (!ReadDatePart(datePart, result)) {
    SetError(true, "Could not create date object from " + std::string(key) + "(" + text + ")");
    return std::nullopt;
  }
  if (!timePart.empty()) {
    int* fields[] = {&result.hour, &result.minute, &result.second};
    size_t start = 0;
    for (int* field : fields) {
      if (start > timePart.size()) break;
      const size_t stop = timePart.find(':', start);
      *field = platform::CInt32(plistnum::ReadNumber(timePart.substr(start, stop - start)));
      start = stop == std::string_view::npos ? timePart.size() + 1 : stop + 1;
    }
  }
  return result;
}
