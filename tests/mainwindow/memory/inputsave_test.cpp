// Saving a calculation's inputs into their quantity slots: the map under the option codes, the
// callers (switch, option pop-ups, closing), and the store across a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldssteps.h"
#include "mainwindow/memory/savemap.h"
#include "mainwindow/savedinputslots.h"
#include "memorytestsupport.h"

namespace {

namespace G = MGlobalsAndConstants;

// Types values into the fields, triggers a save directly or through a switch, a pop-up or closing,
// and reads the slots afterwards. Which slot a field goes to depends on the calculation shown and
// on its option codes, so a test sets these first and the fields before the save. All slots start
// at -1 and invalid, which makes any write visible. The last test sets the fields the layout shows
// against the save map itself, without typing anything.
struct InputSave : ::testing::Test, MemoryFixture {
  InputSave() {
    // -1 marks a slot as untouched. The validity flag alone would not do, because the two pop-up
    // code slots receive a value without being marked valid.
    for (std::int32_t slot = 0; slot < Slot::Count; ++slot) Save(slot, -1, false, 0);
  }
  // Reads the number whether or not the slot is valid, which the code slots need.
  double Value(std::int32_t slot) { return w().values->SavedInput[static_cast<std::size_t>(slot)]; }
  bool Valid(std::int32_t slot) { return w().values->SavedInputValid[static_cast<std::size_t>(slot)]; }
  // The window showing calculation `id`, as after a switch to it.
  void Showing(std::int32_t id) {
    // Both ids are set, as a finished switch leaves them, but no switch runs: nothing is saved,
    // cleared or laid out here.
    w().values->Calculation = id;
    w().LastCalc = id;
  }
  // Every slot that holds a value, as "slot=value" in slot order.
  std::string Filled() {
    // std::to_string prints a double with six decimals, hence "0=1.000000 " in the expected texts.
    // Listing every valid slot also catches a value that landed in a slot it should not reach.
    std::string all;
    for (std::int32_t slot = 0; slot < Slot::Count; ++slot)
      if (Valid(slot)) all += std::to_string(slot) + "=" + std::to_string(Value(slot)) + " ";
    return all;
  }
};

}  // namespace

TEST_F(InputSave, SwitchingFromAmortizationLeavesEveryInputForTheInterestOnlyLoan) {
  Showing(Calc::Amortization);
  w().values->DurationType = 0;
  w().cv->InputPaymentPeriods = 12;
  Number(0, "6", 0.01, 100, false, 0);
  Number(3, "10", 1, 100, false, 2);
  Number(4, "100,000");
  w().PopupPeriods(0).ValueSet = 4;
  w().PopupPeriods(1).ValueSet = 12;
  // The save happens inside the switch and has to come before the fields are cleared and laid out
  // for the new calculation, while the old one's map still applies.
  w().ChangeCalculation(Calc::InterestOnlyLoan);
  EXPECT_EQ(w().LastCalc, Calc::InterestOnlyLoan);
  EXPECT_TRUE(Valid(Slot::Rate));
  EXPECT_EQ(Value(Slot::Rate), 6);
  EXPECT_EQ(Value(Slot::Years), 10);
  // One field fills two slots: the typed 10 goes to the years and 10 × 12 = 120 to the periods, so
  // a calculation that asks for either finds its input.
  EXPECT_EQ(Value(Slot::Periods), 120) << "10 years of 12 payments";
  EXPECT_EQ(Value(Slot::PresentValue), 100000);
  EXPECT_EQ(Value(Slot::CompoundingCode), 4);
  EXPECT_EQ(Value(Slot::PaymentCode), 12);
  EXPECT_FALSE(Valid(Slot::CompoundingCode)) << "the codes are written as values only";
  EXPECT_FALSE(Valid(Slot::PaymentCode));
}

// One calculation, its option codes and typed fields, and the slots that must end up filled
// (every other slot stays without a value).
TEST_F(InputSave, EachOptionSendsItsFieldsToTheirSlots) {
  // The option is a pointer to a member of CXDocValues, so one loop can set a different option for
  // each case.
  struct Case {
    const char* what;
    std::int32_t id;
    std::int32_t CXDocValues::*option;
    std::int32_t code;
    std::string filled;
  };
  // Fields 0 to 5 hold 1 to 6 (all valid); the pop-up codes are 0 by default.
  const Case cases[] = {
      {"annuity, years", Calc::Annuity, &CXDocValues::DurationType, 0,
       "0=1.000000 1=0.000000 2=0.000000 3=5.000000 4=48.000000 6=6.000000 9=4.000000 "},
      {"annuity, payments", Calc::Annuity, &CXDocValues::DurationType, 1,
       "0=1.000000 1=0.000000 2=0.000000 3=5.000000 4=4.000000 6=6.000000 9=1.000000 "},
      {"annuity, future value", Calc::Annuity, &CXDocValues::AnnuityType, 1,
       "0=1.000000 1=0.000000 2=0.000000 4=48.000000 6=6.000000 9=4.000000 11=5.000000 "},
      {"find rate, periodic, future value", Calc::FindRate, &CXDocValues::FindRatePaymentType, 1,
       "1=0.000000 2=0.000000 3=6.000000 4=48.000000 9=4.000000 11=5.000000 "},
      {"straight line", Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 0,
       "14=4.000000 28=2.000000 29=3.000000 "},
      {"sinking fund depreciation", Calc::DepreciationClassic, &CXDocValues::DepreciationTypeClassic, 3,
       "0=5.000000 14=4.000000 28=2.000000 29=3.000000 "},
      {"variable rate", Calc::CompoundInterestDates, &CXDocValues::FixedVariableInterest, 1,
       "1=0.000000 12=5.000000 57=1.000000 "},
      {"credit card by percentage", Calc::CreditCards, &CXDocValues::CreditCardPaymentType, 0,
       "0=1.000000 1=0.000000 2=0.000000 12=4.000000 13=6.000000 15=5.000000 "},
      {"put price", Calc::BSImpliedVolatility, &CXDocValues::OptionCallPut, 1,
       "0=1.000000 47=3.000000 48=5.000000 50=2.000000 54=4.000000 56=6.000000 "},
      {"no gradient", Calc::PeriodicWithdrawals, &CXDocValues::GradientType, 0,
       "0=1.000000 1=0.000000 2=0.000000 3=5.000000 19=4.000000 "},
      {"gradient code outside the list", Calc::PeriodicWithdrawals, &CXDocValues::GradientType, 7,
       "0=1.000000 1=0.000000 2=0.000000 3=5.000000 19=4.000000 "},
  };
  // With 12 periods a year, the 4 in FieldInput(3) gives 48 periods when it counts years. When it
  // counts payments it stays 4, and the years slot is expected to hold 1.
  w().cv->InputPaymentPeriods = 12;
  // Field k holds k + 1, so a slot's value names the field it came from: "11=5.000000" means that
  // FieldInput(4) was saved into slot 11.
  for (int k = 0; k < 6; ++k) Number(k, std::to_string(k + 1), 0, 1e9, false, 1);
  for (const Case& c : cases) {
    // Back to untouched before each case, or slots filled by the case before would show up in this
    // one's list.
    for (std::int32_t slot = 0; slot < Slot::Count; ++slot) Save(slot, -1, false, 0);
    // Resets the options before the case's own code is set, so only that one option differs from
    // the defaults.
    ClearOptions();
    (*w().values).*c.option = c.code;
    Showing(c.id);
    w().InputSave();
    // The codes are values only: count them as filled when they changed.
    for (std::int32_t slot : {Slot::CompoundingCode, Slot::PaymentCode})
      if (Value(slot) != -1) w().values->SavedInputValid[static_cast<std::size_t>(slot)] = true;
    // Compares the full list, so a missing slot and an extra one both fail. With gradient code 7,
    // for instance, the 6 in FieldInput(5) must appear nowhere, just as with code 0.
    EXPECT_EQ(Filled(), c.filled) << c.what << " (id " << c.id << ", code " << c.code << ")";
  }
}

TEST_F(InputSave, NothingIsSavedWhileRestoringOrBeforeTheFirstSwitch) {
  // The field keeps its valid 6 through all three parts, so an empty store can only come from the
  // state set before each save.
  Number(0, "6", 0.01, 100, false, 0);
  Showing(Calc::Amortization);
  w().IsRestoring = true;
  w().InputSave();
  w().IsRestoring = false;
  EXPECT_EQ(Filled(), "");
  // Id 0 is the state before any calculation was shown; there is no map to save under.
  Showing(0);
  w().InputSave();
  EXPECT_EQ(Filled(), "") << "no calculation shown yet";
  Showing(54);
  w().InputSave();
  EXPECT_EQ(Filled(), "") << "an id without a row";
}

TEST_F(InputSave, TheGradientPopupSavesUnderTheOldChoiceBeforeStoringTheNew) {
  Showing(Calc::PeriodicPayments);
  w().values->GradientType = 1;
  w().PopupGradient.SetupPeriodsGradientType();
  // DoingUpdate is raised so that bringing the pop-up in line with the stored percentage choice
  // does not count as a choice by the user.
  w().DoingUpdate = true;
  w().PopupGradient.SetValue(1);
  w().DoingUpdate = false;
  Number(5, "3", -25, 25, false, 0);
  // The user's change has to save first: the 3 on screen is a percentage only while GradientType
  // is still 1. Storing 2 beforehand would send it to the slot for amounts.
  w().PopupGradient.SetValue(2);
  EXPECT_EQ(w().values->GradientType, 2);
  EXPECT_TRUE(Valid(Slot::ChangePercent));
  EXPECT_EQ(Value(Slot::ChangePercent), 3);
  EXPECT_FALSE(Valid(Slot::ChangeAmount)) << "the percentage never reaches the amount's slot";
  // Under the new choice the same field goes to the other slot, and the percentage saved earlier
  // stays beside it.
  Number(5, "40");
  w().InputSave();
  EXPECT_EQ(Value(Slot::ChangeAmount), 40);
  EXPECT_EQ(Value(Slot::ChangePercent), 3);
}

TEST_F(InputSave, TheVariableRateKeepsTheFixedRateTypedEarlier) {
  Showing(Calc::CompoundInterestDates);
  Number(0, "5", 0.01, 100, false, 0);
  w().InputSave();
  // The same FieldInput(0) now holds an addition to a variable rate and has a slot of its own, so
  // the 5 saved before is not overwritten by 1.5.
  w().values->FixedVariableInterest = 1;
  Number(0, "1.5", 0, 10, false, 0);
  w().InputSave();
  EXPECT_EQ(Value(Slot::Rate), 5);
  EXPECT_EQ(Value(Slot::VariableAddRate), 1.5);
}

TEST_F(InputSave, ClosingTheWindowSavesTheInputsOnScreenAndTheyOutliveARestart) {
  Showing(Calc::Amortization);
  w().cv->InputPaymentPeriods = 12;
  Number(0, "6.125", 0.01, 100, false, 0);
  // An empty field must be stored as no value rather than as zero, and must still be so after the
  // restart.
  Number(3, "", 1, 100, false, 2);
  Number(4, "250,000.5");
  w().PopupPeriods(0).ValueSet = 365;
  w().Event_Close();
  EXPECT_EQ(Value(Slot::Rate), 6.125);
  EXPECT_FALSE(Valid(Slot::Years)) << "an empty term is stored as no value";

  // A second value object reading the same preferences plays the next start: what it holds can
  // only have come through what closing wrote.
  CXDocValues again(&w(), w().Prefs().documentDefaults);
  again.SavePlistToValues(application.currencies);
  for (std::int32_t slot = 0; slot < Slot::Count; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    EXPECT_EQ(again.SavedInputValid[at], Valid(slot)) << "slot " << slot;
    // For a slot without a value only the flag has to survive, so its number and precision are not
    // compared. The two code slots are the exception: their numbers count although they are never
    // marked valid.
    if (!Valid(slot) && slot != Slot::CompoundingCode && slot != Slot::PaymentCode) continue;
    EXPECT_EQ(again.SavedInput[at], Value(slot)) << "slot " << slot;
    EXPECT_EQ(again.SavedInputPrecision[at], w().values->SavedInputPrecision[at]) << "slot " << slot;
  }
  EXPECT_EQ(again.SavedInput[Slot::PresentValue], 250000.5);
  // "250,000.5" was typed with one decimal, and that count is stored with the number.
  EXPECT_EQ(again.SavedInputPrecision[Slot::PresentValue], 1);
  EXPECT_EQ(again.SavedInput[Slot::CompoundingCode], 365);
}

// The field-property step and the save map over every calculation and every option code the
// step or the map reads: each number field shown is saved into some slot.
TEST_F(InputSave, EveryNumberFieldShownIsSaved) {
  Open([](WMainSteps& s) {
    BindFieldsSteps(s);
    BindRulesSteps(s);
    BindMemorySteps(s);
  });
  int checked = 0;
  for (std::int32_t id = 1; id <= 57; ++id) {
    // Passes over two ids; 54 is the one used above as an id without a row in the map.
    if (id == 54 || id == 55) continue;
    for (const OptionSetting& setting : OptionSettings()) {
      // Each setting starts from cleared options, so codes from the setting before cannot change
      // the layout or the map.
      ClearOptions();
      std::string codes;
      for (const auto& [member, code] : setting) {
        (*w().values).*member = code;
        codes += " " + std::to_string(code);
      }
      Showing(id);
      w().ChangeFieldProperties();
      // Read after the layout step and from the same option codes, so the fields shown and the map
      // describe the same state.
      const std::vector<memory::SavedPair> pairs = memory::SavedPairs(*w().values, id);
      for (int k = 0; k < 6; ++k) {
        // The check runs one way: a shown field must be in the map, while a hidden field that the
        // map lists is no failure.
        if (!w().FieldInput(k).Visible()) continue;
        bool saved = false;
        for (const memory::SavedPair& p : pairs)
          saved = saved || (p.input == memory::SavedPair::Input::Number && p.index == k);
        EXPECT_TRUE(saved) << "id " << id << " codes" << codes << ": FieldInput(" << k << ") is shown but not saved";
        ++checked;
      }
      for (int k = 0; k < 2; ++k) {
        if (!w().FieldDate(k).Visible()) continue;
        bool saved = false;
        for (const memory::SavedPair& p : pairs)
          saved = saved || (p.input == memory::SavedPair::Input::Date && p.index == k);
        EXPECT_TRUE(saved) << "id " << id << " codes" << codes << ": FieldDate(" << k << ") is shown but not saved";
      }
    }
  }
  // Keeps the loops from passing on nothing: if the layout step showed no fields, no expectation
  // above would run. Only number fields are counted.
  EXPECT_GT(checked, 1000);
}
