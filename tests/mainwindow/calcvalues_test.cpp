// The calculation record: its starting values and the engine objects it keeps.
#include <gtest/gtest.h>

#include "mainwindow/calcvalues.h"
#include "mainwindow/carriedinputs.h"
#include "platform/fakes.h"
#include "widgets/bundledbankholidays.h"

namespace {

TEST(CXCalcValues, StartsWithOnePaymentAndEmptyStateAndTheCarriedCompoundingIsDiscrete) {
  EXPECT_EQ(CarriedInputs{}.CompoundingType, 2);
  const CXCalcValues cv;
  EXPECT_EQ(cv.PaymentPeriods, 1);
  EXPECT_EQ(cv.ShowPeriodsDates, 0);
  EXPECT_EQ(cv.InputHolidaysYear, 0);
  EXPECT_EQ(cv.PresentValue, 0.0);
  EXPECT_FALSE(cv.ResultsCalculated);
  EXPECT_FALSE(cv.ErrorNegativePayment);
  EXPECT_FALSE(cv.CanShowPeriodsDates);
  EXPECT_TRUE(cv.PctString.empty());
  EXPECT_TRUE(cv.CurString.empty());
  EXPECT_EQ(cv.Factors, std::vector<double>(4, 0.0));
  EXPECT_EQ(cv.ButtonCalcsList, std::vector<std::int32_t>{0});
  EXPECT_EQ(cv.BankHolidays, nullptr);
  EXPECT_EQ(cv.Depreciation, nullptr);
  EXPECT_EQ(cv.OptionBlackScholes, nullptr);
}

// Each run puts a new object in the record; the record's object is the last run's.
TEST(CXCalcValues, KeepsTheEngineObjectsOfTheLastRun) {
  platform::FakeServices fakes;
  CXCalcValues cv;
  cv.BankHolidays = BundledBankHolidays();
  cv.BankHolidays->FillCountryKeyNameArrays();
  EXPECT_EQ(cv.BankHolidays->CountryKeys.size(), 14u);

  cv.OptionBlackScholes = std::make_unique<OptionBlackScholes>();
  cv.OptionBlackScholes->CalculateValues(0.05, 1.0, 100.0, 100.0, 0.2, 0.0);
  const double firstCall = cv.OptionBlackScholes->callOptionValue;
  cv.OptionBlackScholes = std::make_unique<OptionBlackScholes>();
  cv.OptionBlackScholes->CalculateValues(0.05, 1.0, 100.0, 90.0, 0.2, 0.0);
  EXPECT_GT(cv.OptionBlackScholes->callOptionValue, firstCall) << "a lower strike raises the call value";

  cv.Depreciation = std::make_unique<OTDepreciation>();
  cv.Depreciation->type = 0;
  cv.Depreciation->cost = 1000;
  cv.Depreciation->scrap = 100;
  cv.Depreciation->life = 3;
  cv.Depreciation->precision = 2;
  cv.Depreciation->GenerateTable();
  ASSERT_GE(cv.Depreciation->depreciationyear.size(), 2u);
  EXPECT_DOUBLE_EQ(cv.Depreciation->depreciationyear[1], 300.0);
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
