// Whether a calculation has its required inputs: numbers, dates, or numbers then dates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "memorytestsupport.h"

namespace {

struct RequiredInputCheck : ::testing::Test, MemoryFixture {
  // The numbers' answer is canned: the input rules have their own tests.
  bool Filled(std::int32_t id, bool numbers) {
    w().values->Calculation = id;
    w().Steps().InputNumbersFilled.Answer(numbers);
    log.Clear();
    return w().InputFilled();
  }
  void Dates(const std::string& first, const std::string& second) {
    Date(0, first);
    Date(1, second);
  }
};

}  // namespace

TEST_F(RequiredInputCheck, EachCalculationChecksItsOwnInputsNumbersFirst) {
  struct Case {
    std::int32_t id;
    bool numbers;
    const char* first;
    const char* second;
    bool filled;
    int numberChecks;
    int dateChecks;
  };
  const Case cases[] = {
      // Dates only: the numbers are never asked.
      {Calc::Time, false, "1/1/2020", "6/1/2020", true, 0, 1},
      {Calc::YearFraction, false, "1/1/2020", "6/1/2020", true, 0, 1},
      {Calc::PeriodsDays, false, "1/1/2020", "6/1/2020", true, 0, 1},
      {Calc::PeriodsDays, true, "1/1/2020", "", false, 0, 1},
      // Numbers then both dates; no date is read while the numbers are missing.
      {Calc::CompoundInterestDates, true, "1/1/2020", "", false, 1, 1},
      {Calc::CompoundInterestDates, true, "", "6/1/2020", false, 1, 1},
      {Calc::CompoundInterestDates, true, "1/1/2020", "6/1/2020", true, 1, 1},
      {Calc::CompoundInterestDates, false, "1/1/2020", "6/1/2020", false, 1, 0},
      {Calc::BondDuration, true, "1/1/2020", "6/1/2020", true, 1, 1},
      // Numbers then the first date: the second is never looked at.
      {Calc::TermDate, true, "1/1/2020", "", true, 1, 0},
      {Calc::TermDate, false, "1/1/2020", "", false, 1, 0},
      {Calc::DateSeries, true, "", "6/1/2020", false, 1, 0},
      {Calc::DateSeries, true, "1/1", "6/1/2020", false, 1, 0},
      // Numbers alone, whatever the dates hold.
      {Calc::BankHolidays, true, "", "", true, 1, 0},
      {Calc::BankHolidays, false, "1/1/2020", "6/1/2020", false, 1, 0},
      {Calc::Amortization, true, "", "", true, 1, 0},
  };
  for (const Case& c : cases) {
    Dates(c.first, c.second);
    const std::string input = "calculation " + std::to_string(c.id) +
                              (c.numbers ? ", numbers filled" : ", numbers missing") + ", dates \"" + c.first +
                              "\" and \"" + c.second + "\"";
    EXPECT_EQ(Filled(c.id, c.numbers), c.filled) << input;
    EXPECT_EQ(log.Count("InputNumbersFilled"), c.numberChecks) << input;
    EXPECT_EQ(log.Count("InputDatesFilled"), c.dateChecks) << input;
  }
}

TEST_F(RequiredInputCheck, ADateBeyondTheFieldsLastDayIsNotFilled) {
  Date(0, "1/1/2020");
  Date(1, "3/15/2020", 0, Day(31, 12, 2019));
  EXPECT_FALSE(Filled(Calc::YearFraction, false));
  EXPECT_FALSE(w().InputDatesFilled());
  Date(1, "12/15/2019", 0, Day(31, 12, 2019));
  EXPECT_TRUE(w().InputDatesFilled());
}
