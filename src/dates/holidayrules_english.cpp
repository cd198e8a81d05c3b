// Holiday rules of the United States, Canada, the United Kingdom, Australia and New Zealand.
// Weekdays are numbered 0 Monday to 6 Sunday. A rule that marks its moves sets the observed
// mark exactly when it moves the holiday off its base date.
#include "dates/bankholidays.h"

namespace {

// The first Monday on or after day n, whose weekday is w.
std::int32_t MondayOnOrAfter(std::int32_t n, std::int32_t w) { return n + (7 - w) % 7; }

// A New Zealand holiday on day n of weekday w, observed on the Monday after a weekend from 2014.
std::int32_t NZWeekendToMonday(std::int32_t n, std::int32_t w, std::int32_t year) {
  return year >= 2014 && w >= 5 ? MondayOnOrAfter(n, w) : n;
}

}  // namespace

// Federal holidays: a Sunday holiday is observed on the Monday; a Saturday New Year's Day is
// not moved back into the old year.
std::int32_t OTBankHolidays::USNewYearsDay(std::int32_t year) {
  return SundayToMonday(D(1, 1, year), MoveMark::InLieu);
}

std::int32_t OTBankHolidays::USLutherKingsBirthday(std::int32_t year) {
  const std::int32_t n = D(1, 1, year);
  return MondayOnOrAfter(n, Weekday(n)) + 14;
}

std::int32_t OTBankHolidays::USPresidentsDay(std::int32_t year) {
  const std::int32_t n = D(1, 2, year);
  return MondayOnOrAfter(n, Weekday(n)) + 14;
}

std::int32_t OTBankHolidays::USMemorialDay(std::int32_t year) {
  const std::int32_t n = D(31, 5, year);
  return n - Weekday(n);
}

// A Saturday Independence Day is observed on the Friday, a Sunday one on the Monday.
std::int32_t OTBankHolidays::USIndependenceDay(std::int32_t year) {
  const std::int32_t n = D(4, 7, year);
  const std::int32_t w = Weekday(n);
  if (w == 5 || w == 6) {
    MarkMoved();
    return w == 5 ? n - 1 : n + 1;
  }
  return n;
}

std::int32_t OTBankHolidays::USLaborDay(std::int32_t year) {
  const std::int32_t n = D(1, 9, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::USColumbusDay(std::int32_t year) {
  const std::int32_t n = D(1, 10, year);
  return MondayOnOrAfter(n, Weekday(n)) + 7;
}

std::int32_t OTBankHolidays::USVeteransDay(std::int32_t year) {
  return SundayToMonday(D(11, 11, year), MoveMark::None);
}

// The fourth Thursday of November.
std::int32_t OTBankHolidays::USThanksGiving(std::int32_t year) {
  const std::int32_t t = D(1, 11, year);
  const std::int32_t w = Weekday(t);
  return w <= 3 ? t - w + 24 : t - w + 31;
}

std::int32_t OTBankHolidays::USChristmasDay(std::int32_t year) {
  const std::int32_t n = D(25, 12, year);
  const std::int32_t w = Weekday(n);
  if (w == 5 || w == 6) {
    MarkMoved();
    return w == 5 ? n - 1 : n + 1;
  }
  return n;
}

std::int32_t OTBankHolidays::CANewYearsDay(std::int32_t year) { return SundayToMonday(D(1, 1, year), MoveMark::None); }

// The Monday on or before 24 May.
std::int32_t OTBankHolidays::CAVictoriaDay(std::int32_t year) {
  const std::int32_t n = D(24, 5, year);
  return n - Weekday(n);
}

std::int32_t OTBankHolidays::CACanadaDay(std::int32_t year) {
  const std::int32_t n = D(1, 7, year);
  const std::int32_t w = Weekday(n);
  return w >= 5 ? n - w + 7 : n;
}

std::int32_t OTBankHolidays::CACivicHoliday(std::int32_t year) {
  const std::int32_t n = D(1, 8, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::CALabourDay(std::int32_t year) {
  const std::int32_t n = D(1, 9, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::CAThanksgivingDay(std::int32_t year) {
  const std::int32_t n = D(8, 10, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::CARemembranceDay(std::int32_t year) {
  return SundayToMonday(D(11, 11, year), MoveMark::None);
}

std::int32_t OTBankHolidays::CAChristmasday(std::int32_t year) {
  const std::int32_t n = D(25, 12, year);
  const std::int32_t w = Weekday(n);
  return w >= 5 ? n - w + 7 : n;
}

namespace {

// The second day of a two-day holiday (2 January, 26 December) whose first day moves from a
// weekend to the Monday: it takes the next free weekday after the first day's.
std::int32_t DayAfter(std::int32_t n, std::int32_t w, bool& moved) {
  moved = true;
  if (w == 5 || w == 6) return n + 2;
  if (w == 0) return n + 1;
  moved = false;
  return n;
}

}  // namespace

std::int32_t OTBankHolidays::CABoxingDay(std::int32_t year) {
  const std::int32_t n = D(26, 12, year);
  bool moved = false;
  return DayAfter(n, Weekday(n), moved);
}

std::int32_t OTBankHolidays::UKNewYearsDay(std::int32_t year) {
  const std::int32_t n = D(1, 1, year);
  const std::int32_t w = Weekday(n);
  if (w >= 5) {
    MarkMoved();
    return n - w + 7;
  }
  return n;
}

std::int32_t OTBankHolidays::UKEarlyMayBankHoliday(std::int32_t year) {
  const std::int32_t n = D(1, 5, year);
  return MondayOnOrAfter(n, Weekday(n));
}

// In 2012 the spring bank holiday moved to Tuesday 5 June, beside the Diamond Jubilee.
std::int32_t OTBankHolidays::UKLateMayBankHoliday(std::int32_t year) {
  if (year == 2012) {
    MarkMoved();
    return D(5, 6, 2012);
  }
  const std::int32_t n = D(31, 5, year);
  return n - Weekday(n);
}

std::int32_t OTBankHolidays::UKSummerBankHoliday(std::int32_t year) {
  const std::int32_t n = D(31, 8, year);
  return n - Weekday(n);
}

std::int32_t OTBankHolidays::UKChristmasDay(std::int32_t year) {
  const std::int32_t n = D(25, 12, year);
  const std::int32_t w = Weekday(n);
  if (w >= 5) {
    MarkMoved();
    return n - w + 7;
  }
  return n;
}

// Boxing Day on a Sunday or a Monday (Christmas on the weekend, observed on the Monday) moves
// to the Tuesday; on a Saturday it is observed on Monday 28 December, as the bank-holiday
// substitution rules have it.
std::int32_t OTBankHolidays::UKBoxingDay(std::int32_t year) {
  const std::int32_t n = D(26, 12, year);
  const std::int32_t w = Weekday(n);
  if (w == 5 || w == 6 || w == 0) {
    MarkMoved();
    return w == 0 ? n + 1 : n + 2;
  }
  return n;
}

std::int32_t OTBankHolidays::UKRoyalWeddingCelebration2011(std::int32_t year) {
  return year == 2011 ? D(29, 4, 2011) : -1;
}

std::int32_t OTBankHolidays::UKDiamondJubileeCelebration2012(std::int32_t year) {
  return year == 2012 ? D(4, 6, 2012) : -1;
}

std::int32_t OTBankHolidays::AUNewYearsDay(std::int32_t year) { return UKNewYearsDay(year); }

std::int32_t OTBankHolidays::AUAustraliaDay(std::int32_t year) {
  const std::int32_t n = D(26, 1, year);
  const std::int32_t w = Weekday(n);
  if (w >= 5) {
    MarkMoved();
    return n - w + 7;
  }
  return n;
}

std::int32_t OTBankHolidays::AUANZACDay(std::int32_t year) { return SundayToMonday(D(25, 4, year), MoveMark::InLieu); }

// Easter Monday on the day of ANZAC Day (itself moved from a Sunday) moves to the Tuesday. The
// mark of the ANZAC rule is dropped: only this rule's own move counts.
std::int32_t OTBankHolidays::AUEasterMonday(std::int32_t year) {
  const std::int32_t m = EasterDay(year) + 1;
  const std::int32_t a = AUANZACDay(year);
  inLieu.clear();
  if (m == a) {
    MarkMoved();
    return m + 1;
  }
  return m;
}

std::int32_t OTBankHolidays::AUQueensBirthday(std::int32_t year) {
  const std::int32_t n = D(8, 6, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::AUNSWBankHoliday(std::int32_t year) {
  const std::int32_t n = D(1, 8, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::AULabourDay(std::int32_t year) {
  const std::int32_t n = D(1, 10, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::AUChristmasDay(std::int32_t year) { return UKChristmasDay(year); }

std::int32_t OTBankHolidays::AUBoxingDay(std::int32_t year) {
  const std::int32_t n = D(26, 12, year);
  bool moved = false;
  const std::int32_t result = DayAfter(n, Weekday(n), moved);
  if (moved) MarkMoved();
  return result;
}

std::int32_t OTBankHolidays::NZNewYearsDay(std::int32_t year) {
  const std::int32_t n = D(1, 1, year);
  const std::int32_t w = Weekday(n);
  return w >= 5 ? n - w + 7 : n;
}

std::int32_t OTBankHolidays::NZDayAfterNewYear(std::int32_t year) {
  const std::int32_t n = D(2, 1, year);
  bool moved = false;
  return DayAfter(n, Weekday(n), moved);
}

// Waitangi Day and ANZAC Day stayed on their dates, on a weekend too, until 2013. The Holidays
// (Full Recognition of Waitangi Day and ANZAC Day) Amendment Act 2013 observes them on the
// following Monday when they fall on a Saturday or a Sunday, from 2014. The Monday is not marked,
// as New Zealand's other moved holidays are not.
std::int32_t OTBankHolidays::NZWaitangiDay(std::int32_t year) {
  const std::int32_t n = D(6, 2, year);
  return NZWeekendToMonday(n, Weekday(n), year);
}

std::int32_t OTBankHolidays::NZANZACDay(std::int32_t year) {
  const std::int32_t n = D(25, 4, year);
  return NZWeekendToMonday(n, Weekday(n), year);
}

std::int32_t OTBankHolidays::NZQueensBirthDay(std::int32_t year) {
  const std::int32_t n = D(1, 6, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::NZLabourDay(std::int32_t year) {
  const std::int32_t n = D(22, 10, year);
  return MondayOnOrAfter(n, Weekday(n));
}

std::int32_t OTBankHolidays::NZBoxingDay(std::int32_t year) { return CABoxingDay(year); }
