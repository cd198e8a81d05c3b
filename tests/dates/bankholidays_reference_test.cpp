// The weekday holidays of the shipped calendar, 2000 to 2050, against independent calendars
// (tests/data/dates/bankholidays_reference.tsv names its sources). The two sets are compared in
// both directions, year by year; every difference must be one of the expected differences
// below, each with its reason, and every expected difference must still occur.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "dates/bankholidays.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"
#include "testpaths.h"

namespace {
// The shipped bank-holiday file, among the resources the fake folders give.
std::filesystem::path ReferenceHolidaysFile() { return platform::TheFolders().Resources() / "BankHolidays.plist"; }

namespace chr = std::chrono;

std::int32_t ReferenceDay(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }

// Day 0 is 1 January 1904. The calendar arithmetic is done by the standard library, and the
// numbering has to match that of DaynumberFromDayMonthYear, since numbers from ReferenceDay are
// passed in here.
chr::year_month_day Civil(std::int32_t n) {
  return chr::year_month_day{chr::sys_days{chr::year{1904} / chr::January / 1} + chr::days{n}};
}
// The standard month and day types convert to unsigned only when asked explicitly, hence the two
// casts.
int Month(std::int32_t n) { return static_cast<int>(unsigned(Civil(n).month())); }
int Day(std::int32_t n) { return static_cast<int>(unsigned(Civil(n).day())); }
// 0 Sunday to 6 Saturday.
int Weekday(std::int32_t n) { return static_cast<int>(chr::weekday{chr::sys_days{Civil(n)}}.c_encoding()); }
constexpr int kSunday = 0, kMonday = 1, kTuesday = 2, kFriday = 5, kSaturday = 6;

// Compares with one full date, so a rule that names the year itself can ignore the year it is
// handed.
bool Is(std::int32_t n, int day, int month, int year) { return n == ReferenceDay(day, month, year); }

// The first day of the Chinese New Year of the shipped table.
std::int32_t ChineseNewYear(int year) {
  // Loaded once, on the first call, and kept, because the rules ask for this date again and again.
  // That first call needs the fake services to exist already, since the path comes from their
  // folders. The Chinese rules count from this day: the eve is day - 1, and the days that only the
  // shipped list has are day + 2 to day + 5.
  static OTBankHolidays calendar(ReferenceHolidaysFile());
  return calendar.GetHolidayDaynumber("CNNewYearsDay1", year);
}

// Names the list in which a day was found while the other lacks it: OursOnly is a day the shipped
// calendar lists and the reference does not.
enum class Side { OursOnly, ReferenceOnly };

// One explained difference. It applies to a day when country and side match and covers accepts the
// day; the reason is for the reader and for the failure message.
struct Expected {
  const char* country;
  Side side;
  const char* reason;
  // A plain function pointer, so the lambdas in the table cannot capture anything. The year is
  // that of the reference row, not of the holiday behind the day: 31 December 2010 is handed over
  // with 2010, though it is observed for Saturday 1 January 2011, so that rule looks at y + 1.
  bool (*covers)(int year, std::int32_t n);
};

// A day is credited to the first entry that covers it. An entry placed below a wider one of the
// same country and side may therefore get no day at all, and the test then reports it as no longer
// occurring. Keep the conditions as narrow as the reason allows, because a day covered here is
// never reported.
const Expected kExpected[] = {
    // United States.
    {"US", Side::ReferenceOnly, "Juneteenth (from 2022) has no key",
     [](int y, std::int32_t n) { return y >= 2022 && n >= ReferenceDay(18, 6, y) && n <= ReferenceDay(20, 6, y); }},
    {"US", Side::ReferenceOnly,
     "USNewYearsDay keeps a Saturday 1 January; the reference observes it on Friday 31 December",
     [](int y, std::int32_t n) { return Is(n, 31, 12, y) && Weekday(ReferenceDay(1, 1, y + 1)) == kSaturday; }},
    {"US", Side::ReferenceOnly, "USVeteransDay keeps a Saturday; the reference observes it on the Friday",
     [](int y, std::int32_t n) { return Is(n, 10, 11, y) && Weekday(ReferenceDay(11, 11, y)) == kSaturday; }},
    // Canada.
    {"CA", Side::ReferenceOnly, "Family Day (third Monday of February, from 2008) has no key",
     [](int y, std::int32_t n) {
       // The third Monday of a month always falls on the 15th to the 21st; in 2008 it was 18
       // February.
       return y >= 2008 && Month(n) == 2 && Weekday(n) == kMonday && Day(n) >= 15 && Day(n) <= 21;
     }},
    {"CA", Side::ReferenceOnly, "the National Day for Truth and Reconciliation (from 2021) has no key",
     [](int y, std::int32_t n) { return y >= 2021 && n >= ReferenceDay(30, 9, y) && n <= ReferenceDay(2, 10, y); }},
    {"CA", Side::ReferenceOnly, "CANewYearsDay keeps a Saturday; the reference moves it to Monday 3 January",
     [](int y, std::int32_t n) { return Is(n, 3, 1, y) && Weekday(ReferenceDay(1, 1, y)) == kSaturday; }},
    {"CA", Side::ReferenceOnly, "CARemembranceDay keeps a Saturday; the reference moves it to Monday 13 November",
     [](int y, std::int32_t n) { return Is(n, 13, 11, y) && Weekday(ReferenceDay(11, 11, y)) == kSaturday; }},
    // United Kingdom: the one-off bank holidays of other years than 2011 and 2012.
    {"UK", Side::ReferenceOnly,
     "one-off bank holidays without a key: Golden Jubilee 2002, VE Day 2020, Platinum Jubilee 2022, state "
     "funeral 2022, coronation 2023",
     [](int, std::int32_t n) {
       // Full dates, so that the same days in other years are still reported when the two
       // calendars differ.
       return Is(n, 3, 6, 2002) || Is(n, 4, 6, 2002) || Is(n, 8, 5, 2020) || Is(n, 2, 6, 2022) || Is(n, 3, 6, 2022) ||
              Is(n, 19, 9, 2022) || Is(n, 8, 5, 2023);
     }},
    {"UK", Side::OursOnly, "the regular May bank holiday, which was moved in 2002, 2020 and 2022 to a one-off date",
     [](int, std::int32_t n) { return Is(n, 27, 5, 2002) || Is(n, 4, 5, 2020) || Is(n, 30, 5, 2022); }},
    // Australia.
    {"AU", Side::OursOnly, "AUANZACDay moves a Sunday ANZAC Day to the Monday; the reference keeps it on the Sunday",
     [](int y, std::int32_t n) { return Is(n, 26, 4, y) && Weekday(ReferenceDay(25, 4, y)) == kSunday; }},
    {"AU", Side::OursOnly, "AUEasterMonday moves Easter Monday off ANZAC Day to the Tuesday",
     [](int, std::int32_t n) { return Is(n, 26, 4, 2011) || Is(n, 27, 4, 2038); }},
    {"AU", Side::ReferenceOnly, "the National Day of Mourning 2022 has no key",
     [](int, std::int32_t n) { return Is(n, 22, 9, 2022); }},
    // New Zealand.
    {"NZ", Side::ReferenceOnly,
     "Waitangi Day and ANZAC Day on a weekend are observed on the Monday by law from 2014; the reference moves "
     "them in the years before too",
     [](int y, std::int32_t n) {
       // Waitangi Day is 6 February, so the Monday after it is the 7th when it falls on a Sunday
       // and the 8th when it falls on a Saturday. For ANZAC Day, 25 April, these are the 26th and
       // the 27th.
       return y < 2014 && Weekday(n) == kMonday &&
              (Is(n, 7, 2, y) || Is(n, 8, 2, y) || Is(n, 26, 4, y) || Is(n, 27, 4, y));
     }},
    {"NZ", Side::ReferenceOnly, "Matariki (a Friday in June or July, from 2022) has no key",
     [](int y, std::int32_t n) { return y >= 2022 && Weekday(n) == kFriday && (Month(n) == 6 || Month(n) == 7); }},
    {"NZ", Side::ReferenceOnly, "the Queen's memorial day 2022 has no key",
     [](int, std::int32_t n) { return Is(n, 26, 9, 2022); }},
    // Japan.
    {"JP", Side::ReferenceOnly, "4 May was a citizens' holiday between two holidays until 2006; no key",
     [](int y, std::int32_t n) { return y <= 2006 && Is(n, 4, 5, y); }},
    {"JP", Side::ReferenceOnly,
     "the reference makes 6 May a holiday whenever it falls on a Monday to Wednesday; 2003 had no substitute "
     "day (3 May a Saturday, 4 May a Sunday that was no holiday), as date-holidays 3.39.2 also shows",
     [](int, std::int32_t n) { return Is(n, 6, 5, 2003); }},
    {"JP", Side::ReferenceOnly,
     "a weekday between Respect for the Aged Day and the autumnal equinox is a citizens' holiday; no key",
     [](int y, std::int32_t n) { return (Is(n, 21, 9, y) || Is(n, 22, 9, y)) && Weekday(n) == kTuesday; }},
    {"JP", Side::ReferenceOnly, "Mountain Day (11 August, from 2016) has no key",
     [](int y, std::int32_t n) { return y >= 2016 && Month(n) == 8 && Day(n) >= 9 && Day(n) <= 12; }},
    {"JP", Side::ReferenceOnly, "the enthronement holidays of 2019 have no key",
     [](int, std::int32_t n) {
       return Is(n, 30, 4, 2019) || Is(n, 1, 5, 2019) || Is(n, 2, 5, 2019) || Is(n, 22, 10, 2019);
     }},
    {"JP", Side::ReferenceOnly, "Marine Day and Sports Day moved for the Olympic Games of 2020 and 2021",
     [](int, std::int32_t n) {
       // A moved holiday makes two differences: its new date, found only in the reference, is
       // covered here, and its regular date, found only in the shipped list, by the next entry.
       return Is(n, 23, 7, 2020) || Is(n, 24, 7, 2020) || Is(n, 22, 7, 2021) || Is(n, 23, 7, 2021);
     }},
    {"JP", Side::OursOnly, "the rules have the regular Marine Day and Sports Day in the Olympic years 2020 and 2021",
     [](int, std::int32_t n) {
       // The regular dates are the third Monday of July and the second Monday of October, such as
       // 20 July and 12 October in 2020.
       return Is(n, 20, 7, 2020) || Is(n, 12, 10, 2020) || Is(n, 19, 7, 2021) || Is(n, 11, 10, 2021);
     }},
    // China.
    {"CN", Side::OursOnly, "CNNewYearsDay moves a weekend New Year's Day to the Monday; the reference does not",
     [](int y, std::int32_t n) { return (Is(n, 2, 1, y) || Is(n, 3, 1, y)) && Weekday(n) == kMonday; }},
    {"CN", Side::OursOnly,
     "the list holds six days from New Year's Day of the Chinese calendar; the reference three days from the eve",
     [](int y, std::int32_t n) { return n >= ChineseNewYear(y) + 2 && n <= ChineseNewYear(y) + 5; }},
    {"CN", Side::ReferenceOnly, "the reference starts the New Year holidays on the eve; the table on the day itself",
     [](int y, std::int32_t n) { return n == ChineseNewYear(y) - 1; }},
    {"CN", Side::ReferenceOnly,
     "Qingming, Labour Day, Children's Day, Dragon Boat, Mid-Autumn and National Day have no key",
     [](int, std::int32_t n) { return Month(n) >= 4 && Month(n) <= 10; }},
    // South Africa.
    {"SA", Side::ReferenceOnly, "election days and the declared holiday of 27 December 2022 have no key",
     [](int, std::int32_t n) {
       return Is(n, 14, 4, 2004) || Is(n, 22, 4, 2009) || Is(n, 3, 8, 2016) || Is(n, 27, 12, 2022);
     }},
    // Denmark.
    {"DK", Side::OursOnly,
     "Danish banks close on Christmas Eve, New Year's Eve and the day after Ascension Day; the reference lists "
     "public holidays only",
     [](int y, std::int32_t n) {
       // The day after Ascension Day comes 40 days after Easter, so it lies between 1 May and 4
       // June. The condition accepts any Friday of May or June, which is wider than that.
       return Is(n, 24, 12, y) || Is(n, 31, 12, y) || (Weekday(n) == kFriday && (Month(n) == 5 || Month(n) == 6));
     }},
    // Norway.
    {"NO", Side::OursOnly, "the reference lacks Christmas Eve in 2001 only",
     [](int, std::int32_t n) { return Is(n, 24, 12, 2001); }},
    // Sweden.
    {"SE", Side::ReferenceOnly, "Whit Monday was a holiday until 2004; the file follows the calendar from 2005",
     [](int y, std::int32_t n) { return y <= 2004 && Weekday(n) == kMonday && Month(n) >= 5 && Month(n) <= 6; }},
    {"SE", Side::ReferenceOnly, "the National Day (6 June, from 2005) has no key",
     [](int y, std::int32_t n) { return y >= 2005 && Is(n, 6, 6, y); }},
    // Italy.
    {"IT", Side::ReferenceOnly, "Liberation Day (25 April) and the Immaculate Conception (8 December) have no key",
     [](int y, std::int32_t n) { return Is(n, 25, 4, y) || Is(n, 8, 12, y); }},
};

// One line of the reference file: the weekday holidays of one country in one year, as daynumbers.
struct ReferenceYear {
  std::string country;
  int year;
  std::set<std::int32_t> days;
};

// Each line holds a country, a year and then the holidays as four digits, month before day. A file
// that cannot be opened gives no rows, which the test catches by its check of the number of rows.
std::vector<ReferenceYear> LoadReference() {
  std::ifstream in(CORVEX_TEST_DATA_DIR "/dates/bankholidays_reference.tsv");
  std::vector<ReferenceYear> rows;
  std::string line;
  while (std::getline(in, line)) {
    // The test for an empty line has to come first, because the second one reads the first
    // character.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ReferenceYear row;
    fields >> row.country >> row.year;
    std::string mmdd;
    // Reads to the end of the line, however many holidays it has: 1225 gives day 25 and month 12
    // of the row's year.
    while (fields >> mmdd)
      row.days.insert(ReferenceDay(std::stoi(mmdd.substr(2, 2)), std::stoi(mmdd.substr(0, 2)), row.year));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Year, month and day without leading zeros, for the failure messages only.
std::string ReferenceText(std::int32_t n) {
  const auto ymd = Civil(n);
  return std::to_string(int(ymd.year())) + "-" + std::to_string(unsigned(ymd.month())) + "-" +
         std::to_string(unsigned(ymd.day()));
}

TEST(BankHolidaysReference, WeekdayHolidaysAgreeSaveForExplainedDifferences) {
  // Must be created before ReferenceHolidaysFile is called, which takes its path from the fake
  // folders.
  platform::FakeServices fakes;
  OTBankHolidays calendar(ReferenceHolidaysFile());
  const auto reference = LoadReference();
  // 51 years, 2000 to 2050 inclusive, for 14 countries make 714 rows. Without this check a missing
  // or shortened file would compare little or nothing and still look like agreement. The table of
  // expected differences names 12 countries; any other has to agree day for day.
  ASSERT_EQ(reference.size(), 14u * 51u);

  // Counts how many days each entry has explained, keyed by its address in the table. An entry
  // that was never used has no key yet, and the lookup at the end then gives 0.
  std::map<const Expected*, int> used;
  int unexplained = 0;
  for (const ReferenceYear& ref : reference) {
    // Refills the calendar's parallel arrays of names and daynumbers for this country and year;
    // the set and the messages below are taken from them.
    calendar.FillHolidayKeyNameDaynumberArrays(ref.country, ref.year);
    ASSERT_EQ(calendar.err, 0);
    // Two holidays can fall on the same day. The set reduces them to one, so that a difference is
    // checked and counted once.
    const std::set<std::int32_t> ours(calendar.HolidayDaynumbers.begin(), calendar.HolidayDaynumbers.end());
    auto check = [&](std::int32_t n, Side side) {
      for (const Expected& e : kExpected) {
        // The first entry that fits takes the day and ends the search; a day that gets past the
        // loop is unexplained.
        if (e.side == side && ref.country == e.country && e.covers(ref.year, n)) {
          ++used[&e];
          return;
        }
      }
      ++unexplained;
      std::string names;
      // Collects every holiday the calendar has on that day. For a day found only in the reference
      // there is none, and the message ends without a name.
      for (std::size_t i = 0; i < calendar.HolidayDaynumbers.size(); ++i) {
        if (calendar.HolidayDaynumbers[i] == n) names += " " + calendar.HolidayNames[i];
      }
      ADD_FAILURE() << ref.country << " " << ReferenceText(n) << ": "
                    << (side == Side::OursOnly ? "listed, but not in the reference" : "in the reference, not listed")
                    << names;
    };
    // The first loop looks for days the reference lacks, the second for days the shipped calendar
    // lacks. Days in both lists need no explanation.
    for (std::int32_t n : ours) {
      if (ref.days.count(n) == 0) check(n, Side::OursOnly);
    }
    for (std::int32_t n : ref.days) {
      if (ours.count(n) == 0) check(n, Side::ReferenceOnly);
    }
  }
  EXPECT_EQ(unexplained, 0);
  // Keeps the table from going stale: once the calendar or the reference changes so that a
  // difference is gone, its entry fails here until it is removed.
  for (const Expected& e : kExpected) {
    EXPECT_GT(used[&e], 0) << "expected difference that no longer occurs: " << e.country << ": " << e.reason;
  }
}

}  // namespace
