// The rules shared by several countries, those of the European countries (CH, DK, NO, SE, BE,
// IT, and France's, which no key reaches), Easter, and the weekday routines all rules use.
// None of these rules moves a holiday off a weekend: a holiday on a Saturday or a Sunday stays
// there and the lists leave it out.
#include "dates/bankholidays.h"
#include "dates/date.h"
#include "dates/daynumbers.h"

std::int32_t OTBankHolidays::DayOfWeek1(const Date& date) { return date.DayOfWeek(); }

std::int32_t OTBankHolidays::DayOfWeek3(const Date& date) {
  const std::int32_t w = date.DayOfWeek();
  return w == 1 ? 6 : w - 2;
}

std::int32_t OTBankHolidays::Weekday(std::int32_t daynumber) {
  Date date(0.0);
  MDates::Daynumber(date, daynumber);
  return DayOfWeek3(date);
}

std::int32_t OTBankHolidays::D(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

void OTBankHolidays::MarkMoved() { inLieu = kInLieu(); }

void OTBankHolidays::MarkMove(MoveMark mark) {
  if (mark == MoveMark::InLieu) MarkMoved();
  // The autumnal equinox holiday carries this mark, the same in every language.
  if (mark == MoveMark::Fixed) inLieu = " (inlieu)";
}

std::int32_t OTBankHolidays::SundayToMonday(std::int32_t n, MoveMark mark) {
  if (Weekday(n) != 6) return n;
  MarkMove(mark);
  return n + 1;
}

bool OTBankHolidays::NoWeekendDay(std::int32_t daynumber) const {
  Date date(0.0);
  MDates::Daynumber(date, daynumber);
  const std::int32_t w = DayOfWeek1(date);
  return w != 1 && w != 7;
}

// Gregorian Easter Sunday by the anonymous algorithm as Meeus gives it (after Jones and
// Butcher); valid for every Gregorian year.
std::int32_t OTBankHolidays::EasterDay(std::int32_t year) {
  const std::int32_t a = year % 19;
  const std::int32_t b = year / 100;
  const std::int32_t c = year % 100;
  const std::int32_t d = b / 4;
  const std::int32_t e = b % 4;
  const std::int32_t f = (b + 8) / 25;
  const std::int32_t g = (b - f + 1) / 3;
  const std::int32_t h = (19 * a + b - d - g + 15) % 30;
  const std::int32_t i = c / 4;
  const std::int32_t k = c % 4;
  const std::int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
  const std::int32_t m = (a + 11 * h + 22 * l) / 451;
  const std::int32_t s = h + l - 7 * m + 114;
  return D(s % 31 + 1, s / 31, year);
}

std::int32_t OTBankHolidays::MaundyThursday(std::int32_t year) { return EasterDay(year) - 3; }
std::int32_t OTBankHolidays::GoodFriday(std::int32_t year) { return EasterDay(year) - 2; }
std::int32_t OTBankHolidays::EasterMonday(std::int32_t year) { return EasterDay(year) + 1; }
// Store Bededag, the fourth Friday after Easter; abolished as a public holiday from 2024.
std::int32_t OTBankHolidays::DKGeneralPrayerDay(std::int32_t year) {
  if (year > 2023) return -1;
  return EasterDay(year) + 26;
}
std::int32_t OTBankHolidays::AscensionDay(std::int32_t year) { return EasterDay(year) + 39; }
// Danish banks close on the Friday after Ascension Day.
std::int32_t OTBankHolidays::DKBankHoliday(std::int32_t year) { return AscensionDay(year) + 1; }
std::int32_t OTBankHolidays::WhitSunday(std::int32_t year) { return EasterDay(year) + 49; }
std::int32_t OTBankHolidays::WhitMonday(std::int32_t year) { return EasterDay(year) + 50; }

std::int32_t OTBankHolidays::NewYearsDay(std::int32_t year) { return D(1, 1, year); }
std::int32_t OTBankHolidays::CHBerchtoldsDay(std::int32_t year) { return D(2, 1, year); }
std::int32_t OTBankHolidays::Epiphany(std::int32_t year) { return D(6, 1, year); }
std::int32_t OTBankHolidays::MayDay(std::int32_t year) { return D(1, 5, year); }
std::int32_t OTBankHolidays::NOConstitutionDay(std::int32_t year) { return D(17, 5, year); }
std::int32_t OTBankHolidays::ITRepublicDay(std::int32_t year) { return D(2, 6, year); }
std::int32_t OTBankHolidays::DKConstitutionDay(std::int32_t year) { return D(5, 6, year); }
std::int32_t OTBankHolidays::FRNationalHoliday(std::int32_t year) { return D(14, 7, year); }
std::int32_t OTBankHolidays::BENationalHoliday(std::int32_t year) { return D(21, 7, year); }
std::int32_t OTBankHolidays::CHNationalHoliday(std::int32_t year) { return D(1, 8, year); }
std::int32_t OTBankHolidays::AssumptionDay(std::int32_t year) { return D(15, 8, year); }
std::int32_t OTBankHolidays::AllSaintsDay(std::int32_t year) { return D(1, 11, year); }
std::int32_t OTBankHolidays::ArmisticeDay(std::int32_t year) { return D(11, 11, year); }
std::int32_t OTBankHolidays::ChristmasEve(std::int32_t year) { return D(24, 12, year); }
std::int32_t OTBankHolidays::ChristmasDay(std::int32_t year) { return D(25, 12, year); }
std::int32_t OTBankHolidays::BoxingDay(std::int32_t year) { return D(26, 12, year); }
std::int32_t OTBankHolidays::NewYearsEve(std::int32_t year) { return D(31, 12, year); }

// Midsummer Eve is the Friday from 19 to 25 June.
std::int32_t OTBankHolidays::SEMidsummerEve(std::int32_t year) {
  const std::int32_t n = D(19, 6, year);
  Date date(0.0);
  MDates::Daynumber(date, n);
  const std::int32_t w = DayOfWeek1(date);
  return n + 7 - (w % 7) - 1;
}
