// The focus record, the value reset behind the Clear button and the rescale of a life-annuity
// payment when its frequency changes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/savedinputslots.h"
#include "memorytestsupport.h"

namespace {

namespace G = MGlobalsAndConstants;

// Drives the window through its handlers and pop-ups and compares the state they leave. Focus is
// kept twice: the HasFocus flags tell where it is now, while SavedFocusField holds the rows
// remembered, so the focus tests read both through Flags() and Record(). The reset tests fill
// fields, list and caption first, then check what is emptied and what stays. The rescale tests
// depend on the order of calls, because a frequency change scales from carried.LastLifeAnnuityPPY,
// which the change before it left.
struct FocusReset : ::testing::Test, MemoryFixture {
  FocusReset() {
    // The row record of the number fields, as the focus memory writes it.
    w().Steps().InputSaveFocusField.Bind([](WMain& win) {
      // All six rows are assigned, false as well as true, so a number field taking the focus wipes
      // whatever rows were remembered before it.
      for (int k = 0; k < 6; ++k) win.SavedFocusField[static_cast<std::size_t>(k)] = win.FieldInput(k).HasFocus;
    });
  }
  // The nine focus flags as "N0".."N5", "D0", "D1", "L" for those set.
  std::string Flags() {
    // Every entry ends in a space and the order is fixed, so the tests can compare whole strings;
    // an empty string means no flag is set.
    std::string set;
    for (int k = 0; k < 6; ++k)
      if (w().FieldInput(k).HasFocus) set += "N" + std::to_string(k) + " ";
    for (int k = 0; k < 2; ++k)
      if (w().FieldDate(k).HasFocus) set += "D" + std::to_string(k) + " ";
    if (w().DetailField.HasFocus()) set += "L ";
    return set;
  }
  // Gives the remembered rows in ascending order whatever order they were set in, so "1 3 " says
  // nothing about which came first.
  std::string Record() {
    std::string set;
    for (int k = 0; k < 6; ++k)
      if (w().SavedFocusField[static_cast<std::size_t>(k)]) set += std::to_string(k) + " ";
    return set;
  }
};

}  // namespace

TEST_F(FocusReset, ClearingTheFocusDataClearsAllNineFlags) {
  for (int k = 0; k < 6; ++k) w().FieldInput(k).HasFocus = true;
  for (int k = 0; k < 2; ++k) w().FieldDate(k).HasFocus = true;
  w().DetailField.SetHasFocus(true);
  // The pattern differs from the flags, which are all set: a clear that copied the flags into the
  // record, before or after emptying them, could not leave "0 2 ".
  w().SavedFocusField = {true, false, true, false, false, false};
  w().ClearFocusData();
  EXPECT_EQ(Flags(), "");
  EXPECT_EQ(Record(), "0 2 ") << "the row record is not the focus flags";
}

TEST_F(FocusReset, ADateFieldAddsItsRowBesideTheNumberFieldRememberedBefore) {
  // A date field has no row number of its own; its row is the one whose caption has the same Top.
  // Here the first date stands on row 1 and the second on row 2.
  w().FieldDate(0).SetTop(w().LabelInput(1).Top());
  w().FieldDate(1).SetTop(w().LabelInput(2).Top());
  w().FieldInput(3).GotFocus();
  EXPECT_EQ(Flags(), "N3 ");
  EXPECT_EQ(Record(), "3 ");
  w().FieldDate(0).GotFocus();
  EXPECT_EQ(Flags(), "D0 ");
  EXPECT_EQ(Record(), "1 3 ") << "only the row level with the date field is written";
  // Row 1 stays although the first date field has lost the focus, since only row 2 is written now.
  w().FieldDate(1).GotFocus();
  EXPECT_EQ(Record(), "1 2 3 ");
  w().FieldInput(5).GotFocus();
  EXPECT_EQ(Record(), "5 ") << "a number field writes every row";
}

TEST_F(FocusReset, ADateFieldLevelWithNoRowWritesNothing) {
  // Three units off the caption is no match, so the set flag has no row to go to and row 1 keeps
  // its old value.
  w().FieldDate(0).SetTop(w().LabelInput(1).Top() + 3);
  w().SavedFocusField = {false, true, false, false, false, false};
  w().FieldDate(0).HasFocus = true;
  w().InputSaveFocusDate(0);
  EXPECT_EQ(Record(), "1 ");
  // Level again but with the flag down: the same call now writes false into row 1 and the record
  // ends empty.
  w().FieldDate(0).SetTop(w().LabelInput(1).Top());
  w().FieldDate(0).HasFocus = false;
  w().InputSaveFocusDate(0);
  EXPECT_EQ(Record(), "") << "the entry takes the field's flag, cleared as well as set";
}

// The details list's handler clears the flags and sets its own, and writes no record.
TEST_F(FocusReset, FocusInTheDetailsListLeavesTheRecordAlone) {
  // Puts row 2 into the record; the calls after it play the list handler's steps by hand and must
  // not disturb that row.
  w().FieldInput(2).GotFocus();
  w().ClearFocusData();
  w().DetailField.SetHasFocus(true);
  w().DisplayFocusData();
  EXPECT_EQ(Flags(), "L ");
  EXPECT_EQ(Record(), "2 ");
}

TEST_F(FocusReset, DisplayingTheFocusDataEmptiesTheFocusLabel) {
  w().LabelFocus.SetText("Field 3");
  w().DisplayFocusData();
  EXPECT_EQ(w().LabelFocus.Text(), "");
}

TEST_F(FocusReset, ResettingEmptiesInputsResultsAndDetailsAndKeepsTheSavedInputs) {
  w().values->Calculation = Calc::Amortization;
  w().LastCalc = Calc::Amortization;
  Number(0, "6", 0.01, 100, false, 0);
  Number(4, "100,000");
  Date(0, "3/15/2020");
  // Fills the store before the reset, so the last checks can show that emptying the fields does
  // not reach the slots.
  w().InputSave();
  w().PopupPeriods(0).SetupPeriodsNormal();
  w().PopupPeriods(0).SetValue(4);
  w().BevelButtonResult(0).SetResult("599.55");
  w().cv->ResultsCalculated = true;
  w().DetailField.SetColumns(5, "75, 80, 80, 80, 80");
  w().DetailField.AddRows(3);
  w().DetailString.SetText("Amortization schedule");
  w().DetailString.SetEnabled(true);

  w().ResetValues();
  EXPECT_EQ(w().FieldInput(0).Text(), "");
  EXPECT_EQ(w().FieldInput(4).Text(), "");
  EXPECT_EQ(w().FieldDate(0).Text(), "");
  // Compares the row index, not the code, so the check holds whatever code the default row
  // carries.
  EXPECT_EQ(w().PopupPeriods(0).ListIndex(), w().PopupPeriods(0).DefaultIndex);
  EXPECT_EQ(w().BevelButtonResult(0).Result(), "");
  EXPECT_FALSE(w().cv->ResultsCalculated);
  EXPECT_EQ(w().DetailField.ListCount(), 0);
  EXPECT_EQ(w().DetailString.Text(), "Details");
  EXPECT_FALSE(w().DetailString.Enabled());
  const auto& v = *w().values;
  // The fields are empty by now, yet the rate slot is still valid with 6 and the present value
  // slot still holds 100000.
  EXPECT_TRUE(v.SavedInputValid[Slot::Rate]);
  EXPECT_EQ(v.SavedInput[Slot::Rate], 6);
  EXPECT_EQ(v.SavedInput[Slot::PresentValue], 100000);
}

// The clear button and the Edit menu's command reach the reset.
TEST_F(FocusReset, TheClearButtonAndTheMenuCommandReset) {
  for (const char* how : {"button", "menu"}) {
    // Refilled on each pass; otherwise the menu command would find the list already emptied by the
    // button and pass without doing anything.
    w().DetailField.AddRows(2);
    w().DetailString.SetText("Schedule");
    // Wrapped in a std::string because comparing two const char* would compare addresses, not
    // text.
    if (std::string(how) == "button")
      w().OTButtonClear_Action();
    else
      EXPECT_TRUE(w().EditResetValues());
    EXPECT_EQ(w().DetailField.ListCount(), 0) << how;
    EXPECT_EQ(w().DetailString.Text(), "Details") << how;
  }
}

// Starts in a premium calculation, where the payment in FieldInput(4) is the amount rescaled, and
// fills the pop-up with its rows before a test picks a frequency. No frequency is recorded yet at
// this point.
struct LifeAnnuityRescale : FocusReset {
  LifeAnnuityRescale() {
    w().values->Calculation = Calc::WholeLifeAnnuityPremium;
    w().PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
  }
  // The frequency chosen in the pop-up, as the user picks it.
  void Frequency(std::int32_t perYear) { w().PopupLifeAnnuityPPY.SetValue(perYear); }
};

// The new payment is the old one times the old frequency divided by the new one. 100 twelve times
// a year is 1,200 a year, hence 300.00 at 4, 100.00 at 12, 1,200.00 at 1 and 600.00 at 2.
TEST_F(LifeAnnuityRescale, TheYearlyAmountStaysWhenTheFrequencyChanges) {
  Frequency(12);
  Number(4, "100");
  EXPECT_EQ(w().FieldInput(4).Text(), "100");
  EXPECT_EQ(w().carried.LastLifeAnnuityPPY, 12) << "the first change records the frequency";
  Frequency(4);
  EXPECT_EQ(w().FieldInput(4).Text(), "300.00");
  EXPECT_EQ(w().FieldInput(4).SelStart(), w().FieldInput(4).Length()) << "caret at the end";
  Frequency(12);
  EXPECT_EQ(w().FieldInput(4).Text(), "100.00");
  Frequency(1);
  EXPECT_EQ(w().FieldInput(4).Text(), "1,200.00");
  Frequency(2);
  EXPECT_EQ(w().FieldInput(4).Text(), "600.00") << "\"1,200.00\" read with its grouping";
}

TEST_F(LifeAnnuityRescale, TheFirstChangeAfterStartOnlyRecords) {
  // Zero means no earlier frequency to scale from, so the text must stay "100", not even
  // reformatted to "100.00".
  ASSERT_EQ(w().carried.LastLifeAnnuityPPY, 0);
  Number(4, "100");
  Frequency(4);
  EXPECT_EQ(w().FieldInput(4).Text(), "100");
  EXPECT_EQ(w().carried.LastLifeAnnuityPPY, 4);
}

// An empty payment must not turn into "0.00", but the frequency still has to be recorded, or a
// payment typed later would be scaled from 12 instead of 4.
TEST_F(LifeAnnuityRescale, AnEmptyFieldStaysEmptyAndTheFrequencyIsRecorded) {
  Frequency(12);
  Frequency(4);
  EXPECT_EQ(w().FieldInput(4).Text(), "");
  EXPECT_EQ(w().carried.LastLifeAnnuityPPY, 4);
}

// 50 twice a year is 100 a year, so 25.00 four times a year. FieldInput(4) is another input in
// this calculation and keeps even its typed form, "7".
TEST_F(LifeAnnuityRescale, TheTemporaryAnnuityRescalesFieldThree) {
  w().values->Calculation = Calc::TemporaryLifeAnnuityPremium;
  Frequency(2);
  Number(3, "50");
  Number(4, "7");
  Frequency(4);
  EXPECT_EQ(w().FieldInput(3).Text(), "25.00");
  EXPECT_EQ(w().FieldInput(4).Text(), "7");
}

// The pop-up shows one frequency for every life calculation: a change made in another one is
// the frequency shown when the premium calculation rescales next.
TEST_F(LifeAnnuityRescale, ChangesInOtherCalculationsAreTheFrequencyShown) {
  Frequency(12);
  for (std::int32_t id : {Calc::WholeLifeAnnuityPayment, Calc::TemporaryLifeAnnuityPayment, Calc::Probability}) {
    w().values->Calculation = id;
    // The codes run 1, 2, 4 in loop order, each different from the one before, so every pass is a
    // real change. The last one leaves 4 recorded.
    const std::int32_t chosen = id == Calc::WholeLifeAnnuityPayment ? 1 : id == Calc::Probability ? 4 : 2;
    Frequency(chosen);
    EXPECT_EQ(w().carried.LastLifeAnnuityPPY, chosen) << id;
  }
  w().values->Calculation = Calc::WholeLifeAnnuityPremium;
  Number(4, "10");
  // 10 × 4 / 1 = 40.00. Had the record stayed at the 12 chosen in the premium calculation, the
  // result would be 120.00.
  Frequency(1);
  EXPECT_EQ(w().FieldInput(4).Text(), "40.00") << "from the quarterly frequency shown before";
}

TEST_F(LifeAnnuityRescale, TheDecimalsAreTheTypedOnesOrTheCurrencysWhicheverAreMore) {
  struct Case {
    const char* typed;
    std::int32_t from, to;
    const char* expected;
  };
  // Three typed decimals stay three (100.125 × 12 / 4 = 300.375), none or one become two (100.5 ×
  // 4 / 12 = 33.50), and four stay four (1,000.1234 / 2 = 500.0617).
  for (Case c : {Case{"100.125", 12, 4, "300.375"}, Case{"100", 12, 4, "300.00"}, Case{"100.5", 4, 12, "33.50"},
                 Case{"1,000.1234", 1, 2, "500.0617"}}) {
    // Chosen before typing: this change may rescale the text left by the previous case, which
    // Number then overwrites, so only the second change acts on the typed amount.
    Frequency(c.from);
    Number(4, c.typed);
    Frequency(c.to);
    EXPECT_EQ(w().FieldInput(4).Text(), c.expected) << c.typed << " from " << c.from << " to " << c.to;
  }
}
