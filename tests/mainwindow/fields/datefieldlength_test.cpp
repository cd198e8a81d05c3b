// The date fields of the main window take no text longer than the longest date that any date
// order shows: a paste of a longer text is refused as a whole before it is read, and changes
// nothing in the window.
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"

namespace {
struct DateFieldLength : ::testing::Test, WholeWindow {};
}  // namespace

TEST_F(DateFieldLength, APasteLongerThanTheLongestDateIsRefused) {
  Choose(Calc::Time);
  OTEditDateField& date = w().FieldDate(0);
  ASSERT_TRUE(date.Visible());
  EXPECT_EQ(date.LimitText(), OTEditDateField::kLongestDate);
  TypeDate(0, "01/01/2020");
  ASSERT_TRUE(date.IsValid);
  const auto results = Results();

  // "01/01/", ten million zeros and "2020": once read as 1 January 2020.
  const std::string huge = "01/01/" + std::string(10'000'000, '0') + "2020";
  fakes.clipboard.text = huge;
  EXPECT_FALSE(date.ClipboardOK()) << "Paste stays disabled";
  date.SetSelection(0, date.Length());
  log.Clear();
  EXPECT_FALSE(date.Paste(huge));
  EXPECT_EQ(date.Text(), "01/01/2020");
  EXPECT_EQ(Results(), results);
  EXPECT_EQ(log.Count("Calculate"), 0);

  // Ten characters are the longest date; one more is refused too.
  EXPECT_TRUE(date.Paste("02/01/2020"));
  EXPECT_EQ(date.Text(), "02/01/2020");
  date.SetSelection(0, date.Length());
  EXPECT_FALSE(date.Paste("002/01/2020"));
  EXPECT_EQ(date.Text(), "02/01/2020");
}

// Every date field of the window, in every date order the system may use.
TEST_F(DateFieldLength, EveryDateFieldInEveryOrderStopsAtTheLongestDate) {
  struct Order {
    const char* order;
    const char* separator;
    const char* longest;
  };
  for (const Order& o :
       {Order{"MDY", "/", "12/31/2099"}, Order{"DMY", ".", "31.12.2099"}, Order{"YMD", "-", "2099-12-31"}}) {
    fakes.dateFormat.order = o.order;
    fakes.dateFormat.separator = o.separator;
    MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
    Choose(Calc::Amortization);
    Choose(Calc::Time);
    for (int k = 0; k < 2; ++k) {
      OTEditDateField& date = w().FieldDate(k);
      TypeDate(k, std::string(o.longest) + "9");
      EXPECT_EQ(date.Text(), o.longest) << o.order << " field " << k;
      EXPECT_TRUE(date.IsValidDate) << o.order << " field " << k;
    }
  }
}
