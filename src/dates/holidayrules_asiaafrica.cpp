// Holiday rules of Japan, China and South Africa. Weekdays are numbered 0 Monday to 6 Sunday.
// The Japanese equinox days and the Chinese New Year dates come from the bank-holiday file.
#include <string>

#include "dates/bankholidays.h"
#include "plist/plistdict.h"

namespace {

// Field number (from 1) of text split at separator; empty when the text has fewer fields.
std::string Field(const std::string& text, char separator, int number) {
  std::string::size_type start = 0;
  for (int i = 1; i < number; ++i) {
    const auto next = text.find(separator, start);
    if (next == std::string::npos) return {};
    start = next + 1;
  }
  const auto end = text.find(separator, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The value of the leading decimal digits of a field; 0 when there are none.
std::int32_t IntegerValue(const std::string& field) {
  std::int32_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9' || value > 9999999) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// The n-th Monday of a month: the first Monday on or after the 1st, plus 7 days for each
// further week.
static std::int32_t NthMonday(std::int32_t first, std::int32_t weekdayOfFirst, std::int32_t n) {
  return (weekdayOfFirst == 0 ? first : first + 7 - weekdayOfFirst) + 7 * (n - 1);
}

std::int32_t OTBankHolidays::JPNewYearsDay(std::int32_t year) { return D(1, 1, year); }
std::int32_t OTBankHolidays::JPBankHoliday1(std::int32_t year) { return D(2, 1, year); }
std::int32_t OTBankHolidays::JPBankHoliday2(std::int32_t year) { return D(3, 1, year); }
std::int32_t OTBankHolidays::JPBankHoliday3(std::int32_t year) { return D(31, 12, year); }

std::int32_t OTBankHolidays::JPComingOfAgeDay(std::int32_t year) {
  const std::int32_t first = D(1, 1, year);
  return NthMonday(first, Weekday(first), 2);
}

// Day 21 for a year that the file's table lacks.
std::int32_t OTBankHolidays::EquinoxDay(std::int32_t year, std::string_view month, std::int32_t monthNumber) {
  const std::string key = std::to_string(year);
  std::int32_t day = 21;
  if (japanEquinoxesDict != nullptr && japanEquinoxesDict->Exists(key)) {
    day = japanEquinoxesDict->child(key).GetInteger(month);
  }
  return D(day, monthNumber, year);
}

std::int32_t OTBankHolidays::JapaneseLegalDay(JapaneseHoliday holiday, std::int32_t year) {
  switch (holiday) {
    case JapaneseHoliday::NationalFoundation: return D(11, 2, year);
    // The reigning emperor's birthday: 23 December until 2018, none in the year of the
    // succession, 23 February from 2020.
    case JapaneseHoliday::EmperorsBirthday:
      if (year <= 2018) return D(23, 12, year);
      if (year == 2019) return -1;
      return D(23, 2, year);
    case JapaneseHoliday::VernalEquinox: return EquinoxDay(year, "March", 3);
    // Showa Day (29 April) exists from 2007; the day was Greenery Day before, and Greenery Day
    // is 4 May from 2007.
    case JapaneseHoliday::Showa: return year < 2007 ? -1 : D(29, 4, year);
    case JapaneseHoliday::Greenery: return year < 2007 ? D(29, 4, year) : D(4, 5, year);
    case JapaneseHoliday::ConstitutionMemorial: return D(3, 5, year);
    case JapaneseHoliday::Childrens: return D(5, 5, year);
    // 15 September until 2002, the third Monday of September from 2003.
    case JapaneseHoliday::RespectForTheAged: {
      if (year < 2003) return D(15, 9, year);
      const std::int32_t first = D(1, 9, year);
      return NthMonday(first, Weekday(first), 3);
    }
    case JapaneseHoliday::AutumnalEquinox: return EquinoxDay(year, "September", 9);
    case JapaneseHoliday::NationalCulture: return D(3, 11, year);
    case JapaneseHoliday::LabourThanksgiving: return D(23, 11, year);
  }
  return -1;
}

bool OTBankHolidays::IsJapaneseHoliday(std::int32_t n, std::int32_t year) {
  if (n == JPNewYearsDay(year) || n == JPComingOfAgeDay(year) || n == JPMarineDay(year) ||
      n == JPHealthAndSportsDay(year)) {
    return true;
  }
  for (auto holiday :
       {JapaneseHoliday::NationalFoundation, JapaneseHoliday::EmperorsBirthday, JapaneseHoliday::VernalEquinox,
        JapaneseHoliday::Showa, JapaneseHoliday::Greenery, JapaneseHoliday::ConstitutionMemorial,
        JapaneseHoliday::Childrens, JapaneseHoliday::RespectForTheAged, JapaneseHoliday::AutumnalEquinox,
        JapaneseHoliday::NationalCulture, JapaneseHoliday::LabourThanksgiving}) {
    if (n == JapaneseLegalDay(holiday, year)) return true;
  }
  return false;
}

// A holiday on a Sunday is observed on the Monday until 2006. From 2007 it is observed on the
// first following day that is neither a Sunday nor another national holiday, so a Sunday in
// Golden Week moves past the holidays that follow it to 6 May.
std::int32_t OTBankHolidays::JapaneseObserved(JapaneseHoliday holiday, std::int32_t year, MoveMark mark) {
  const std::int32_t n = JapaneseLegalDay(holiday, year);
  if (n == -1) return -1;
  if (year < 2007 || Weekday(n) != 6) return SundayToMonday(n, mark);
  std::int32_t observed = n + 1;
  while (Weekday(observed) == 6 || IsJapaneseHoliday(observed, year)) ++observed;
  MarkMove(mark);
  return observed;
}

std::int32_t OTBankHolidays::JPNationalFoundationDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::NationalFoundation, year, MoveMark::None);
}

std::int32_t OTBankHolidays::JPVernalEquinox(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::VernalEquinox, year, MoveMark::InLieu);
}

std::int32_t OTBankHolidays::JPShowaDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::Showa, year, MoveMark::InLieu);
}

std::int32_t OTBankHolidays::JPGreeneryDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::Greenery, year, MoveMark::None);
}

std::int32_t OTBankHolidays::JPConstitutionMemorialDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::ConstitutionMemorial, year, MoveMark::InLieu);
}

std::int32_t OTBankHolidays::JPChildrensDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::Childrens, year, MoveMark::InLieu);
}

// 20 July until 2002 (it never fell on a Sunday in those years), the third Monday of July from
// 2003.
std::int32_t OTBankHolidays::JPMarineDay(std::int32_t year) {
  if (year < 2003) return D(20, 7, year);
  const std::int32_t first = D(1, 7, year);
  return NthMonday(first, Weekday(first), 3);
}

std::int32_t OTBankHolidays::JPRespectForTheAgedDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::RespectForTheAged, year, MoveMark::None);
}

std::int32_t OTBankHolidays::JPAutumnalEquinox(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::AutumnalEquinox, year, MoveMark::Fixed);
}

std::int32_t OTBankHolidays::JPHealthAndSportsDay(std::int32_t year) {
  const std::int32_t first = D(1, 10, year);
  return NthMonday(first, Weekday(first), 2);
}

std::int32_t OTBankHolidays::JPNationalCultureDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::NationalCulture, year, MoveMark::None);
}

std::int32_t OTBankHolidays::JPLabourThanksgivingDay(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::LabourThanksgiving, year, MoveMark::None);
}

std::int32_t OTBankHolidays::JPEmperorsBirthday(std::int32_t year) {
  return JapaneseObserved(JapaneseHoliday::EmperorsBirthday, year, MoveMark::None);
}

// New Year's Day on a weekend is observed on the following Monday.
std::int32_t OTBankHolidays::CNNewYearsDay(std::int32_t year) {
  const std::int32_t n = D(1, 1, year);
  const std::int32_t d = Weekday(n);
  if (d == 5 || d == 6) {
    MarkMoved();
    return n + 7 - d;
  }
  return n;
}

// The first day of the New Year holidays from the file's table; -1 for a year without a valid
// entry (one that begins with its own year).
std::int32_t OTBankHolidays::CNNewYearsDay1(std::int32_t year) {
  const std::string key = std::to_string(year);
  if (chineseNewYearDict == nullptr || !chineseNewYearDict->Exists(key)) return -1;
  const std::string text = chineseNewYearDict->GetString(key);
  if (Field(text, '-', 1) != key) return -1;
  return D(IntegerValue(Field(text, '-', 3)), IntegerValue(Field(text, '-', 2)), year);
}

std::int32_t OTBankHolidays::CNNewYearsDayPlus(std::int32_t year, std::int32_t days) {
  const std::int32_t first = CNNewYearsDay1(year);
  return first == -1 ? -1 : first + days;
}

std::int32_t OTBankHolidays::CNNewYearsDay2(std::int32_t year) { return CNNewYearsDayPlus(year, 1); }
std::int32_t OTBankHolidays::CNNewYearsDay3(std::int32_t year) { return CNNewYearsDayPlus(year, 2); }
std::int32_t OTBankHolidays::CNNewYearsDay4(std::int32_t year) { return CNNewYearsDayPlus(year, 3); }
std::int32_t OTBankHolidays::CNNewYearsDay5(std::int32_t year) { return CNNewYearsDayPlus(year, 4); }
std::int32_t OTBankHolidays::CNNewYearsDay6(std::int32_t year) { return CNNewYearsDayPlus(year, 5); }

// South Africa observes a fixed holiday that falls on a Sunday on the Monday.
std::int32_t OTBankHolidays::SAFixed(std::int32_t day, std::int32_t month, std::int32_t year) {
  return SundayToMonday(D(day, month, year), MoveMark::InLieu);
}

std::int32_t OTBankHolidays::SANewYearsDay(std::int32_t year) { return SAFixed(1, 1, year); }
std::int32_t OTBankHolidays::SAHumanRightsDay(std::int32_t year) { return SAFixed(21, 3, year); }
std::int32_t OTBankHolidays::SAFamilyDay(std::int32_t year) { return EasterDay(year) + 1; }
std::int32_t OTBankHolidays::SAFreedomDay(std::int32_t year) { return SAFixed(27, 4, year); }
std::int32_t OTBankHolidays::SAWorkersDay(std::int32_t year) { return SAFixed(1, 5, year); }
std::int32_t OTBankHolidays::SAYouthDay(std::int32_t year) { return SAFixed(16, 6, year); }
std::int32_t OTBankHolidays::SANationalWomensDay(std::int32_t year) { return SAFixed(9, 8, year); }
std::int32_t OTBankHolidays::SAHeritageDay(std::int32_t year) { return SAFixed(24, 9, year); }
std::int32_t OTBankHolidays::SADayOfReconciliation(std::int32_t year) { return SAFixed(16, 12, year); }
std::int32_t OTBankHolidays::SAChristmasDay(std::int32_t year) { return SAFixed(25, 12, year); }
std::int32_t OTBankHolidays::SADayOfGoodwill(std::int32_t year) { return SAFixed(26, 12, year); }
