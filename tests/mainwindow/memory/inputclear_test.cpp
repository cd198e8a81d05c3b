// Clearing the inputs, the date fields in the store, and rewriting the dates after the
// system's date format changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/notation/notationsteps.h"
#include "mainwindow/savedinputslots.h"
#include "memorytestsupport.h"

namespace {

namespace G = MGlobalsAndConstants;

// Fills fields, pop-ups and saved slots, runs one of the clearing or date steps, and checks which
// of the three changed. Two things steer the outcome: whether a field is visible, and whether
// IsRestoring and DoingUpdate are raised as during a switch. Text on screen and the slots are
// separate states that meet only when a save or a restore runs. The date tests type under one
// system format, change the format and then call DateConvert, in that order.
struct InputClear : ::testing::Test, MemoryFixture {
  InputClear() {
    Open([](WMainSteps& s) {
      BindRulesSteps(s);
      BindMemorySteps(s);
      BindNotationSteps(s);
    });
    // Both pop-ups start on code 4, a code other than the default, so a return to the default row
    // can be seen.
    for (int i = 0; i < 2; ++i) {
      w().PopupPeriods(i).SetupPeriodsNormal();
      w().DoingUpdate = true;
      w().PopupPeriods(i).SetValue(4);
      w().DoingUpdate = false;
    }
  }
  // A slot's flag and its number are kept apart, so a test that needs a usable value looks at
  // both.
  bool Valid(std::int32_t slot) { return w().values->SavedInputValid[static_cast<std::size_t>(slot)]; }
  double Value(std::int32_t slot) { return w().values->SavedInput[static_cast<std::size_t>(slot)]; }
  void DateFormat(const char* order, const char* separator) {
    fakes.dateFormat.order = order;
    fakes.dateFormat.separator = separator;
    // The fake only changes what the system reports; the program works from gSystemFormat, which
    // has to be read again. The fields are left as they are until the test calls DateConvert.
    G::gSystemFormat = MDates::SystemDateFormat();
  }
  // The window showing calculation `id` with both date fields on screen.
  void ShowingDates(std::int32_t id, bool first = true, bool second = true) {
    // Sets both ids directly, as after a finished switch, without running ChangeCalculation. No
    // layout is done, so the visibility of the date fields is set by hand.
    w().values->Calculation = id;
    w().LastCalc = id;
    w().FieldDate(0).SetVisible(first);
    w().FieldDate(1).SetVisible(second);
  }
};

}  // namespace

TEST_F(InputClear, ThePeriodsPopupsGoBackToTheirDefaultRowsOnlyOutsideARestore) {
  const std::int32_t defaultCode =
      w().PopupPeriods(0).Values[static_cast<std::size_t>(w().PopupPeriods(0).DefaultIndex)];
  // Without this difference the later checks could not tell a pop-up that was reset from one left
  // alone.
  ASSERT_NE(defaultCode, 4);
  w().DoingUpdate = true;
  w().IsRestoring = true;
  w().InputClear();
  EXPECT_EQ(w().PopupPeriods(0).ValueSet, 4) << "a switch leaves them for its restore";
  EXPECT_EQ(w().PopupPeriods(1).ValueSet, 4);
  w().DoingUpdate = false;
  w().IsRestoring = false;
  w().InputClear();
  EXPECT_EQ(w().PopupPeriods(0).ValueSet, defaultCode) << "the clear command";
  EXPECT_EQ(w().PopupPeriods(1).ValueSet,
            w().PopupPeriods(1).Values[static_cast<std::size_t>(w().PopupPeriods(1).DefaultIndex)]);
}

TEST_F(InputClear, OnlyVisibleFieldsAreEmptiedAndTheStoreWaitsForTheNextSave) {
  w().LastCalc = Calc::Amortization;
  Number(0, "6", 0.01, 100, false, 0);
  Number(4, "1,000");
  Number(5, "7");
  // Hidden only after it was filled, so the field has text that the clear must pass over.
  w().FieldInput(5).SetVisible(false);
  Date(0, "3/15/2020");
  w().FieldDate(0).SetVisible(false);
  w().InputSave();
  ASSERT_TRUE(Valid(Slot::Rate));
  w().InputClear();
  EXPECT_EQ(w().FieldInput(0).Text(), "");
  EXPECT_EQ(w().FieldInput(4).Text(), "");
  EXPECT_EQ(w().FieldInput(5).Text(), "7") << "hidden";
  EXPECT_EQ(w().FieldDate(0).Text(), "3/15/2020") << "hidden";
  EXPECT_TRUE(Valid(Slot::Rate)) << "clearing leaves the store alone";
  EXPECT_EQ(Value(Slot::PresentValue), 1000);
  // The store follows only here: the emptied fields are saved as slots without a valid value.
  w().InputSave();
  EXPECT_FALSE(Valid(Slot::Rate));
  EXPECT_FALSE(Valid(Slot::PresentValue));
}

// The switch's clear: hidden fields too, the periods pop-ups and the store as they were, in and
// outside a restore.
TEST_F(InputClear, TheSwitchEmptiesHiddenFieldsTooAndLeavesThePopupsAndTheStore) {
  w().LastCalc = Calc::Amortization;
  Number(0, "6", 0.01, 100, false, 0);
  w().InputSave();
  // Everything is filled again on each pass, while the rate was saved once before the loop, so its
  // slot has to survive both clears.
  for (bool restoring : {true, false}) {
    Number(0, "6", 0.01, 100, false, 0);
    Number(3, "30");
    w().FieldInput(3).SetVisible(false);
    Number(5, "37.50");
    w().FieldInput(5).SetVisible(false);
    Date(0, "3/15/2020");
    Date(1, "12/31/2010");
    w().FieldDate(1).SetVisible(false);
    // The flags are raised for the one call only and lowered right after it, so the next pass
    // types its inputs in the normal state.
    w().IsRestoring = restoring;
    w().DoingUpdate = restoring;
    w().InputClearAll();
    w().IsRestoring = false;
    w().DoingUpdate = false;
    const std::string where = restoring ? "in a switch" : "outside a restore";
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w().FieldInput(k).Text(), "") << "field " << k << ", " << where;
    EXPECT_EQ(w().FieldDate(0).Text(), "") << where;
    EXPECT_EQ(w().FieldDate(1).Text(), "") << "hidden, " << where;
    EXPECT_EQ(w().PopupPeriods(0).ValueSet, 4) << where;
    EXPECT_EQ(w().PopupPeriods(1).ValueSet, 4) << where;
    EXPECT_TRUE(Valid(Slot::Rate)) << where;
    EXPECT_EQ(Value(Slot::Rate), 6) << where;
  }
}

TEST_F(InputClear, SavingTheDatesStoresTheirDaysAndCanEmptyThem) {
  ShowingDates(Calc::Time, true, false);
  Date(0, "3/15/2020");
  Date(1, "12/31/2010");
  // Even with true, which asks for the fields to be emptied, a restore blocks both halves of the
  // step: had the fields been emptied without a save, the dates would be lost.
  w().IsRestoring = true;
  w().InputSaveDates(true);
  w().IsRestoring = false;
  EXPECT_FALSE(Valid(Slot::FirstDate)) << "nothing stored while restoring";
  EXPECT_EQ(w().FieldDate(0).Text(), "3/15/2020") << "nothing emptied while restoring";
  // With false the days are stored and the text stays. The second date field is hidden, yet its
  // day is stored too.
  w().InputSaveDates(false);
  EXPECT_EQ(Value(Slot::FirstDate), Day(15, 3, 2020));
  EXPECT_EQ(Value(Slot::SecondDate), Day(31, 12, 2010));
  EXPECT_EQ(w().FieldDate(1).Text(), "12/31/2010");
  w().InputSaveDates(true);
  EXPECT_EQ(w().FieldDate(0).Text(), "");
  EXPECT_EQ(w().FieldDate(1).Text(), "") << "hidden fields are emptied too";
  w().InputRestoreDates();
  // Typed as "3/15/2020" but restored as "03/15/2020": the text is built anew from the stored day,
  // not kept as typed.
  EXPECT_EQ(w().FieldDate(0).Text(), "03/15/2020");
  EXPECT_EQ(w().FieldDate(1).Text(), "12/31/2010");
}

TEST_F(InputClear, AFormatChangeRewritesTheDatesAndTheirCaptions) {
  DateFormat("DMY", "/");
  ShowingDates(Calc::Time);
  Date(0, "31/12/2010");
  Date(1, "1/2/2011");
  // From here the texts on screen are in the old order while the format is the new one. "1/2/2011"
  // was typed day first and must come out as 1 February, 2011-02-01, not as 2 January.
  DateFormat("YMD", "-");
  w().DateConvert();
  EXPECT_EQ(w().FieldDate(0).Text(), "2010-12-31");
  EXPECT_EQ(w().FieldDate(1).Text(), "2011-02-01");
  EXPECT_EQ(w().FieldDate(0).DayNumber, Day(31, 12, 2010));
  EXPECT_EQ(w().LabelInput(0).Text(), "Start date [yyyy-mm-dd]:");
}

TEST_F(InputClear, AnIncompleteDateEndsEmptyAndTheValidOneIsRewritten) {
  DateFormat("DMY", "/");
  ShowingDates(Calc::Time);
  // There is no year, so no day can be carried over to the new format; the field ends empty and
  // its slot invalid, without stopping the other field's rewrite.
  Date(0, "31/12");
  Date(1, "1/2/2011");
  DateFormat("YMD", "-");
  w().DateConvert();
  EXPECT_EQ(w().FieldDate(0).Text(), "");
  EXPECT_FALSE(Valid(Slot::FirstDate));
  EXPECT_EQ(w().FieldDate(1).Text(), "2011-02-01");
}

TEST_F(InputClear, AFormatChangeCalculatesAgainWhereTheDetailsShowPeriodDates) {
  // The rewritten date fields may calculate on their own; the step adds one run of its own.
  ShowingDates(Calc::Time);
  Date(0, "3/15/2020");
  // The first DateConvert serves as the measure: with period dates off, it counts only the runs
  // caused by rewriting the fields.
  w().cv->CanShowPeriodsDates = false;
  const int before = log.Count("Calculate()");
  w().DateConvert();
  const int withoutDates = log.Count("Calculate()") - before;
  w().cv->CanShowPeriodsDates = true;
  w().DateConvert();
  // The left side is the runs of the second call alone. If the first call made 2, the second must
  // make 3.
  EXPECT_EQ(log.Count("Calculate()") - before - withoutDates, withoutDates + 1);
}

// A hidden date field's slot keeps the date saved by the date calculations.
TEST_F(InputClear, AFormatChangeLeavesTheSlotsOfHiddenDateFieldsAlone) {
  // Written straight into the slots, as dates left by another calculation. The date fields are
  // hidden here, so a convert that saved them regardless would overwrite these days.
  Save(Slot::FirstDate, Day(1, 6, 2019), true, 0);
  Save(Slot::SecondDate, Day(1, 6, 2020), true, 0);
  ShowingDates(Calc::Amortization, false, false);
  DateFormat("YMD", "-");
  w().DateConvert();
  EXPECT_TRUE(Valid(Slot::FirstDate));
  EXPECT_TRUE(Valid(Slot::SecondDate));
  EXPECT_EQ(Value(Slot::FirstDate), Day(1, 6, 2019));
  EXPECT_EQ(Value(Slot::SecondDate), Day(1, 6, 2020));

  // Now one field is shown and one hidden: the shown one is rewritten from year first to
  // "01.06.2019", while the hidden one's slot still holds 1 June 2020.
  ShowingDates(Calc::TermDate, true, false);
  Date(0, "2019-6-1");
  DateFormat("DMY", ".");
  w().DateConvert();
  EXPECT_EQ(w().FieldDate(0).Text(), "01.06.2019");
  EXPECT_EQ(Value(Slot::SecondDate), Day(1, 6, 2020));
  EXPECT_TRUE(Valid(Slot::SecondDate));
}
