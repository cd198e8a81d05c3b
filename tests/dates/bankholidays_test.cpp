// The bank-holiday calendar: its rules, the dispatcher, the names in the interface language and
// the holiday and country lists, on the shipped file and on trees built in memory.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>

#include "dates/bankholidays.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"
#include "plist/plistdict.h"
#include "texts/localizedstring.h"

// Reaches the private state that the lists read: the observed mark and the name lookups.
class OTBankHolidaysProbe {
public:
  // Gives a reference to the calendar's own string, not a copy, so it shows the mark left by the
  // latest lookup. Tests that check a mark read it straight after the lookup it belongs to.
  static const std::string& Mark(const OTBankHolidays& b) { return b.inLieu; }
  // Asks for the name alone, without the observed mark that the lists append, so the placeholder
  // texts for missing names can be compared exactly.
  static std::string HolidayName(OTBankHolidays& b, std::string_view key) { return b.GetHolidayName(key); }
  static std::string CountryName(OTBankHolidays& b, std::string_view key) { return b.GetCountryNameForKey(key); }
  // Calls the Easter rule directly. GetHolidayDaynumber refuses years outside 2000 to 2050, so
  // this is the way to check Easter over a longer span.
  static std::int32_t Easter(OTBankHolidays& b, std::int32_t year) { return b.EasterDay(year); }
};

namespace {
// The shipped bank-holiday file, among the resources the fake folders give.
std::filesystem::path ShippedHolidaysFile() { return platform::TheFolders().Resources() / "BankHolidays.plist"; }

using Probe = OTBankHolidaysProbe;

// Takes day, month, year in that order and gives a day number on the calendar's own scale, where 1
// January 1904 is 0. Expected dates go through here so that tests compare like with like.
std::int32_t HolidayDay(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }

// Turns a day number into text such as "Mon 28/12/2015", so a failed comparison shows the weekday
// and date instead of two bare counts. The weekday matters because most rules under test move a
// holiday off a weekend.
std::string HolidayText(std::int32_t n) {
  // -1 is the answer for "no holiday". Without this line it would be printed as a real date, 31
  // December 1903.
  if (n == -1) return "-1";
  namespace chr = std::chrono;
  // Day numbers count from 1 January 1904 as day 0, so 366 is 1 January 1905, 1904 being a leap
  // year. The conversion uses the standard calendar types and so checks the day numbers
  // independently of MDates.
  const chr::year_month_day ymd{chr::sys_days{chr::year{1904} / chr::January / 1} + chr::days{n}};
  // Ordered to match c_encoding, which counts from Sunday as 0 to Saturday as 6.
  static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const chr::weekday w{chr::sys_days{ymd}};
  return std::string(kWeekdays[w.c_encoding()]) + " " + std::to_string(unsigned(ymd.day())) + "/" +
         std::to_string(unsigned(ymd.month())) + "/" + std::to_string(int(ymd.year()));
}

// The interface language and the translations are global to the program, so each test starts in
// English and puts both back when it ends. Tests that need another language must set it before
// making the calendar, because the calendar takes its name language at construction.
class BankHolidays : public ::testing::Test {
protected:
  void SetUp() override { texts::SetCurrentLanguage("en"); }
  void TearDown() override {
    texts::SetCurrentLanguage("en");
    // Two tests install their own text for the observed mark. Left in place, it would change the
    // mark that later tests see in that language.
    texts::ClearTranslations();
  }
  // As a member of the fixture it exists before SetUp and outlives TearDown, so the fake folders
  // are there for the whole test body, including the lookup of the shipped holiday path.
  platform::FakeServices fakes;
};

// A rule reached through its key, with the mark it leaves: none, the localized observed mark, or
// the fixed text of the autumnal equinox.
enum class Mark { None, Observed, Inlieu };
// One lookup and its expected outcome: key and year go in, the date and mark must come out. The
// date is the observed one: USChristmasDay 2010 expects 24 December, because the 25th is a
// Saturday.
struct RuleCase {
  const char* key;
  int year;
  int day, month, resultYear;  // day 0: the rule gives -1
  // Rows whose rule gives -1 expect None, so a lookup without a result must also leave an empty
  // mark.
  Mark mark;
};

// Dates and marks of the rules as the calendar's business rules state them.
const RuleCase kRuleCases[] = {
    // Easter and the days at a fixed distance from it.
    {"EasterDay", 2000, 23, 4, 2000, Mark::None},
    {"EasterDay", 2008, 23, 3, 2008, Mark::None},
    {"EasterDay", 2011, 24, 4, 2011, Mark::None},
    {"EasterDay", 2024, 31, 3, 2024, Mark::None},
    {"EasterDay", 2038, 25, 4, 2038, Mark::None},
    {"EasterDay", 2050, 10, 4, 2050, Mark::None},
    {"MaundyThursday", 2012, 5, 4, 2012, Mark::None},
    {"GoodFriday", 2012, 6, 4, 2012, Mark::None},
    {"EasterMonday", 2012, 9, 4, 2012, Mark::None},
    {"DKGeneralPrayerDay", 2012, 4, 5, 2012, Mark::None},
    // General Prayer Day is no holiday from 2024.
    {"DKGeneralPrayerDay", 2023, 5, 5, 2023, Mark::None},
    {"DKGeneralPrayerDay", 2024, 0, 0, 0, Mark::None},
    {"AscensionDay", 2012, 17, 5, 2012, Mark::None},
    {"DKBankHoliday", 2012, 18, 5, 2012, Mark::None},
    {"WhitSunday", 2012, 27, 5, 2012, Mark::None},
    {"WhitMonday", 2012, 28, 5, 2012, Mark::None},
    {"NewYearsDay", 2000, 1, 1, 2000, Mark::None},
    {"NewYearsEve", 2050, 31, 12, 2050, Mark::None},
    {"ChristmasDay", 2010, 25, 12, 2010, Mark::None},
    {"SEMidsummerEve", 2009, 19, 6, 2009, Mark::None},
    {"SEMidsummerEve", 2010, 25, 6, 2010, Mark::None},
    {"SEMidsummerEve", 2011, 24, 6, 2011, Mark::None},
    {"SEMidsummerEve", 2014, 20, 6, 2014, Mark::None},
    {"SEMidsummerEve", 2015, 19, 6, 2015, Mark::None},
    {"SEMidsummerEve", 2016, 24, 6, 2016, Mark::None},
    // United States.
    {"USNewYearsDay", 2011, 1, 1, 2011, Mark::None},
    {"USNewYearsDay", 2012, 2, 1, 2012, Mark::Observed},
    {"USIndependenceDay", 2015, 3, 7, 2015, Mark::Observed},
    {"USIndependenceDay", 2010, 5, 7, 2010, Mark::Observed},
    {"USIndependenceDay", 2011, 4, 7, 2011, Mark::None},
    {"USChristmasDay", 2010, 24, 12, 2010, Mark::Observed},
    {"USChristmasDay", 2016, 26, 12, 2016, Mark::Observed},
    {"USChristmasDay", 2013, 25, 12, 2013, Mark::None},
    {"USThanksGiving", 2012, 22, 11, 2012, Mark::None},
    {"USThanksGiving", 2013, 28, 11, 2013, Mark::None},
    {"USColumbusDay", 2012, 8, 10, 2012, Mark::None},
    {"USColumbusDay", 2013, 14, 10, 2013, Mark::None},
    {"USMemorialDay", 2015, 25, 5, 2015, Mark::None},
    {"USMemorialDay", 2016, 30, 5, 2016, Mark::None},
    {"USVeteransDay", 2018, 12, 11, 2018, Mark::None},
    {"USVeteransDay", 2017, 11, 11, 2017, Mark::None},
    {"USLutherKingsBirthday", 2024, 15, 1, 2024, Mark::None},
    {"USPresidentsDay", 2024, 19, 2, 2024, Mark::None},
    {"USLaborDay", 2024, 2, 9, 2024, Mark::None},
    // Canada.
    {"CAThanksgivingDay", 2012, 8, 10, 2012, Mark::None},
    {"CAThanksgivingDay", 2013, 14, 10, 2013, Mark::None},
    {"CARemembranceDay", 2018, 12, 11, 2018, Mark::None},
    {"CARemembranceDay", 2017, 11, 11, 2017, Mark::None},
    {"CAVictoriaDay", 2010, 24, 5, 2010, Mark::None},
    {"CAVictoriaDay", 2011, 23, 5, 2011, Mark::None},
    {"CACanadaDay", 2017, 3, 7, 2017, Mark::None},
    {"CACanadaDay", 2018, 2, 7, 2018, Mark::None},
    {"CABoxingDay", 2010, 28, 12, 2010, Mark::None},
    {"CABoxingDay", 2011, 27, 12, 2011, Mark::None},
    {"CABoxingDay", 2015, 28, 12, 2015, Mark::None},
    {"CAChristmasDay", 2010, 27, 12, 2010, Mark::None},
    {"CAChristmasDay", 2011, 26, 12, 2011, Mark::None},
    {"CACivicholiday", 2024, 5, 8, 2024, Mark::None},
    // United Kingdom. Boxing Day on a Saturday is observed on Monday 28 December.
    {"UKBoxingDay", 2010, 28, 12, 2010, Mark::Observed},
    {"UKBoxingDay", 2011, 27, 12, 2011, Mark::Observed},
    {"UKBoxingDay", 2015, 28, 12, 2015, Mark::Observed},
    {"UKBoxingDay", 2009, 28, 12, 2009, Mark::Observed},
    {"UKBoxingDay", 2012, 26, 12, 2012, Mark::None},
    {"UKChristmasDay", 2010, 27, 12, 2010, Mark::Observed},
    {"UKChristmasDay", 2011, 26, 12, 2011, Mark::Observed},
    {"UKLateMayBankHoliday", 2012, 5, 6, 2012, Mark::Observed},
    {"UKLateMayBankHoliday", 2013, 27, 5, 2013, Mark::None},
    {"UKDiamondJubileeCelebration2012", 2012, 4, 6, 2012, Mark::None},
    {"UKDiamondJubileeCelebration2012", 2013, 0, 0, 0, Mark::None},
    {"UKRoyalWeddingCelebration2011", 2011, 29, 4, 2011, Mark::None},
    {"UKRoyalWeddingCelebration2011", 2012, 0, 0, 0, Mark::None},
    {"UKNewYearsDay", 2011, 3, 1, 2011, Mark::Observed},
    {"UKEarlyMayBankHoliday", 2024, 6, 5, 2024, Mark::None},
    {"UKSummerBankHoliday", 2024, 26, 8, 2024, Mark::None},
    // Australia.
    {"AUChristmasDay", 2010, 27, 12, 2010, Mark::Observed},
    {"AUChristmasDay", 2011, 26, 12, 2011, Mark::Observed},
    {"AUBoxingDay", 2010, 28, 12, 2010, Mark::Observed},
    {"AUBoxingDay", 2011, 27, 12, 2011, Mark::Observed},
    {"AUBoxingDay", 2015, 28, 12, 2015, Mark::Observed},
    {"AUBoxingDay", 2012, 26, 12, 2012, Mark::None},
    {"AUEasterMonday", 2011, 26, 4, 2011, Mark::Observed},
    {"AUEasterMonday", 2038, 27, 4, 2038, Mark::Observed},
    {"AUEasterMonday", 2004, 12, 4, 2004, Mark::None},
    {"AUANZACDay", 2038, 26, 4, 2038, Mark::Observed},
    {"AUANZACDay", 2010, 26, 4, 2010, Mark::Observed},
    {"AUANZACDay", 2009, 25, 4, 2009, Mark::None},
    {"AUAustraliaDay", 2013, 28, 1, 2013, Mark::Observed},
    {"AUAustraliaDay", 2014, 27, 1, 2014, Mark::Observed},
    {"AUQueensBirthDay", 2012, 11, 6, 2012, Mark::None},
    {"AUQueensBirthDay", 2013, 10, 6, 2013, Mark::None},
    {"AUNSWBankHoliday", 2024, 5, 8, 2024, Mark::None},
    {"AULabourDay", 2024, 7, 10, 2024, Mark::None},
    {"AUNewYearsDay", 2012, 2, 1, 2012, Mark::Observed},
    // New Zealand.
    {"NZBoxingDay", 2010, 28, 12, 2010, Mark::None},
    {"NZBoxingDay", 2011, 27, 12, 2011, Mark::None},
    {"NZBoxingDay", 2015, 28, 12, 2015, Mark::None},
    // Waitangi Day and ANZAC Day stay on a weekend until 2013 and move to the Monday from 2014.
    {"NZANZACDay", 2004, 25, 4, 2004, Mark::None},
    {"NZANZACDay", 2010, 25, 4, 2010, Mark::None},
    {"NZANZACDay", 2009, 25, 4, 2009, Mark::None},
    {"NZANZACDay", 2013, 25, 4, 2013, Mark::None},
    {"NZANZACDay", 2014, 25, 4, 2014, Mark::None},
    {"NZANZACDay", 2015, 27, 4, 2015, Mark::None},
    {"NZANZACDay", 2021, 26, 4, 2021, Mark::None},
    {"NZANZACDay", 2026, 27, 4, 2026, Mark::None},
    {"NZWaitangiDay", 2010, 6, 2, 2010, Mark::None},
    {"NZWaitangiDay", 2013, 6, 2, 2013, Mark::None},
    {"NZWaitangiDay", 2014, 6, 2, 2014, Mark::None},
    {"NZWaitangiDay", 2016, 8, 2, 2016, Mark::None},
    {"NZWaitangiDay", 2022, 7, 2, 2022, Mark::None},
    {"NZWaitangiDay", 2050, 7, 2, 2050, Mark::None},
    {"NZNewYearsDay", 2011, 3, 1, 2011, Mark::None},
    {"NZNewYearsDay", 2012, 2, 1, 2012, Mark::None},
    {"NZDayAfterNewYear", 2010, 4, 1, 2010, Mark::None},
    {"NZDayAfterNewYear", 2011, 4, 1, 2011, Mark::None},
    {"NZDayAfterNewYear", 2012, 3, 1, 2012, Mark::None},
    {"NZWaitangiDay", 2011, 6, 2, 2011, Mark::None},
    {"NZLabourDay", 2012, 22, 10, 2012, Mark::None},
    {"NZLabourDay", 2013, 28, 10, 2013, Mark::None},
    {"NZQueensBirthDay", 2012, 4, 6, 2012, Mark::None},
    // Japan.
    {"JPNewYearsDay", 2000, 1, 1, 2000, Mark::None},
    {"JPHealthAndSportsDay", 2001, 8, 10, 2001, Mark::None},
    {"JPHealthAndSportsDay", 2006, 9, 10, 2006, Mark::None},
    {"JPRespectForTheAgedDay", 2008, 15, 9, 2008, Mark::None},
    {"JPRespectForTheAgedDay", 2013, 16, 9, 2013, Mark::None},
    // 15 September 2002, a Sunday, is observed on the Monday like the other fixed days.
    {"JPRespectForTheAgedDay", 2002, 16, 9, 2002, Mark::None},
    {"JPComingOfAgeDay", 2024, 8, 1, 2024, Mark::None},
    {"JPMarineDay", 2024, 15, 7, 2024, Mark::None},
    {"JPMarineDay", 2002, 20, 7, 2002, Mark::None},
    // From 2007 a holiday on a Sunday is observed on the first following day that is neither a
    // Sunday nor another holiday: 3 May 2009 and 4 May 2008 pass 4 and 5 May to 6 May.
    {"JPConstitutionMemorialDay", 2009, 6, 5, 2009, Mark::Observed},
    {"JPGreeneryDay", 2009, 4, 5, 2009, Mark::None},
    {"JPGreeneryDay", 2008, 6, 5, 2008, Mark::None},
    {"JPChildrensDay", 2008, 5, 5, 2008, Mark::None},
    {"JPGreeneryDay", 2001, 30, 4, 2001, Mark::None},
    {"JPGreeneryDay", 2007, 4, 5, 2007, Mark::None},
    {"JPShowaDay", 2001, 0, 0, 0, Mark::None},
    {"JPShowaDay", 2007, 30, 4, 2007, Mark::Observed},
    {"JPChildrensDay", 2013, 6, 5, 2013, Mark::Observed},
    {"JPNationalFoundationDay", 2007, 12, 2, 2007, Mark::None},
    {"JPNationalFoundationDay", 2029, 12, 2, 2029, Mark::None},
    {"JPNationalFoundationDay", 2025, 11, 2, 2025, Mark::None},
    // The Emperor's Birthday: 23 December until 2018, none in 2019, 23 February from 2020.
    {"JPEmperorsBirthday", 2007, 24, 12, 2007, Mark::None},
    {"JPEmperorsBirthday", 2018, 24, 12, 2018, Mark::None},
    {"JPEmperorsBirthday", 2019, 0, 0, 0, Mark::None},
    {"JPEmperorsBirthday", 2020, 24, 2, 2020, Mark::None},
    {"JPEmperorsBirthday", 2021, 23, 2, 2021, Mark::None},
    {"JPEmperorsBirthday", 2050, 23, 2, 2050, Mark::None},
    {"JPNationalCultureDay", 2013, 4, 11, 2013, Mark::None},
    {"JPLabourThanksgivingDay", 2014, 24, 11, 2014, Mark::None},
    {"JPBankHoliday3", 2024, 31, 12, 2024, Mark::None},
    // Equinoxes of the shipped table: 2012 autumn on Saturday 22 September, 2019 autumn on
    // Monday 23 September, 2037 spring on Friday 20 March; 2021 autumn on a Thursday.
    {"JPAutumnalEquinox", 2012, 22, 9, 2012, Mark::None},
    {"JPVernalEquinox", 2037, 20, 3, 2037, Mark::None},
    {"JPAutumnalEquinox", 2021, 23, 9, 2021, Mark::None},
    // China and South Africa.
    {"CNNewYearsDay", 2005, 3, 1, 2005, Mark::Observed},
    {"CNNewYearsDay", 2006, 2, 1, 2006, Mark::Observed},
    {"CNNewYearsDay", 2013, 1, 1, 2013, Mark::None},
    {"CNNewYearsDay1", 2024, 10, 2, 2024, Mark::None},
    {"CNNewYearsDay6", 2024, 15, 2, 2024, Mark::None},
    {"SAChristmasDay", 2011, 26, 12, 2011, Mark::Observed},
    {"SADayOfGoodwill", 2011, 26, 12, 2011, Mark::None},
    {"SAChristmasDay", 2010, 25, 12, 2010, Mark::None},
    {"SADayOfGoodwill", 2010, 27, 12, 2010, Mark::Observed},
    {"SAFamilyDay", 2012, 9, 4, 2012, Mark::None},
    {"SAYouthDay", 2013, 17, 6, 2013, Mark::Observed},
};

// One calendar serves all rows in turn, so the test also proves that each lookup resets the mark.
// UKBoxingDay 2009 leaves " (observed)", and the next row, 2012, must find it empty again.
TEST_F(BankHolidays, RulesGiveTheirDatesAndMarks) {
  OTBankHolidays calendar(ShippedHolidaysFile());
  for (const RuleCase& c : kRuleCases) {
    // Day 0 stands for "no holiday in that year" and must not reach the date conversion, since
    // month and year are 0 as well.
    const std::int32_t expected = c.day == 0 ? -1 : HolidayDay(c.day, c.month, c.resultYear);
    const std::int32_t actual = calendar.GetHolidayDaynumber(c.key, c.year);
    // The leading space belongs to the mark, because the lists append it directly to the holiday
    // name. The text is the English one, as the fixture sets the language to "en".
    const std::string expectedMark = c.mark == Mark::Observed ? " (observed)"
                                     : c.mark == Mark::Inlieu ? " (inlieu)"
                                                              : "";
    EXPECT_EQ(HolidayText(actual), HolidayText(expected)) << c.key << " " << c.year;
    // Reads the mark before the next row's lookup replaces it.
    EXPECT_EQ(Probe::Mark(calendar), expectedMark) << c.key << " " << c.year;
  }
}

// Equinox days the table lacks fall back to day 21, moved from a Sunday: the vernal one
// marked with the localized mark, the autumnal one with the fixed " (inlieu)".
TEST_F(BankHolidays, EquinoxWithoutTableEntryIsTheTwentyFirstMovedFromSunday) {
  // A German text that differs from both the English mark and the fixed " (inlieu)" makes it
  // visible which of the two equinox rules uses the localized mark.
  texts::SetTranslations("de", {{"OTBankHolidays.kInLieu", " (Ersatztag)"}});
  texts::SetCurrentLanguage("de");
  // An empty tree has no equinox table, so both rules must fall back to day 21.
  OTBankHolidays calendar(std::make_unique<plistDict>());
  // 21 March 2010 is a Sunday, so the result is Monday the 22nd.
  EXPECT_EQ(HolidayText(calendar.GetHolidayDaynumber("JPVernalEquinox", 2010)), HolidayText(HolidayDay(22, 3, 2010)));
  EXPECT_EQ(Probe::Mark(calendar), " (Ersatztag)");
  // 21 September 2014 is a Sunday as well and moves to the 22nd, but this rule leaves its fixed
  // text even though the language is German.
  EXPECT_EQ(HolidayText(calendar.GetHolidayDaynumber("JPAutumnalEquinox", 2014)), HolidayText(HolidayDay(22, 9, 2014)));
  EXPECT_EQ(Probe::Mark(calendar), " (inlieu)");
  // 21 September 2013 is a Saturday. The fallback moves a Sunday only, so the day stays, and the
  // mark of the lookup before is gone.
  EXPECT_EQ(HolidayText(calendar.GetHolidayDaynumber("JPAutumnalEquinox", 2013)), HolidayText(HolidayDay(21, 9, 2013)));
  EXPECT_EQ(Probe::Mark(calendar), "");
}

// The six New Year keys count on from one stored date per year: key 1 is the stored day itself and
// key 3 is two days later, so 10 February 2024 gives 12 February.
TEST_F(BankHolidays, ChineseNewYearNeedsAnEntryOfItsOwnYear) {
  auto root = std::make_unique<plistDict>();
  plistDict& table = root->child("ChineseNewYear");
  table.SetString("2024", "2024-02-10");
  // Stored under 2025 but dated 2024. The rule must refuse it instead of listing a holiday in the
  // wrong year.
  table.SetString("2025", "2024-1-29");
  OTBankHolidays calendar(std::move(root));
  EXPECT_EQ(HolidayText(calendar.GetHolidayDaynumber("CNNewYearsDay1", 2024)), HolidayText(HolidayDay(10, 2, 2024)));
  EXPECT_EQ(HolidayText(calendar.GetHolidayDaynumber("CNNewYearsDay3", 2024)), HolidayText(HolidayDay(12, 2, 2024)));
  // Keys 2 and 6 are tested beside key 1 because they add days to the stored date. Adding to the
  // -1 of a missing entry would give a small, valid-looking day number, so -1 has to come through
  // unchanged.
  for (const char* key : {"CNNewYearsDay1", "CNNewYearsDay2", "CNNewYearsDay6"}) {
    EXPECT_EQ(calendar.GetHolidayDaynumber(key, 2025), -1) << key << ": entry of another year";
    EXPECT_EQ(calendar.GetHolidayDaynumber(key, 2026), -1) << key << ": no entry";
  }
}

// Easter Sunday against the Gregorian computus in Oudin's form, an independent formulation.
TEST_F(BankHolidays, EasterAgreesWithOudinsComputusFrom1900To2200) {
  // Easter is pure arithmetic, so an empty tree is enough.
  OTBankHolidays calendar(std::make_unique<plistDict>());
  for (int y = 1900; y <= 2200; ++y) {
    // All divisions here drop the remainder, and the formula depends on it. c is the century part
    // of the year, n the year's place in the 19-year lunar cycle, and k a correction to the lunar
    // calendar. For 2024: c = 20, n = 10, k = 0.
    const int c = y / 100, n = y - 19 * (y / 19), k = (c - 17) / 25;
    // Leads to the number of days from 21 March to the paschal full moon, reduced to 0..29 on the
    // next line. For 2024 it is 20 - 5 - 6 + 190 + 15 = 214, which reduces to 4, so the full moon
    // is 25 March.
    int i = c - c / 4 - (c - k) / 3 + 19 * n + 15;
    i = i - 30 * (i / 30);
    // Changes only the two latest full moons, as i / 28 is 0 for smaller values. 29 becomes 28,
    // and 28 becomes 27 when n is 11 or more; with n up to 10, 28 stays.
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    // After the reduction by 7, j is the weekday of the full moon with Sunday as 0. For 2024 the
    // sum is 2521, which leaves 1, a Monday.
    int j = y + y / 4 + i + 2 - c + c / 4;
    j = j - 7 * (j / 7);
    // l counts from 28 March to Easter Sunday and can be negative. For 2024, l = 4 - 1 = 3 gives
    // month 3 and day 31. From l = 4 the month becomes 4 and 31 is taken off the day, so l = 4 is
    // 1 April.
    const int l = i - j, month = 3 + (l + 40) / 44, day = l + 28 - 31 * (month / 4);
    EXPECT_EQ(HolidayText(Probe::Easter(calendar, y)), HolidayText(HolidayDay(day, month, y))) << y;
  }
}

// 1 January 2000 is a Saturday, so the three days in a row cover Saturday, Sunday and Monday.
TEST_F(BankHolidays, WeekdayRoutines) {
  OTBankHolidays calendar(std::make_unique<plistDict>());
  EXPECT_FALSE(calendar.NoWeekendDay(HolidayDay(1, 1, 2000)));
  EXPECT_FALSE(calendar.NoWeekendDay(HolidayDay(2, 1, 2000)));
  EXPECT_TRUE(calendar.NoWeekendDay(HolidayDay(3, 1, 2000)));
  // The "no holiday" value passes as a working day, since -1 counts back to 31 December 1903, a
  // Thursday. Code that lists holidays therefore has to drop -1 separately and cannot leave it to
  // the weekend check.
  EXPECT_TRUE(calendar.NoWeekendDay(-1));
}

// A failed lookup returns -1 and puts the reason in the public error text. The text stays until
// something overwrites or clears it, so it tells of the last failure, not of the last call.
TEST_F(BankHolidays, LookupFailures) {
  OTBankHolidays calendar(ShippedHolidaysFile());
  EXPECT_EQ(calendar.GetHolidayDaynumber("NewYearsDay", 1999), -1);
  EXPECT_EQ(calendar.error, "year is out of range");
  // Cleared by hand so that the next check proves the year 2051 sets the text itself and does not
  // just find the one left by 1999.
  calendar.error.clear();
  EXPECT_EQ(calendar.GetHolidayDaynumber("NewYearsDay", 2051), -1);
  EXPECT_EQ(calendar.error, "year is out of range");
  // Both ends of the range, 2000 and 2050, are accepted.
  EXPECT_EQ(calendar.GetHolidayDaynumber("NewYearsDay", 2000), HolidayDay(1, 1, 2000));
  EXPECT_EQ(calendar.GetHolidayDaynumber("NewYearsDay", 2050), HolidayDay(1, 1, 2050));
  EXPECT_EQ(calendar.GetHolidayDaynumber("FRNationalHoliday", 2012), -1);
  EXPECT_EQ(calendar.error, "unknown holiday");
  EXPECT_EQ(calendar.GetHolidayDaynumber("newyearsday", 2012), -1) << "keys compare exactly";
  EXPECT_EQ(calendar.GetHolidayDaynumber("MayDay", 2012), HolidayDay(1, 5, 2012));
  EXPECT_EQ(calendar.error, "unknown holiday") << "a successful lookup leaves the error";
}

// The year check comes before the mark is cleared.
TEST_F(BankHolidays, OutOfRangeYearKeepsTheMarkOfThePreviousLookup) {
  OTBankHolidays calendar(ShippedHolidaysFile());
  calendar.GetHolidayDaynumber("USChristmasDay", 2010);
  // 2010 left the observed mark, as 25 December was a Saturday. 2060 is refused before the rule
  // runs, so that mark is still there; the lookup for 2013, a Wednesday, then clears it.
  calendar.GetHolidayDaynumber("USChristmasDay", 2060);
  EXPECT_EQ(Probe::Mark(calendar), " (observed)");
  calendar.GetHolidayDaynumber("USChristmasDay", 2013);
  EXPECT_EQ(Probe::Mark(calendar), "");
}

// One entry of the calendar's two parallel arrays, joined so that a day and its name cannot be
// mixed up in the checks.
struct Row {
  std::int32_t day;
  std::string name;
};

// Fills the calendar's arrays for one country and year and copies them into rows. The copy lets a
// test keep one year's list while the same calendar is refilled for another. It also checks, on
// each use, that err stays 0, which holds even for a refused year or an unknown country.
std::vector<Row> List(OTBankHolidays& calendar, std::string_view country, int year) {
  calendar.FillHolidayKeyNameDaynumberArrays(country, year);
  EXPECT_EQ(calendar.err, 0);
  // Names and days belong together by index, so a difference in length would pair wrong entries in
  // the loop below.
  EXPECT_EQ(calendar.HolidayDaynumbers.size(), calendar.HolidayNames.size());
  std::vector<Row> rows;
  for (std::size_t i = 0; i < calendar.HolidayDaynumbers.size(); ++i) {
    rows.push_back({calendar.HolidayDaynumbers[i], calendar.HolidayNames[i]});
  }
  return rows;
}

// Joins the names of all rows on one day, in list order, with " | ". Comparing the whole result
// shows both a missing holiday and an unexpected second one on the same day. A day without rows
// gives an empty string.
std::string Find(const std::vector<Row>& rows, std::int32_t day) {
  std::string names;
  for (const Row& r : rows) {
    if (r.day == day) names += (names.empty() ? "" : " | ") + r.name;
  }
  return names;
}

TEST_F(BankHolidays, ListsOfTheShippedFile) {
  OTBankHolidays calendar(ShippedHolidaysFile());
  auto us2010 = List(calendar, "US", 2010);
  // 25 December 2010 is a Saturday, so the list shows the holiday on Friday the 24th, with the
  // mark appended to its name.
  EXPECT_EQ(Find(us2010, HolidayDay(24, 12, 2010)), "Christmas Day (observed)");
  EXPECT_EQ(Find(us2010, HolidayDay(1, 1, 2010)), "New Year's Day");
  auto us2013 = List(calendar, "US", 2013);
  EXPECT_EQ(Find(us2013, HolidayDay(25, 12, 2013)), "Christmas Day");
  // Easter Monday 2011 falls on 25 April, which is ANZAC Day, and so moves on to the Tuesday.
  EXPECT_EQ(Find(List(calendar, "AU", 2011), HolidayDay(26, 4, 2011)), "Easter Monday (observed)");
  // Constitution Memorial Day of Sunday 3 May 2009 is observed on 6 May, past Greenery Day and
  // Children's Day, so 4 May shows Greenery Day alone.
  EXPECT_EQ(Find(List(calendar, "JP", 2009), HolidayDay(4, 5, 2009)), "Greenery Day");
  // 25 December 2011 is a Sunday. Christmas Day moves to the Monday, which Day of Goodwill already
  // holds, and both rows are kept: sharing a day does not merge them.
  EXPECT_EQ(Find(List(calendar, "SA", 2011), HolidayDay(26, 12, 2011)), "Christmas Day (observed) | Day of Goodwill");
  EXPECT_EQ(Find(List(calendar, "UK", 2015), HolidayDay(28, 12, 2015)), "Boxing Day (observed)");
  const auto jp2014 = List(calendar, "JP", 2014);
  // 23 September comes from the shipped equinox table. Without an entry the rule would give the
  // 22nd for 2014, with a mark, so this row shows that the table is read.
  EXPECT_EQ(Find(jp2014, HolidayDay(23, 9, 2014)), "Autumnal Equinox Day");

  // Ascending by day; no weekend day; Whit Sunday never shows.
  for (const char* country : {"US", "UK", "JP", "DK", "SE", "CN"}) {
    // 2000 and 2050 are the first and last years the calendar accepts.
    for (int year : {2000, 2010, 2021, 2050}) {
      const auto rows = List(calendar, country, year);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(calendar.NoWeekendDay(rows[i].day)) << country << year << " " << HolidayText(rows[i].day);
        if (i > 0) {
          // Equal neighbours are allowed, because two holidays can fall on the same day, as in
          // South Africa in 2011.
          EXPECT_LE(rows[i - 1].day, rows[i].day) << country << year;
        }
      }
    }
  }
}

// Lists of the shipped file, as "MMDD name" rows joined by "; ", for the whole year or one
// month (month 0 takes the whole year).
struct ListCase {
  const char* country;
  int year;
  int month;
  // The complete text of the selection, so an extra, missing or misplaced row fails the comparison
  // as well as a wrong name.
  const char* expected;
};

// Holidays that stay on a weekend are missing from these texts on purpose. For Denmark in 2023, 1
// January, 24 December and 31 December are Sundays, which is why that list starts in April and
// ends with Boxing Day.
const ListCase kListCases[] = {
    // The Emperor's Birthday is 23 December until 2018, no holiday in 2019, 23 February from
    // 2020 (Sunday 23 February 2020 and 2025 observed on the Monday). 3 November 2019 is a
    // Sunday observed on the Monday; 4 May 2019 is a Saturday.
    {"JP", 2019, 0,
     "0101 New Year's Day; 0102 Bank Holiday; 0103 Bank Holiday; 0114 Coming of Age Day; "
     "0211 National Foundation Day; 0321 Vernal Equinox Day; 0429 Showa Day; 0503 Constitution Memorial Day; "
     "0506 Children's Day (observed); 0715 Marine Day; 0916 Respect for the Aged Day; 0923 Autumnal Equinox Day; "
     "1014 Health and Sports Day; 1104 Culture Day; 1231 Bank Holiday"},
    {"JP", 2020, 0,
     "0101 New Year's Day; 0102 Bank Holiday; 0103 Bank Holiday; 0113 Coming of Age Day; "
     "0211 National Foundation Day; 0224 Emperor's Birthday; 0320 Vernal Equinox Day; 0429 Showa Day; "
     "0504 Greenery Day; 0505 Children's Day; 0506 Constitution Memorial Day (observed); 0720 Marine Day; "
     "0921 Respect for the Aged Day; 0922 Autumnal Equinox Day; 1012 Health and Sports Day; 1103 Culture Day; "
     "1123 Labour Thanksgiving Day; 1231 Bank Holiday"},
    {"JP", 2025, 0,
     "0101 New Year's Day; 0102 Bank Holiday; 0103 Bank Holiday; 0113 Coming of Age Day; "
     "0211 National Foundation Day; 0224 Emperor's Birthday; 0320 Vernal Equinox Day; 0429 Showa Day; "
     "0505 Children's Day; 0506 Greenery Day; 0721 Marine Day; 0915 Respect for the Aged Day; "
     "0923 Autumnal Equinox Day; 1013 Health and Sports Day; 1103 Culture Day; 1124 Labour Thanksgiving Day; "
     "1231 Bank Holiday"},
    // A holiday on a Sunday in Golden Week is observed on 6 May: 3 May 2009 and 2020, 4 May 2025.
    // Before 2007 the observed day would have been 4 May 2009, beside Greenery Day.
    {"JP", 2009, 5, "0504 Greenery Day; 0505 Children's Day; 0506 Constitution Memorial Day (observed)"},
    {"JP", 2020, 5, "0504 Greenery Day; 0505 Children's Day; 0506 Constitution Memorial Day (observed)"},
    {"JP", 2025, 5, "0505 Children's Day; 0506 Greenery Day"},
    // 11 February 2029 is a Sunday; 23 February a Friday.
    {"JP", 2029, 2, "0212 National Foundation Day; 0223 Emperor's Birthday"},
    // General Prayer Day, the fourth Friday after Easter, ends with 2023.
    {"DK", 2023, 0,
     "0406 Maundy Thursday; 0407 Good Friday; 0410 Easter Monday; 0505 General Prayer Day; 0518 Ascension Day; "
     "0519 Bank Holiday; 0529 Whit Monday; 0605 Constitution Day; 1225 Christmas Day; 1226 Boxing Day"},
    {"DK", 2024, 0,
     "0101 New Year's Day; 0328 Maundy Thursday; 0329 Good Friday; 0401 Easter Monday; 0509 Ascension Day; "
     "0510 Bank Holiday; 0520 Whit Monday; 0605 Constitution Day; 1224 Christmas Eve; 1225 Christmas Day; "
     "1226 Boxing Day; 1231 New Year's Eve"},
};

// Rebuilds each list as one string in the format of the table and compares it whole, so the order
// of the rows is checked too.
TEST_F(BankHolidays, ListsWhereTheLawChanged) {
  OTBankHolidays calendar(ShippedHolidaysFile());
  for (const ListCase& c : kListCases) {
    std::string actual;
    for (const Row& r : List(calendar, c.country, c.year)) {
      namespace chr = std::chrono;
      // The same conversion as in HolidayText, from days since 1 January 1904, here to get month
      // and day as numbers.
      const chr::year_month_day ymd{chr::sys_days{chr::year{1904} / chr::January / 1} + chr::days{r.day}};
      const int month = static_cast<int>(unsigned(ymd.month())), day = static_cast<int>(unsigned(ymd.day()));
      // The list is always made for the full year; a case for a single month only leaves out the
      // other rows here.
      if (c.month != 0 && month != c.month) continue;
      char mmdd[8];
      std::snprintf(mmdd, sizeof mmdd, "%02d%02d", month, day);
      // The separator goes before each row but the first, so the text has none at either end.
      actual += (actual.empty() ? "" : "; ") + std::string(mmdd) + " " + r.name;
    }
    EXPECT_EQ(actual, c.expected) << c.country << " " << c.year
                                  << (c.month != 0 ? " month " + std::to_string(c.month) : "");
  }
}

// Neither case counts as a failure of the fill itself: List still finds err at 0, and the refused
// year shows only in the error text.
TEST_F(BankHolidays, OutOfRangeYearAndUnknownCountryGiveEmptyLists) {
  OTBankHolidays calendar(ShippedHolidaysFile());
  EXPECT_TRUE(List(calendar, "US", 1999).empty());
  EXPECT_EQ(calendar.error, "year is out of range");
  EXPECT_TRUE(List(calendar, "XX", 2012).empty());
  // Built after the request for "XX". A lookup that added the missing country to the tree would
  // make it appear in this list.
  calendar.FillCountryKeyNameArrays();
  for (const auto& key : calendar.CountryKeys) EXPECT_NE(key, "XX") << "an asked-for country joins no list";
}

// A country tree built in memory: the list follows the array's keys, weekend and missing days
// drop out, a key held twice is listed twice, and the rows come out by date.
TEST_F(BankHolidays, ListOfATreeBuiltInMemory) {
  auto root = std::make_unique<plistDict>();
  plistDict& countries = root->child("HolidayCountries");
  // Makes "ZZ" an array before child() fetches it, so that the keys can be appended to it in
  // order.
  countries.AddArray("ZZ");
  plistDict& keys = countries.child("ZZ");
  // The keys stand out of date order, GoodFriday appears twice, WhitSunday is a Sunday in each
  // year, the royal wedding gives a day in 2011 only, and NoSuchHoliday has no rule. Together they
  // cover sorting, duplicates and the two ways a key drops out.
  for (const char* key : {"EasterMonday", "GoodFriday", "MayDay", "ChristmasDay", "BoxingDay", "WhitSunday",
                          "UKRoyalWeddingCelebration2011", "NoSuchHoliday", "GoodFriday"}) {
    keys.AppendString(key);
  }
  plistDict& names = root->child("HolidayNames");
  names.child("GoodFriday").SetString("en", "Good Friday");
  names.child("EasterMonday").SetString("en", "Easter Monday");
  // The calendar takes over the tree, so all entries have to be in place before this line.
  OTBankHolidays calendar(std::move(root));

  const auto y2012 = List(calendar, "ZZ", 2012);
  // Six rows: Good Friday twice, Easter Monday, 1 May, 25 and 26 December. An ASSERT, because the
  // next lines read rows by index and a shorter list would be read past its end.
  ASSERT_EQ(y2012.size(), 6u);
  EXPECT_EQ(y2012[0].day, HolidayDay(6, 4, 2012));
  EXPECT_EQ(y2012[0].name, "Good Friday");
  EXPECT_EQ(y2012[1].day, HolidayDay(6, 4, 2012));
  EXPECT_EQ(y2012[2].day, HolidayDay(9, 4, 2012));
  EXPECT_EQ(y2012[2].name, "Easter Monday");
  // A holiday without an entry in the name table still gets its row, with a placeholder that
  // includes the key.
  EXPECT_EQ(Find(y2012, HolidayDay(1, 5, 2012)), "no name for key:MayDay");
  EXPECT_EQ(Find(y2012, HolidayDay(25, 12, 2012)), "no name for key:ChristmasDay");
  EXPECT_EQ(Find(y2012, HolidayDay(26, 12, 2012)), "no name for key:BoxingDay");
  // NoSuchHoliday was skipped without stopping the fill; the error text is its only trace.
  EXPECT_EQ(calendar.error, "unknown holiday");

  // What remains is Easter Monday and the doubled Good Friday.
  const auto y2010 = List(calendar, "ZZ", 2010);
  EXPECT_EQ(y2010.size(), 3u) << "1 May, 25 and 26 December 2010 fall on a weekend";
  const auto y2011 = List(calendar, "ZZ", 2011);
  EXPECT_EQ(Find(y2011, HolidayDay(29, 4, 2011)), "no name for key:UKRoyalWeddingCelebration2011");
}

// The order follows the letters, not the bytes. "États-Unis" stands between "Danemark" and
// "Italie", and "Suède" before "Suisse"; a plain comparison of UTF-8 strings would put the
// accented letters after all unaccented ones.
TEST_F(BankHolidays, CountryListIsSortedByNameInTheInterfaceLanguage) {
  texts::SetCurrentLanguage("fr");
  OTBankHolidays calendar(ShippedHolidaysFile());
  calendar.FillCountryKeyNameArrays();
  EXPECT_EQ(calendar.err, 0);
  // The country names are compared as a whole, but the loop below reads both arrays by index, so
  // their sizes must be certain first.
  ASSERT_EQ(calendar.CountryKeys.size(), 14u);
  ASSERT_EQ(calendar.CountryNames.size(), 14u);
  const std::vector<std::string> expected = {"Afrique du Sud",   "Australie",   "Belgique", "Canada", "Chine",
                                             "Danemark",         "États-Unis",  "Italie",   "Japon",  "Norvège",
                                             "Nouvelle-Zélande", "Royaume-Uni", "Suède",    "Suisse"};
  EXPECT_EQ(calendar.CountryNames, expected);
  for (std::size_t i = 0; i < calendar.CountryKeys.size(); ++i) {
    // Sorting by name has to move the keys along with the names. Looking each key up again shows
    // that the pairs are still together.
    EXPECT_EQ(Probe::CountryName(calendar, calendar.CountryKeys[i]), calendar.CountryNames[i]);
  }
}

// Names on a tree built in memory, with German as the interface language.
TEST_F(BankHolidays, NamesFollowTheLanguageThenEnglishThenTheAlias) {
  // Set before the calendar is made, since later changes no longer affect the names it gives.
  texts::SetCurrentLanguage("de");
  auto root = std::make_unique<plistDict>();
  plistDict& names = root->child("HolidayNames");
  names.child("EasterMonday").SetString("en", "Easter Monday");
  names.child("EasterMonday").SetString("de", "Ostermontag");
  names.child("GoodFriday").SetString("en", "Good Friday");
  // The entry "**" holds another key whose names are to be used instead, so AUEasterMonday ends at
  // the German name of EasterMonday.
  names.child("AUEasterMonday").SetString("**", "EasterMonday");
  names.child("UKBoxingDay").SetString("en", "Boxing Day");
  // Here the alias would lead to a German name, but the entry has an English text of its own, and
  // that comes first.
  names.child("UKBoxingDay").SetString("**", "EasterMonday");
  names.child("AUQueensBirthDay").SetString("en", "Queen&apos;s Birthday");
  // Only Italian is present: no German, no English and no alias. This gives "no localization",
  // while a key that is missing altogether gives "no name".
  names.child("NZWaitangiDay").SetString("it", "Festa di Waitangi");
  // Two aliases that point at each other. The name lookup has to stop by itself, or this test
  // would not end.
  names.child("Loop1").SetString("**", "Loop2");
  names.child("Loop2").SetString("**", "Loop1");
  names.child("Dangling").SetString("**", "Missing");
  plistDict& countries = root->child("HolidayCountryNames");
  countries.child("US").SetString("en", "United States");
  countries.child("US").SetString("de", "Vereinigte Staaten");
  // The same escaped apostrophe as in the holiday name above, to show the difference: holiday
  // names have it decoded, country names keep it.
  countries.child("UK").SetString("en", "King&apos;s Land");
  countries.child("NZ").SetString("it", "Nuova Zelanda");
  OTBankHolidays calendar(std::move(root));

  EXPECT_EQ(Probe::HolidayName(calendar, "EasterMonday"), "Ostermontag");
  EXPECT_EQ(Probe::HolidayName(calendar, "GoodFriday"), "Good Friday");
  EXPECT_EQ(Probe::HolidayName(calendar, "AUEasterMonday"), "Ostermontag");
  EXPECT_EQ(Probe::HolidayName(calendar, "UKBoxingDay"), "Boxing Day") << "an alias beside English is not used";
  EXPECT_EQ(Probe::HolidayName(calendar, "AUQueensBirthDay"), "Queen's Birthday");
  EXPECT_EQ(Probe::HolidayName(calendar, "SEMidsummerEve"), "no name for key:SEMidsummerEve");
  EXPECT_EQ(Probe::HolidayName(calendar, "NZWaitangiDay"), "no localization for key:NZWaitangiDay");
  // The placeholder names the key where the search ended, "Missing", and not the "Dangling" that
  // was asked for.
  EXPECT_EQ(Probe::HolidayName(calendar, "Dangling"), "no name for key:Missing");
  // rfind with position 0 tests for a prefix. The text stops at "Loop" because the test leaves
  // open at which of the two keys the search gives up.
  EXPECT_EQ(Probe::HolidayName(calendar, "Loop1").rfind("no localization for key:Loop", 0), 0u)
      << "a cycle of aliases ends";
  EXPECT_EQ(Probe::CountryName(calendar, "US"), "Vereinigte Staaten");
  EXPECT_EQ(Probe::CountryName(calendar, "UK"), "King&apos;s Land") << "country names are shown as stored";
  EXPECT_EQ(Probe::CountryName(calendar, "NZ"), "no localization for key:NZ");
  EXPECT_EQ(Probe::CountryName(calendar, "JP"), "no name for key:JP");
}

// The language is taken once, when the calendar is made; the mark follows the current language.
TEST_F(BankHolidays, LanguageIsTakenAtConstructionAndTheMarkAtEachUse) {
  texts::SetTranslations("it", {{"OTBankHolidays.kInLieu", " (recupero)"}});
  texts::SetCurrentLanguage("it");
  OTBankHolidays calendar(ShippedHolidaysFile());
  texts::SetCurrentLanguage("en");
  // The calendar was made in Italian and keeps "Natale", while the mark, fetched during the fill,
  // is already the English one. The same calendar gives the Italian mark once the language is
  // switched back.
  EXPECT_EQ(Find(List(calendar, "US", 2010), HolidayDay(24, 12, 2010)), "Natale (observed)");
  texts::SetCurrentLanguage("it");
  EXPECT_EQ(Find(List(calendar, "US", 2010), HolidayDay(24, 12, 2010)), "Natale (recupero)");
  EXPECT_EQ(OTBankHolidays::kInLieu(), " (recupero)");
  texts::SetCurrentLanguage("en");
  EXPECT_EQ(OTBankHolidays::kInLieu(), " (observed)");
  // Ten characters for "(observed)" plus the leading space that separates the mark from the name.
  EXPECT_EQ(OTBankHolidays::kInLieu().size(), 11u);
}

// A path that does not exist makes a usable calendar with empty tables, not an error: err stays 0,
// the lists are empty and names give their placeholders.
TEST_F(BankHolidays, MissingFileGivesEmptyTables) {
  OTBankHolidays calendar(fakes.folders.root / "nowhere" / "BankHolidays.plist");
  calendar.FillCountryKeyNameArrays();
  EXPECT_EQ(calendar.err, 0);
  EXPECT_TRUE(calendar.CountryKeys.empty());
  EXPECT_TRUE(List(calendar, "US", 2012).empty());
  EXPECT_EQ(Probe::HolidayName(calendar, "NewYearsDay"), "no name for key:NewYearsDay");
  EXPECT_EQ(Probe::CountryName(calendar, "US"), "no name for key:US");
}

// Every key of the shipped file runs a rule, every country has a name and holidays, and every
// holiday has a name in each interface language.
TEST_F(BankHolidays, ShippedFileIsComplete) {
  for (const char* language : {"en", "it", "fr", "nl", "de"}) {
    // The language must be set first and a new calendar made for each one, because names follow
    // the language at construction.
    texts::SetCurrentLanguage(language);
    OTBankHolidays calendar(ShippedHolidaysFile());
    calendar.FillCountryKeyNameArrays();
    ASSERT_EQ(calendar.CountryKeys.size(), 14u) << language;
    EXPECT_NE(std::find(calendar.CountryKeys.begin(), calendar.CountryKeys.end(), "US"), calendar.CountryKeys.end());
    for (std::size_t i = 0; i < calendar.CountryKeys.size(); ++i) {
      const std::string& country = calendar.CountryKeys[i];
      // Both placeholders begin with a lower-case "no ", so this finds a country without a name
      // and does not trip over real names such as "Norvège".
      EXPECT_NE(calendar.CountryNames[i].rfind("no ", 0), 0u)
          << language << " " << country << " " << calendar.CountryNames[i];
      // Runs the whole accepted range, so each key in a country's list has its rule called for all
      // 51 years. Rules that depend on the year, such as those for Japan, are reached on both
      // sides of their changes.
      for (int year = 2000; year <= 2050; ++year) {
        const auto rows = List(calendar, country, year);
        // Weekend days have already dropped out here, so four is the least that must remain even
        // in a year when many holidays fall on one.
        EXPECT_GE(rows.size(), 4u) << language << " " << country << " " << year;
        for (const Row& r : rows) {
          EXPECT_EQ(r.name.find("no name"), std::string::npos) << language << " " << country << " " << r.name;
          EXPECT_EQ(r.name.find("no localization"), std::string::npos) << language << " " << country << " " << r.name;
          // Holiday names are shown decoded, so an escape left in a name means it skipped that
          // step.
          EXPECT_EQ(r.name.find("&apos;"), std::string::npos) << r.name;
        }
      }
    }
    // A key without a rule leaves this text, and a successful lookup does not reset it. The years
    // above are all within range, so the out-of-range text cannot replace it either.
    EXPECT_NE(calendar.error, "unknown holiday") << language;
  }
}

}  // namespace
