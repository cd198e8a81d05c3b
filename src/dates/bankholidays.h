#pragma once
// The bank-holiday calendar: for one of the countries of the bundle's "BankHolidays.plist" and a
// year from 2000 to 2050, the country's public holidays that fall on a weekday, by date, with
// their names in the interface language.
//
// Each holiday key names one rule, a method that takes the year and returns the holiday's day
// number (-1 when the holiday does not exist that year). Which keys make up a country's list,
// and the names of countries and holidays, are data of the file. A rule that moves its holiday
// off a weekend leaves the observed mark in inLieu, which the list builders append to the name.
//
// The file holds five tables under its root dictionary:
//   "HolidayCountries"     country key -> array of holiday keys
//   "HolidayCountryNames"  country key -> dict language code -> name
//   "HolidayNames"         holiday key -> dict language code -> name, or "**" -> another key
//                          whose names this key uses; "&apos;" in a name stands for "'"
//   "JapanEquinoxes"       year -> dict "March", "September" -> day of the month
//   "ChineseNewYear"       year -> "year-month-day" of the first day of the New Year holidays
// A missing or unreadable file gives empty tables: no countries, empty lists, no names.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Date;
class plist;
class plistDict;

class OTBankHolidays {
public:
  // Reads the tables from the given file: the bundle's "BankHolidays.plist", as the windows find
  // it among the resources (BundledBankHolidays), or another. The interface language is taken
  // now, once, for all names.
  explicit OTBankHolidays(const std::filesystem::path& file);
  // Takes the tables from a document read from such a file.
  explicit OTBankHolidays(std::unique_ptr<plist> document);
  // Takes the tables from a tree built in memory (its root dictionary).
  explicit OTBankHolidays(std::unique_ptr<plistDict> root);
  ~OTBankHolidays();
  OTBankHolidays(const OTBankHolidays&) = delete;
  OTBankHolidays& operator=(const OTBankHolidays&) = delete;

  // The observed mark in the current interface language, English " (observed)".
  static std::string kInLieu();

  // The day number of the holiday key in year, or -1: when the year is outside 2000 to 2050
  // ("year is out of range" in error), when the key has no rule ("unknown holiday"), or when
  // the holiday does not exist that year. Empties inLieu before the rule runs. A successful
  // lookup leaves error as it was.
  std::int32_t GetHolidayDaynumber(std::string_view key, std::int32_t year);

  // The countries of the file and their names, sorted by name; status 0, or -1 without a
  // country table.
  void FillCountryKeyNameArrays(std::vector<std::string>& keys, std::vector<std::string>& names, std::int32_t& status);
  // The country's holidays of year that fall on a weekday, ascending by day, each name followed
  // by the observed mark its rule left; status 0, or -1 without a country-name table.
  void FillHolidayKeyNameDaynumberArrays(std::string_view country, std::int32_t year, std::vector<std::string>& names,
                                         std::vector<std::int32_t>& days, std::int32_t& status);
  // True for Monday to Friday.
  bool NoWeekendDay(std::int32_t daynumber) const;
  // The same two fills into CountryKeys and CountryNames, and into HolidayNames and
  // HolidayDaynumbers, with the status in err.
  void FillCountryKeyNameArrays();
  void FillHolidayKeyNameDaynumberArrays(std::string_view country, std::int32_t year);

  // Text of the most recent failed lookup: "year is out of range" or "unknown holiday".
  std::string error;
  std::vector<std::string> CountryKeys;
  std::vector<std::string> CountryNames;
  // Status of the last fill without arrays: 0 done, -1 a table was missing.
  std::int32_t err = 0;
  std::vector<std::int32_t> HolidayDaynumbers;
  std::vector<std::string> HolidayNames;

private:
  using Rule = std::int32_t (OTBankHolidays::*)(std::int32_t);
  struct RuleEntry {
    std::string_view key;
    Rule rule;
  };
  static const std::vector<RuleEntry>& RuleTable();
  static Rule FindRule(std::string_view key);

  void Constructor();
  void TakeTables(plistDict& root);
  std::string GetHolidayName(std::string_view key);
  std::string GetHolidayName(std::string_view key, int depth);
  std::string GetCountryNameForKey(std::string_view key);

  // Weekdays of a calendar date value: 1 Sunday to 7 Saturday, and 0 Monday to 6 Sunday.
  static std::int32_t DayOfWeek1(const Date& date);
  static std::int32_t DayOfWeek3(const Date& date);
  static std::int32_t Weekday(std::int32_t daynumber);
  static std::int32_t D(std::int32_t day, std::int32_t month, std::int32_t year);
  // Sets the observed mark to kInLieu.
  void MarkMoved();
  // The observed mark a move leaves: none, kInLieu, or the fixed text of the autumnal equinox.
  enum class MoveMark { None, InLieu, Fixed };
  // Leaves the mark of a move.
  void MarkMove(MoveMark mark);
  // Day n, or the Monday after when n is a Sunday; a move sets the mark.
  std::int32_t SundayToMonday(std::int32_t n, MoveMark mark);

  // Shared rules and those of the European countries.
  std::int32_t EasterDay(std::int32_t year);
  std::int32_t NewYearsDay(std::int32_t year);
  std::int32_t Epiphany(std::int32_t year);
  std::int32_t MaundyThursday(std::int32_t year);
  std::int32_t GoodFriday(std::int32_t year);
  std::int32_t EasterMonday(std::int32_t year);
  std::int32_t AscensionDay(std::int32_t year);
  std::int32_t WhitSunday(std::int32_t year);
  std::int32_t WhitMonday(std::int32_t year);
  std::int32_t MayDay(std::int32_t year);
  std::int32_t AssumptionDay(std::int32_t year);
  std::int32_t AllSaintsDay(std::int32_t year);
  std::int32_t ArmisticeDay(std::int32_t year);
  std::int32_t ChristmasEve(std::int32_t year);
  std::int32_t ChristmasDay(std::int32_t year);
  std::int32_t BoxingDay(std::int32_t year);
  std::int32_t NewYearsEve(std::int32_t year);
  std::int32_t BENationalHoliday(std::int32_t year);
  std::int32_t CHBerchtoldsDay(std::int32_t year);
  std::int32_t CHNationalHoliday(std::int32_t year);
  std::int32_t DKGeneralPrayerDay(std::int32_t year);
  std::int32_t DKBankHoliday(std::int32_t year);
  std::int32_t DKConstitutionDay(std::int32_t year);
  std::int32_t FRNationalHoliday(std::int32_t year);
  std::int32_t ITRepublicDay(std::int32_t year);
  std::int32_t NOConstitutionDay(std::int32_t year);
  std::int32_t SEMidsummerEve(std::int32_t year);

  // United States, Canada, United Kingdom, Australia, New Zealand.
  std::int32_t USNewYearsDay(std::int32_t year);
  std::int32_t USLutherKingsBirthday(std::int32_t year);
  std::int32_t USPresidentsDay(std::int32_t year);
  std::int32_t USMemorialDay(std::int32_t year);
  std::int32_t USIndependenceDay(std::int32_t year);
  std::int32_t USLaborDay(std::int32_t year);
  std::int32_t USColumbusDay(std::int32_t year);
  std::int32_t USVeteransDay(std::int32_t year);
  std::int32_t USThanksGiving(std::int32_t year);
  std::int32_t USChristmasDay(std::int32_t year);
  std::int32_t CANewYearsDay(std::int32_t year);
  std::int32_t CAVictoriaDay(std::int32_t year);
  std::int32_t CACanadaDay(std::int32_t year);
  std::int32_t CACivicHoliday(std::int32_t year);
  std::int32_t CALabourDay(std::int32_t year);
  std::int32_t CAThanksgivingDay(std::int32_t year);
  std::int32_t CARemembranceDay(std::int32_t year);
  std::int32_t CAChristmasday(std::int32_t year);
  std::int32_t CABoxingDay(std::int32_t year);
  std::int32_t UKNewYearsDay(std::int32_t year);
  std::int32_t UKEarlyMayBankHoliday(std::int32_t year);
  std::int32_t UKLateMayBankHoliday(std::int32_t year);
  std::int32_t UKSummerBankHoliday(std::int32_t year);
  std::int32_t UKChristmasDay(std::int32_t year);
  std::int32_t UKBoxingDay(std::int32_t year);
  std::int32_t UKRoyalWeddingCelebration2011(std::int32_t year);
  std::int32_t UKDiamondJubileeCelebration2012(std::int32_t year);
  std::int32_t AUNewYearsDay(std::int32_t year);
  std::int32_t AUAustraliaDay(std::int32_t year);
  std::int32_t AUANZACDay(std::int32_t year);
  std::int32_t AUEasterMonday(std::int32_t year);
  std::int32_t AUQueensBirthday(std::int32_t year);
  std::int32_t AUNSWBankHoliday(std::int32_t year);
  std::int32_t AULabourDay(std::int32_t year);
  std::int32_t AUChristmasDay(std::int32_t year);
  std::int32_t AUBoxingDay(std::int32_t year);
  std::int32_t NZNewYearsDay(std::int32_t year);
  std::int32_t NZDayAfterNewYear(std::int32_t year);
  std::int32_t NZWaitangiDay(std::int32_t year);
  std::int32_t NZANZACDay(std::int32_t year);
  std::int32_t NZQueensBirthDay(std::int32_t year);
  std::int32_t NZLabourDay(std::int32_t year);
  std::int32_t NZBoxingDay(std::int32_t year);

  // Japan, China, South Africa.
  // The day of the equinox holiday of monthNumber, before any move.
  std::int32_t EquinoxDay(std::int32_t year, std::string_view month, std::int32_t monthNumber);
  // The Japanese national holidays that can fall on a Sunday and then move.
  enum class JapaneseHoliday {
    NationalFoundation,
    EmperorsBirthday,
    VernalEquinox,
    Showa,
    Greenery,
    ConstitutionMemorial,
    Childrens,
    RespectForTheAged,
    AutumnalEquinox,
    NationalCulture,
    LabourThanksgiving,
  };
  // The day the law fixes for the holiday in year, before any move; -1 in a year without it.
  std::int32_t JapaneseLegalDay(JapaneseHoliday holiday, std::int32_t year);
  // The day the holiday is observed in year, leaving the mark when it moved off a Sunday.
  std::int32_t JapaneseObserved(JapaneseHoliday holiday, std::int32_t year, MoveMark mark);
  // Whether day n is the legal day of a Japanese national holiday of year.
  bool IsJapaneseHoliday(std::int32_t n, std::int32_t year);
  std::int32_t JPNewYearsDay(std::int32_t year);
  std::int32_t JPBankHoliday1(std::int32_t year);
  std::int32_t JPBankHoliday2(std::int32_t year);
  std::int32_t JPBankHoliday3(std::int32_t year);
  std::int32_t JPComingOfAgeDay(std::int32_t year);
  std::int32_t JPNationalFoundationDay(std::int32_t year);
  std::int32_t JPVernalEquinox(std::int32_t year);
  std::int32_t JPShowaDay(std::int32_t year);
  std::int32_t JPGreeneryDay(std::int32_t year);
  std::int32_t JPConstitutionMemorialDay(std::int32_t year);
  std::int32_t JPChildrensDay(std::int32_t year);
  std::int32_t JPMarineDay(std::int32_t year);
  std::int32_t JPRespectForTheAgedDay(std::int32_t year);
  std::int32_t JPAutumnalEquinox(std::int32_t year);
  std::int32_t JPHealthAndSportsDay(std::int32_t year);
  std::int32_t JPNationalCultureDay(std::int32_t year);
  std::int32_t JPLabourThanksgivingDay(std::int32_t year);
  std::int32_t JPEmperorsBirthday(std::int32_t year);
  std::int32_t CNNewYearsDay(std::int32_t year);
  std::int32_t CNNewYearsDay1(std::int32_t year);
  std::int32_t CNNewYearsDay2(std::int32_t year);
  std::int32_t CNNewYearsDay3(std::int32_t year);
  std::int32_t CNNewYearsDay4(std::int32_t year);
  std::int32_t CNNewYearsDay5(std::int32_t year);
  std::int32_t CNNewYearsDay6(std::int32_t year);
  std::int32_t CNNewYearsDayPlus(std::int32_t year, std::int32_t days);
  std::int32_t SAFixed(std::int32_t day, std::int32_t month, std::int32_t year);
  std::int32_t SANewYearsDay(std::int32_t year);
  std::int32_t SAHumanRightsDay(std::int32_t year);
  std::int32_t SAFamilyDay(std::int32_t year);
  std::int32_t SAFreedomDay(std::int32_t year);
  std::int32_t SAWorkersDay(std::int32_t year);
  std::int32_t SAYouthDay(std::int32_t year);
  std::int32_t SANationalWomensDay(std::int32_t year);
  std::int32_t SAHeritageDay(std::int32_t year);
  std::int32_t SADayOfReconciliation(std::int32_t year);
  std::int32_t SAChristmasDay(std::int32_t year);
  std::int32_t SADayOfGoodwill(std::int32_t year);

  // The tree the tables belong to: the file's document, or a tree built in memory.
  std::unique_ptr<plist> document_;
  std::unique_ptr<plistDict> memoryRoot_;

  plistDict* holidayCountryNamesDict = nullptr;
  plistDict* holidayNamesDict = nullptr;
  plistDict* japanEquinoxesDict = nullptr;
  std::string localization = "en";
  std::string holidayName;
  plistDict* holidayCountriesDict = nullptr;
  std::string inLieu;
  plistDict* chineseNewYearDict = nullptr;
  bool ignoreWeekendDays = true;

  // Tests read the observed mark and the name lookups through it.
  friend class OTBankHolidaysProbe;
};
