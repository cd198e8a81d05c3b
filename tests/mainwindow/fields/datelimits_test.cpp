// The limits of the two date fields as the user types and as saved dates come back: the start
// never after the end, 1905 to 2200, the span of the variable-rate table in 10, the carets, and
// the re-checks that must not start the step again. Dates are written month/day/year, as the
// fixture's system writes them.
#include <string>
#include <vector>

#include "dates/daynumbers.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldstestsupport.h"
#include "mainwindow/form/mminmax.h"
#include "tables/maintable.h"

namespace {

// Types dates into the window's two date fields the way a user does and reads back whether each is
// valid and which day numbers it accepts. The two fields bound each other: a valid start becomes
// the end's minimum and a valid end the start's maximum, while an empty or invalid one leaves the
// standard limits or the rate table's span. An edit runs the field's own check and then the
// window's handler, which sets the other field's limits and checks it again. Limits are compared
// as day numbers, so the tests turn their dates into numbers with the same conversion the program
// has.
std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

struct DateLimits : ::testing::Test, FieldsFixture {
  // Reuses a window that is already open, so values a test stored in it beforehand, such as the
  // table's span, are still there when the calculation changes.
  WMain& OpenIn(std::int32_t id) {
    WMain& w = window ? *window : OpenFields();
    w.ChangeCalculation(id);
    return w;
  }
  static std::string DayLimits(const OTEditDateField& f) {
    return std::to_string(f.MinimumDay) + " to " + std::to_string(f.MaximumDay);
  }
  static std::string DayRange(std::int32_t lo, std::int32_t hi) {
    return std::to_string(lo) + " to " + std::to_string(hi);
  }
  // Types the date as the user would: the field checks it and the window's handler runs.
  static bool Typed(OTEditDateField& field, const std::string& text) {
    // The caret is put behind the last character, where it stands after typing.
    field.UserEdited(text, static_cast<int>(text.size()));
    return field.IsValid;
  }
};

// The standard limits come from the program's constants; the test with 12/31/1904 and 1/1/2201
// ties them to real dates.
constexpr std::int32_t kFirst = MMinMax::kFirstDay, kLast = MMinMax::kLastDay;

}  // namespace

TEST_F(DateLimits, AnEndBeforeTheStartIsInvalidAndFreesTheStart) {
  WMain& w = OpenIn(Calc::Time);
  ASSERT_TRUE(Typed(w.FieldDate(0), "3/1/2010"));
  EXPECT_FALSE(Typed(w.FieldDate(1), "2/1/2010"));
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(kFirst, kLast)) << "the end is invalid";
  // The texts are month/day/year but Day takes day, month, year: "3/1/2010" is Day(1, 3, 2010).
  EXPECT_EQ(w.FieldDate(1).MinimumDay, Day(1, 3, 2010));
  EXPECT_TRUE(w.FieldDate(0).IsValid);
}

TEST_F(DateLimits, ClearingTheStartOpensTheEndAndTheValidEndBoundsTheStart) {
  WMain& w = OpenIn(Calc::ActuarialInterestDates);
  Typed(w.FieldDate(0), "3/1/2010");
  Typed(w.FieldDate(1), "6/1/2010");
  ASSERT_EQ(DayLimits(w.FieldDate(0)), DayRange(kFirst, Day(1, 6, 2010)));
  // With the start at March 1, an end of February 1 is invalid. Emptying the start lifts that
  // minimum, the end passes its second check, and its day then becomes the start's maximum.
  Typed(w.FieldDate(1), "2/1/2010");
  ASSERT_FALSE(w.FieldDate(1).IsValid);
  Typed(w.FieldDate(0), "");
  EXPECT_EQ(DayLimits(w.FieldDate(1)), DayRange(kFirst, kLast));
  EXPECT_TRUE(w.FieldDate(1).IsValid) << "checked again against its new limits";
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(kFirst, Day(1, 2, 2010)));
}

// The limits are inclusive: the start's own day is the end's minimum and still valid.
TEST_F(DateLimits, EqualDatesAreValidInBothFields) {
  WMain& w = OpenIn(Calc::BondPrice);
  EXPECT_TRUE(Typed(w.FieldDate(0), "7/15/2020"));
  EXPECT_TRUE(Typed(w.FieldDate(1), "7/15/2020"));
  EXPECT_TRUE(w.FieldDate(0).IsValid);
}

TEST_F(DateLimits, NoDateCalculationTakesADayBefore1905OrAfter2200) {
  using namespace Calc;
  for (std::int32_t id :
       {Time, YearFraction, PeriodsDays, CompoundInterestDates, ActuarialInterestDates, SimpleInterestDates,
        BondBookValue, BondDuration, BondPrice, BondYield, ZeroBondPrice, ZeroBondYield, TermDate, DateSeries}) {
    WMain& w = OpenIn(id);
    const int dates = w.FieldDate(1).Visible() ? 2 : 1;
    for (int i = 0; i < dates; ++i) {
      EXPECT_FALSE(Typed(w.FieldDate(i), "12/31/1904")) << id << " FieldDate(" << i << ")";
      EXPECT_FALSE(Typed(w.FieldDate(i), "1/1/2201")) << id << " FieldDate(" << i << ")";
      // Emptied before the next field is tried, so that a refusal there cannot come from a date
      // left here.
      Typed(w.FieldDate(i), "");
    }
  }
}

TEST_F(DateLimits, TheSingleDateTakesTheWholeRangeAndLeavesTheSecondAlone) {
  for (std::int32_t id : {Calc::TermDate, Calc::DateSeries}) {
    WMain& w = OpenIn(id);
    // Limits no calculation would set serve as a marker. 1/1/1950 lies outside them but inside the
    // standard limits, so a reset followed by a new check would turn the hidden field valid.
    w.FieldDate(1).PropertiesDaynumber(false, 4000, 5000);
    w.FieldDate(1).UserEdited("1/1/1950", 0);
    ASSERT_FALSE(w.FieldDate(1).IsValid);
    EXPECT_TRUE(Typed(w.FieldDate(0), "1/1/1905")) << id;
    EXPECT_TRUE(Typed(w.FieldDate(0), "12/31/2200")) << id;
    EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(kFirst, kLast)) << id;
    EXPECT_FALSE(w.FieldDate(1).Visible()) << id;
    EXPECT_EQ(DayLimits(w.FieldDate(1)), DayRange(4000, 5000)) << id;
    EXPECT_FALSE(w.FieldDate(1).IsValid) << id << ": not checked again";
  }
}

TEST_F(DateLimits, OverAVariableRateTableBothDatesStayWithinItsSpan) {
  const std::int32_t lo = Day(1, 1, 2000), hi = Day(31, 12, 2010);
  WMain& w = OpenFields();
  // The span and the interest source are stored before the calculation is opened, because the
  // limits are derived from them.
  w.mainTable.minimumDay = lo;
  w.mainTable.maximumDay = hi;
  w.values->FixedVariableInterest = 1;
  OpenIn(Calc::CompoundInterestDates);
  EXPECT_FALSE(Typed(w.FieldDate(0), "12/31/1999")) << "before the table's first day";
  EXPECT_TRUE(Typed(w.FieldDate(0), "1/1/2000"));
  EXPECT_FALSE(Typed(w.FieldDate(1), "1/1/2011")) << "after the table's last day";
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(lo, hi)) << "an end outside the span leaves the start the span";
  EXPECT_TRUE(Typed(w.FieldDate(1), "12/31/2010"));
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(lo, hi));
  EXPECT_TRUE(Typed(w.FieldDate(1), "6/30/2005"));
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(lo, Day(30, 6, 2005)));
  EXPECT_FALSE(Typed(w.FieldDate(0), "7/1/2005")) << "after the end";
  w.values->FixedVariableInterest = 0;
  // The source was changed without rerunning the field step, so this entry may still meet the old
  // limits and its result is not looked at. The handler it runs renews them, and the same date
  // typed again is then accepted.
  Typed(w.FieldDate(0), "12/31/1999");
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(kFirst, Day(30, 6, 2005))) << "a fixed rate takes the standard limits";
  EXPECT_TRUE(Typed(w.FieldDate(0), "12/31/1999"));
}

TEST_F(DateLimits, ADateStillBeingTypedKeepsBothCarets) {
  WMain& w = OpenIn(Calc::Time);
  Typed(w.FieldDate(0), "3/1/2010");
  Typed(w.FieldDate(1), "6/1/2010");
  struct Case {
    int typed;
    const char* text;
    int caret;
  };
  // Both texts are unfinished and therefore invalid, and the carets stand inside them, where a
  // text assigned again would show as a moved caret.
  for (const Case& c : std::vector<Case>{{1, "6/1/20", 3}, {0, "3/1/2", 2}}) {
    const int other = 1 - c.typed;
    w.FieldDate(other).SetSelStart(2);
    w.FieldDate(c.typed).UserEdited(c.text, c.caret);
    ASSERT_FALSE(w.FieldDate(c.typed).IsValid) << c.text;
    EXPECT_EQ(w.FieldDate(c.typed).SelStart(), c.caret) << c.text;
    EXPECT_EQ(w.FieldDate(other).SelStart(), 2) << c.text << ": the other field's text was assigned again";
  }
}

TEST_F(DateLimits, ARestoreOfTwoDatesEnds) {
  WMain& w = OpenIn(Calc::SimpleInterestDates);
  w.IsRestoring = true;
  w.DoingUpdate = false;
  w.FieldDate(0).SetText("3/1/2010");
  w.FieldDate(1).SetText("6/1/2010");
  // Cleared after both texts are in, so that the log holds just what the one call below sets off.
  log.Clear();
  w.DateProperties(1);
  // Checking the start again runs the window's handler once more, which marks the window as
  // updating: the end's check inside it goes no deeper.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DateProperties(1)", "DateProperties(0)", "InputFilled()"}));
  EXPECT_FALSE(w.DoingUpdate);
  EXPECT_TRUE(w.FieldDate(0).IsValid);
  EXPECT_TRUE(w.FieldDate(1).IsValid);
  EXPECT_EQ(DayLimits(w.FieldDate(0)), DayRange(kFirst, Day(1, 6, 2010)));
  EXPECT_EQ(DayLimits(w.FieldDate(1)), DayRange(Day(1, 3, 2010), kLast));
}
