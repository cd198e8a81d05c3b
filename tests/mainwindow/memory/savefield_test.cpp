// Saving one field into its quantity slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/memory/savefield.h"
#include "mainwindow/savedinputslots.h"
#include "memorytestsupport.h"

namespace {

// The three readers take the same slot, so the tests can check a quantity's number, its valid flag
// and its typed decimals apart from each other. That matters because a save may clear the flag and
// still leave the other two as they were.
struct SaveField : ::testing::Test, MemoryFixture {
  double Value(std::int32_t slot) { return w().values->SavedInput[static_cast<std::size_t>(slot)]; }
  bool Valid(std::int32_t slot) { return w().values->SavedInputValid[static_cast<std::size_t>(slot)]; }
  std::int32_t Precision(std::int32_t slot) { return w().values->SavedInputPrecision[static_cast<std::size_t>(slot)]; }
};

}  // namespace

TEST_F(SaveField, NumbersAreStoredAsShownWithTheirTypedDecimals) {
  struct Case {
    std::string text;
    std::int32_t type;
    std::int32_t slot;
    double value;
    std::int32_t precision;
  };
  // The precision counts the digits typed after the decimal point: "1.50" gives 2 although its
  // value is 1.5, and the comma in "1,234.567" is grouping, so only 567 counts. PresentValue comes
  // twice on purpose of coverage: after "1.50" has left 2 there, "1" must bring the precision back
  // to 0.
  const Case cases[] = {
      {"5", 0, Slot::Rate, 5, 0},  // a percentage in percent, not 0.05
      {"1.50", 1, Slot::PresentValue, 1.5, 2},
      {"1", 1, Slot::PresentValue, 1, 0},
      {"1,234.567", 1, Slot::FutureValue, 1234.567, 3},
  };
  for (const Case& c : cases) {
    Number(0, c.text, 0, 1e9, false, c.type);
    // The arguments are the field to read and the slot to write; they are independent, so field 0
    // can feed three different slots here.
    memory::InputSaveField(w(), 0, c.slot);
    EXPECT_TRUE(Valid(c.slot)) << "\"" << c.text << "\" into slot " << c.slot;
    EXPECT_EQ(Value(c.slot), c.value) << "\"" << c.text << "\" into slot " << c.slot;
    EXPECT_EQ(Precision(c.slot), c.precision) << "\"" << c.text << "\" into slot " << c.slot;
  }
}

TEST_F(SaveField, PeriodsAndYearsAreOneQuantityInTwoUnits) {
  struct Case {
    std::int32_t paymentsPerYear;
    std::int32_t slot;
    std::string text;
    double periods, years;
  };
  const Case cases[] = {
      {12, Slot::Periods, "10", 10, 1},  // at least one year: 10 / 12 would be 0.83
      {12, Slot::Years, "2.5", 30, 2.5},
      {12, Slot::Periods, "360", 360, 30},
      {4, Slot::Periods, "10", 10, 2.5},  // a real division, not rounded
      // Before any calculation with a payments pop-up has run, as in 21: the code 0 counts 1.
      {0, Slot::Periods, "24", 24, 24},
      {0, Slot::Years, "3", 3, 3},
  };
  for (const Case& c : cases) {
    // Both flags start false, so the save has to raise both itself. The unlike precisions 7 and 8
    // would show a write to either one, or a copy from one to the other.
    Save(Slot::Periods, 0, false, 7);
    Save(Slot::Years, 0, false, 8);
    // The save reads the payments per year from here to convert, so it must be set first: 2.5
    // years at 12 a year become 30 periods, 10 periods at 4 a year become 2.5 years.
    w().cv->InputPaymentPeriods = c.paymentsPerYear;
    Number(3, c.text, 1, 1000, false, 2);
    memory::InputSaveField(w(), 3, c.slot);
    const std::string input =
        "\"" + c.text + "\" into slot " + std::to_string(c.slot) + ", " + std::to_string(c.paymentsPerYear) + " a year";
    EXPECT_TRUE(Valid(Slot::Periods) && Valid(Slot::Years)) << input;
    EXPECT_EQ(Value(Slot::Periods), c.periods) << input;
    EXPECT_EQ(Value(Slot::Years), c.years) << input;
    // Unlike the single quantities above, this pair keeps its stored decimals: "2.5" has one typed
    // decimal, yet 7 and 8 stay.
    EXPECT_EQ(Precision(Slot::Periods), 7) << input;
    EXPECT_EQ(Precision(Slot::Years), 8) << input;
  }
}

TEST_F(SaveField, AnEmptiedFieldClearsTheFlagAndKeepsTheValue) {
  Save(Slot::PresentValue, 250000, true, 2);
  Number(4, "");
  memory::InputSaveField(w(), 4, Slot::PresentValue);
  // Only the flag tells that the quantity is gone. Code that reads the number without asking the
  // flag would still get 250000.
  EXPECT_FALSE(Valid(Slot::PresentValue));
  EXPECT_EQ(Value(Slot::PresentValue), 250000);
  EXPECT_EQ(Precision(Slot::PresentValue), 2);

  // Both units go invalid together and keep their numbers.
  Save(Slot::Periods, 360, true, 0);
  // The field is saved under Years alone, so the cleared flag of Periods shows that the empty case
  // covers the pair too, as the conversion does.
  Save(Slot::Years, 30, true, 0);
  Number(3, "");
  memory::InputSaveField(w(), 3, Slot::Years);
  EXPECT_FALSE(Valid(Slot::Periods));
  EXPECT_FALSE(Valid(Slot::Years));
  EXPECT_EQ(Value(Slot::Periods), 360);
  EXPECT_EQ(Value(Slot::Years), 30);
}

TEST_F(SaveField, DatesAreDayNumbersAlsoOutsideTheFieldsLimits) {
  // 15 March 2020 lies beyond the field's last day: saved all the same, but not filled.
  Date(0, "3/15/2020", Day(1, 1, 2000), Day(31, 12, 2019));
  memory::InputSaveField(w(), 0, Slot::FirstDate);
  EXPECT_TRUE(Valid(Slot::FirstDate));
  // The text is read as month/day/year, while Day takes day, month, year. The slot holds the day
  // number as a double, like the other quantities.
  EXPECT_EQ(Value(Slot::FirstDate), Day(15, 3, 2020));
  // The two flags answer different questions: the slot's says that the text is a readable date,
  // the field's also asks for the limits, here 1 January 2000 to 31 December 2019.
  EXPECT_FALSE(w().FieldDate(0).IsValid);

  Date(1, "3/15");
  memory::InputSaveField(w(), 1, Slot::SecondDate);
  EXPECT_FALSE(Valid(Slot::SecondDate)) << "a day and a month alone";

  Date(1, "2/30/2021");
  memory::InputSaveField(w(), 1, Slot::SpareDate);
  EXPECT_FALSE(Valid(Slot::SpareDate)) << "no 30 February";
}
