// The calculation record: its starting values and the calendar it keeps.
#include <gtest/gtest.h>

#include "mainwindow/calcvalues.h"
#include "mainwindow/carriedinputs.h"
#include "platform/fakes.h"
#include "widgets/bundledbankholidays.h"

namespace {

TEST(CXCalcValues, StartsWithEmptyStateAndTheCarriedCompoundingIsDiscrete) {
  EXPECT_EQ(CarriedInputs{}.CompoundingType, 2);
  const CXCalcValues cv;
  EXPECT_EQ(cv.ShowPeriodsDates, 0);
  EXPECT_EQ(cv.InputPaymentPeriods, 0);
  EXPECT_FALSE(cv.ResultsCalculated);
  EXPECT_FALSE(cv.ErrorNegativePayment);
  EXPECT_FALSE(cv.CanShowPeriodsDates);
  EXPECT_TRUE(cv.PctString.empty());
  EXPECT_TRUE(cv.CurString.empty());
  EXPECT_EQ(cv.ButtonCalcsList, std::vector<std::int32_t>{0});
  EXPECT_EQ(cv.BankHolidays, nullptr);
}

TEST(CXCalcValues, KeepsTheBundledCalendar) {
  platform::FakeServices fakes;
  CXCalcValues cv;
  cv.BankHolidays = BundledBankHolidays();
  cv.BankHolidays->FillCountryKeyNameArrays();
  EXPECT_EQ(cv.BankHolidays->CountryKeys.size(), 14u);
}

// What the calendar shows: the countries and their names, and the holidays of a few countries.
std::vector<std::string> Shown(OTBankHolidays& calendar) {
  calendar.FillCountryKeyNameArrays();
  std::vector<std::string> shown;
  for (size_t i = 0; i < calendar.CountryKeys.size(); ++i)
    shown.push_back(calendar.CountryKeys[i] + "=" + calendar.CountryNames[i]);
  for (const char* country : {"US", "UK", "DE", "JP"}) {
    calendar.FillHolidayKeyNameDaynumberArrays(country, 2021);
    for (size_t i = 0; i < calendar.HolidayNames.size(); ++i)
      shown.push_back(std::string(country) + " " + std::to_string(calendar.HolidayDaynumbers[i]) + " " +
                      calendar.HolidayNames[i]);
  }
  return shown;
}

// The program reads the bundle's calendar ahead as it starts; the record gets the same calendar.
TEST(CXCalcValues, TheBundledCalendarReadAheadIsTheOneReadWhenAskedFor) {
  platform::FakeServices fakes;
  const std::vector<std::string> now = Shown(*BundledBankHolidays());
  ASSERT_GT(now.size(), 40u) << "the bundle's countries and their holidays";
  ReadBundledBankHolidaysAhead();
  EXPECT_EQ(Shown(*BundledBankHolidays()), now);
  EXPECT_EQ(Shown(*BundledBankHolidays()), now) << "the next calendar is read when asked for";
}

}  // namespace
