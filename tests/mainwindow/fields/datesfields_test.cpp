// The Dates group: which fields each calculation shows, on which rows, in which tab order, and
// the numbers its fields accept.
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"

namespace {

// Switches the window from one calculation to another and checks what the Dates group leaves on
// screen: the visible fields, the row of each date, the path of the Tab key and the numbers
// FieldInput(1) takes. Each layout is reached from several other calculations, because the fields
// are shared and keep what the previous one set unless the new one sets it again. The bank
// holidays are the exception the last test holds on to: they leave the tab order alone.
struct DatesFields : ::testing::Test, FieldsFixture {};

// Lists number fields before date fields whatever their rows, so the term date and the date series
// give the same text; the rows and the tab order tell them apart.
std::string Shown(WMain& w) {
  std::string shown;
  for (int i = 0; i < 6; ++i)
    if (w.FieldInput(i).Visible()) shown += "FieldInput(" + std::to_string(i) + ") ";
  for (int i = 0; i < 2; ++i)
    if (w.FieldDate(i).Visible()) shown += "FieldDate(" + std::to_string(i) + ") ";
  return shown;
}

}  // namespace

TEST_F(DatesFields, EachCalculationsFieldsRowsAndTabOrder) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    std::string shown;
    // The number is the index of the LabelInput whose top the date must share.
    int date0Row, date1Row;  // -1: hidden
    std::vector<std::string> tab;
  };
  const std::vector<Case> cases = {
      {Calc::Time, "FieldDate(0) FieldDate(1) ", 0, 1, {"FieldDate(0)", "FieldDate(1)", "FieldDate(0)"}},
      {Calc::YearFraction, "FieldDate(0) FieldDate(1) ", 0, 1, {"FieldDate(0)", "FieldDate(1)", "FieldDate(0)"}},
      {Calc::PeriodsDays, "FieldDate(0) FieldDate(1) ", 0, 1, {"FieldDate(0)", "FieldDate(1)", "FieldDate(0)"}},
      {Calc::TermDate, "FieldInput(1) FieldDate(0) ", 0, -1, {"FieldDate(0)", "FieldInput(1)", "FieldDate(0)"}},
      {Calc::DateSeries, "FieldInput(1) FieldDate(0) ", 2, -1, {"FieldInput(1)", "FieldDate(0)", "FieldInput(1)"}},
  };
  for (std::int32_t from : {Calc::Amortization, Calc::BSOptionPricing, Calc::BondPrice}) {
    for (const Case& c : cases) {
      w.ChangeCalculation(from);
      w.ChangeCalculation(c.id);
      EXPECT_EQ(Shown(w), c.shown) << c.id << " after " << from;
      if (c.date0Row >= 0) {
        EXPECT_EQ(w.FieldDate(0).Top(), w.LabelInput(c.date0Row).Top()) << c.id;
      }
      if (c.date1Row >= 0) {
        EXPECT_EQ(w.FieldDate(1).Top(), w.LabelInput(c.date1Row).Top()) << c.id;
      }
      // The cast gives both branches the common type Control&, which the conditional needs.
      platform::Control& first =
          c.tab.front() == "FieldDate(0)" ? static_cast<platform::Control&>(w.FieldDate(0)) : w.FieldInput(1);
      // Two steps from the first of two fields come back to it, which is why the expected lists
      // end as they begin. The walk comes last because it hides other controls.
      EXPECT_EQ(TabWalk(w, first, 2), c.tab) << c.id;
    }
  }
}

TEST_F(DatesFields, TheNumbersTheyAccept) {
  WMain& w = OpenFields();
  struct Case {
    std::int32_t id;
    const char* text;
    bool valid;
  };
  // Values on both sides of a limit: 366 days pass and 367 do not, in either direction; 600 passes
  // and 601 does not; the years run from 2000 to 2050.
  const std::vector<Case> cases = {
      {Calc::TermDate, "-366", true},     {Calc::TermDate, "366", true},       {Calc::TermDate, "367", false},
      {Calc::TermDate, "-367", false},    {Calc::DateSeries, "0", true},       {Calc::DateSeries, "600", true},
      {Calc::DateSeries, "601", false},   {Calc::BankHolidays, "1999", false}, {Calc::BankHolidays, "2000", true},
      {Calc::BankHolidays, "2050", true}, {Calc::BankHolidays, "2051", false},
  };
  for (const Case& c : cases) {
    w.ChangeCalculation(c.id);
    EXPECT_EQ(Accepts(w.FieldInput(1), c.text), c.valid) << c.id << ": " << c.text;
    EXPECT_TRUE(w.FieldInput(1).IsInteger) << c.id;
  }
  w.ChangeCalculation(Calc::TermDate);
  // Emptied first, so that the minus sign is offered as the first character; false means the key
  // is let through.
  w.FieldInput(1).SetText("");
  EXPECT_FALSE(w.FieldInput(1).OfferKey("-")) << "a minus sign starts a negative number of days";
}

// 29 is the date series, which puts FieldInput(1) before the date, and 24 the term date, which
// puts it after. The same field therefore has tab index 0 or 1 under the bank holidays, depending
// on where the user came from.
TEST_F(DatesFields, TheBankHolidaysKeepThePreviousTabOrder) {
  WMain& w = OpenFields();
  w.ChangeCalculation(Calc::DateSeries);
  w.ChangeCalculation(Calc::BankHolidays);
  EXPECT_EQ(Shown(w), "FieldInput(1) ");
  EXPECT_EQ(w.FieldInput(1).TabIndex(), 0) << "as 29 left it";
  EXPECT_EQ(w.FieldDate(0).TabIndex(), 1);
  w.ChangeCalculation(Calc::TermDate);
  w.ChangeCalculation(Calc::BankHolidays);
  EXPECT_EQ(w.FieldInput(1).TabIndex(), 1) << "as 24 left it";
}
