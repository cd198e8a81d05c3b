// Writing the saved inputs back into the fields: the modes and preferences, the periods
// pop-ups, the groups and their order, and a round trip through the save over every
// calculation and option.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formatting/globalsandconstants.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/fields/fieldssteps.h"
#include "mainwindow/memory/savemap.h"
#include "mainwindow/savedinputslots.h"
#include "memorytestsupport.h"

namespace {

namespace G = MGlobalsAndConstants;

// Fills the saved slots, runs InputRestoreSaved for a calculation and checks the logged calls, the
// field texts and the periods pop-ups. The mode and the two preferences decide whether fields are
// written; the calculation and its option codes decide which slot goes to which field, and in what
// order. Most tests set the calculation by hand and read the call log, which they clear just
// before the restore. The last two bind the real field steps too, so that a switch or a save, an
// emptying and a restore run as a whole. The preferences belong to the application, so the fixture
// puts them back afterwards.
struct RestoreSaved : ::testing::Test, MemoryFixture {
  // Both preferences start on, so modes 1 and 2 restore unless a test says otherwise. Each slot
  // holds a value of its own, 10 plus its number: slot 12 holds 22.
  RestoreSaved() {
    application.prefs.saveValuesOnQuit = true;
    application.prefs.copyValuesOnSwitch = true;
    for (std::int32_t slot = 0; slot < Slot::Count; ++slot) Save(slot, 10 + slot, true, 2);
  }
  ~RestoreSaved() override {
    application.prefs.saveValuesOnQuit = savedOnQuit;
    application.prefs.copyValuesOnSwitch = copyOnSwitch;
  }
  // Sets the current and the last calculation together, without ChangeCalculation, so no switch is
  // pending and none of its saving or restoring takes part.
  void Showing(std::int32_t id) {
    w().values->Calculation = id;
    w().LastCalc = id;
  }
  // The calls of the restore's own steps, in order, without the rest of the log.
  std::vector<std::string> RestoreCalls() {
    std::vector<std::string> calls;
    for (const std::string& call : log.calls)
      if (call.starts_with("InputRestoreField") || call.starts_with("DateProperties")) calls.push_back(call);
    return calls;
  }
  // Both periods pop-ups remember their choice and stand on a row that is not their default.
  void PopupsRemembering() {
    // The rows must exist before a value can be chosen, so the setup comes first. DoingUpdate
    // keeps the change handlers out while code 4 is set, and the assertion makes sure that a later
    // move to the default row can be seen.
    for (int k = 0; k < 2; ++k) {
      PopupChoices& p = w().PopupPeriods(k);
      p.SetupPeriodsNormal();
      p.Restore = true;
      w().DoingUpdate = true;
      p.SetValue(4);
      w().DoingUpdate = false;
      ASSERT_NE(p.ListIndex(), p.DefaultIndex);
    }
  }
  // DefaultIndex is a row, while the record stores codes; Values translates one into the other.
  std::int32_t DefaultCode(int k) {
    const PopupChoices& p = w().PopupPeriods(k);
    return p.Values[static_cast<std::size_t>(p.DefaultIndex)];
  }

  // These initializers run before the constructor's body overwrites the preferences, so they hold
  // the values found at the start.
  bool savedOnQuit = application.prefs.saveValuesOnQuit;
  bool copyOnSwitch = application.prefs.copyValuesOnSwitch;
};

}  // namespace

// Mode 1 at start-up, mode 2 at a switch, any other mode: nothing but the default pop-up rows.
TEST_F(RestoreSaved, AModeWhosePreferenceIsOffWritesNoFieldAndPutsThePopupsOnTheirDefaults) {
  struct Case {
    std::int32_t mode;
    bool saveOnQuit, copyOnSwitch;
  };
  // The first two cases turn off only the preference of their own mode and leave the other on,
  // which shows that the other does not count. Modes 5 and -1 have both on and still restore
  // nothing.
  for (Case c : {Case{1, false, true}, Case{2, true, false}, Case{5, true, true}, Case{-1, true, true}}) {
    Showing(Calc::Amortization);
    application.prefs.saveValuesOnQuit = c.saveOnQuit;
    application.prefs.copyValuesOnSwitch = c.copyOnSwitch;
    // Needed in each pass, since the restore before it moved the pop-ups to their default rows.
    PopupsRemembering();
    // The stored codes equal the row now shown, so a restore that read them would leave the
    // pop-ups on 4 and fail the check.
    Save(Slot::CompoundingCode, 4, true, 0);
    Save(Slot::PaymentCode, 4, true, 0);
    log.Clear();
    w().InputRestoreSaved(c.mode);
    EXPECT_EQ(RestoreCalls(), std::vector<std::string>{}) << "mode " << c.mode;
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(w().PopupPeriods(k).ListIndex(), w().PopupPeriods(k).DefaultIndex)
          << "mode " << c.mode << " pop-up " << k;
      EXPECT_EQ(w().FieldInput(k).Text(), "") << "mode " << c.mode;
    }
    // The record follows the second pop-up, so it must take that pop-up's default code as well.
    EXPECT_EQ(w().cv->InputPaymentPeriods, DefaultCode(1)) << "mode " << c.mode;
  }
}

TEST_F(RestoreSaved, APreferenceThatIsOnRestoresItsMode) {
  for (std::int32_t mode : {0, 1, 2}) {
    Showing(Calc::Amortization);
    // At most one preference is on: mode 1 restores with only the quit preference, mode 2 with
    // only the switch preference, and mode 0 with both off.
    application.prefs.saveValuesOnQuit = mode == 1;
    application.prefs.copyValuesOnSwitch = mode == 2;
    log.Clear();
    w().InputRestoreSaved(mode);
    EXPECT_EQ(RestoreCalls(), (std::vector<std::string>{"InputRestoreField(0, 0)", "InputRestoreField(4, 12)",
                                                        "InputRestoreField(3, 9)"}))
        << "mode " << mode;
  }
}

TEST_F(RestoreSaved, ThePopupsTakeTheStoredCodeWhateverItsValidFlag) {
  Showing(Calc::Amortization);
  PopupsRemembering();
  // The codes differ from the 4 on show, and the valid flags are false, so only a restore that
  // ignores those flags gives 12 and 2.
  Save(Slot::CompoundingCode, 12, false, 0);
  Save(Slot::PaymentCode, 2, false, 0);
  w().InputRestoreSaved(0);
  EXPECT_EQ(w().PopupPeriods(0).ValueSet, 12);
  EXPECT_EQ(w().PopupPeriods(1).ValueSet, 2);
  EXPECT_EQ(w().cv->InputPaymentPeriods, 2);
}

TEST_F(RestoreSaved, AStoredCodeThePopupLacksShowsTheDefaultRowAndTheRecordKeepsTheCode) {
  Showing(Calc::Amortization);
  PopupsRemembering();
  Save(Slot::PaymentCode, 999, true, 0);
  w().InputRestoreSaved(0);
  EXPECT_EQ(w().PopupPeriods(1).ListIndex(), w().PopupPeriods(1).DefaultIndex);
  // The row and the record part here: the pop-up falls back to its default, but the stored 999 is
  // kept in InputPaymentPeriods.
  EXPECT_EQ(w().cv->InputPaymentPeriods, 999);
}

TEST_F(RestoreSaved, APopupThatDoesNotRememberItsChoiceIsLeftAlone) {
  Showing(Calc::Amortization);
  PopupsRemembering();
  w().PopupPeriods(1).Restore = false;
  // Three different codes show who wrote last: 4 is on the pop-up, 52 in the record and 12 in the
  // slot. Mode 0 would bring in 12 and mode 5 the default, yet neither may touch this pop-up or
  // its record.
  w().cv->InputPaymentPeriods = 52;
  Save(Slot::PaymentCode, 12, true, 0);
  for (std::int32_t mode : {0, 5}) {
    w().InputRestoreSaved(mode);
    EXPECT_EQ(w().PopupPeriods(1).ValueSet, 4) << "mode " << mode;
    EXPECT_EQ(w().cv->InputPaymentPeriods, 52) << "mode " << mode;
  }
}

TEST_F(RestoreSaved, TheRestoringFlagIsSetDuringTheCallAndClearedAfterItWhateverItWas) {
  Showing(Calc::Amortization);
  std::vector<bool> during;
  // The watch sees each call as it is logged, which is the one way to read the flag in the middle
  // of a restore.
  log.watch = [&during](WMain& win, const std::string& call) {
    if (call.starts_with("InputRestoreField")) during.push_back(win.IsRestoring);
  };
  for (bool before : {false, true}) {
    w().IsRestoring = before;
    w().InputRestoreSaved(0);
    EXPECT_FALSE(w().IsRestoring) << "set before: " << before;
  }
  // Three field writes for an amortization, in each of two restores.
  EXPECT_EQ(during, std::vector<bool>(6, true));
  w().IsRestoring = true;
  w().InputRestoreSaved(2);
  EXPECT_FALSE(w().IsRestoring) << "a restore that writes nothing clears it too";
}

// Within a calculation the groups run in order (rates, pop-ups, amounts, counts, second inputs,
// deferment, dates), each group's calls in the order the option codes pick them.
TEST_F(RestoreSaved, EachCalculationRestoresItsGroupsInOrder) {
  struct Case {
    std::int32_t id;
    // Null where the row depends on no option code.
    std::int32_t CXDocValues::*option;
    std::int32_t code;
    std::vector<std::string> calls;
  };
  using V = std::vector<std::string>;
  // The text must match the log's own format to the character, as the calls are compared as
  // strings.
  const auto N = [](int k, int slot) {
    return "InputRestoreField(" + std::to_string(k) + ", " + std::to_string(slot) + ")";
  };
  const auto DP = [](int k) { return "DateProperties(" + std::to_string(k) + ")"; };
  // The first number is a field, the second a slot. Slots 7 and 10 are the two dates, so N(0, 7)
  // writes FieldDate(0) while N(0, 0) writes FieldInput(0). An option can change the slot behind
  // one field: field 0 of a bond price takes slot 25 with quote code 1 and slot 0 with code 0.
  // DateProperties has no fixed place: the time calculation calls it after each date, the term
  // date before its first date.
  const std::vector<Case> cases = {
      {Calc::Perpetuity, &CXDocValues::GradientType, 2, V{N(0, 0), N(4, 3), N(5, 8), N(3, 6)}},
      {Calc::Annuity, &CXDocValues::AnnuityType, 1, V{N(0, 0), N(4, 11), N(3, 9), N(5, 6)}},
      {Calc::CreditCards, &CXDocValues::CreditCardPaymentType, 0, V{N(0, 0), N(5, 13), N(3, 12), N(4, 15)}},
      {Calc::CreditCards, &CXDocValues::CreditCardPaymentType, 1, V{N(0, 0), N(4, 3), N(3, 12)}},
      {Calc::FindRate, &CXDocValues::FindRatePaymentType, 0, V{N(0, 0), N(4, 12), N(5, 11), N(3, 9)}},
      {Calc::CompoundInterestDates, &CXDocValues::FixedVariableInterest, 1,
       V{N(0, 57), N(4, 12), N(0, 7), N(1, 10), DP(1)}},
      {Calc::BondPrice, &CXDocValues::BondYieldQuote, 1,
       V{N(0, 25), N(3, 20), N(4, 21), N(5, 22), N(0, 7), N(1, 10), DP(1)}},
      {Calc::BondPrice, &CXDocValues::BondYieldQuote, 0,
       V{N(0, 0), N(3, 20), N(4, 21), N(5, 22), N(0, 7), N(1, 10), DP(1)}},
      {Calc::EquipmentLease, nullptr, 0, V{N(0, 0), N(2, 27), N(1, 28), N(3, 14), N(4, 4), N(5, 23)}},
      {Calc::Time, nullptr, 0, V{N(0, 7), DP(0), N(1, 10), DP(1)}},
      {Calc::TermDate, nullptr, 0, V{N(0, 0), N(1, 24), DP(0), N(0, 7)}},
      {Calc::DateSeries, nullptr, 0, V{N(0, 0), N(1, 4), N(0, 7), DP(0)}},
      {Calc::YearFraction, &CXDocValues::DurationType, 1, V{N(0, 0), N(3, 4), N(0, 7), N(1, 10), DP(1)}},
      {Calc::PeriodsDays, &CXDocValues::DurationType, 2, V{N(0, 0), N(0, 7), N(1, 10), DP(1)}},
      {Calc::TemporaryLifeAnnuityPremium, nullptr, 0, V{N(4, 0), N(3, 43), N(1, 38), N(2, 39), N(5, 45)}},
      {Calc::BSOptionPricing, nullptr, 0, V{N(0, 0), N(3, 54), N(5, 49), N(2, 47), N(4, 48), N(1, 50)}},
      {Calc::BSImpliedVolatility, &CXDocValues::OptionCallPut, 1,
       V{N(0, 0), N(3, 54), N(2, 47), N(4, 48), N(5, 56), N(1, 50)}},
      {Calc::SinkingFundLoan, &CXDocValues::DurationType, 1, V{N(0, 0), N(1, 46), N(5, 12), N(3, 4)}},
      {Calc::BankHolidays, nullptr, 0, V{N(0, 0), N(1, 58), N(3, 9)}},
      {Calc::Probability, nullptr, 0, V{N(2, 38), N(3, 39), N(4, 40)}},
  };
  for (const Case& c : cases) {
    // Without this an option would leak into later rows: the duration type 1 of the year fraction
    // would still hold for rows that do not set it.
    ClearOptions();
    for (std::int32_t slot = 0; slot < Slot::Count; ++slot) Save(slot, 10 + slot, true, 2);
    if (c.option) (*w().values).*c.option = c.code;
    Showing(c.id);
    log.Clear();
    // As in a switch: the date fields' own handlers stay out of it.
    w().DoingUpdate = true;
    w().InputRestoreSaved(0);
    w().DoingUpdate = false;
    EXPECT_EQ(RestoreCalls(), c.calls) << "id " << c.id << " option code " << c.code;
  }
}

TEST_F(RestoreSaved, TheClassicDepreciationRestoresItsRateByMethod) {
  // Methods 0 and 2 restore no rate, and 4 and 5 share slot 36. Whatever the slot, the rate goes
  // to field 4.
  const std::map<std::int32_t, std::string> rate = {{0, ""},
                                                    {1, "InputRestoreField(4, 37)"},
                                                    {2, ""},
                                                    {3, "InputRestoreField(4, 0)"},
                                                    {4, "InputRestoreField(4, 36)"},
                                                    {5, "InputRestoreField(4, 36)"}};
  for (const auto& [method, call] : rate) {
    Showing(Calc::DepreciationClassic);
    w().values->DepreciationTypeClassic = method;
    log.Clear();
    w().InputRestoreSaved(0);
    std::vector<std::string> expected;
    if (!call.empty()) expected.push_back(call);
    // The three calls common to all methods follow the rate, so with method 0 they are the whole
    // list.
    expected.insert(expected.end(),
                    {"InputRestoreField(1, 28)", "InputRestoreField(3, 14)", "InputRestoreField(2, 29)"});
    EXPECT_EQ(RestoreCalls(), expected) << "method " << method;
  }
}

// The switch from an amortization to a sinking-fund loan with values copied on a switch.
TEST_F(RestoreSaved, SwitchingFromAmortizationToTheSinkingFundLoanCarriesRateLoanAndTerm) {
  // Opens the window again with the real field steps added, because ChangeCalculation has to set
  // up the fields of both calculations for the values to move between them.
  Open([](WMainSteps& s) {
    BindFieldsSteps(s);
    BindRulesSteps(s);
    BindMemorySteps(s);
  });
  application.prefs.copyValuesOnSwitch = true;
  for (std::int32_t durationType : {0, 1}) {
    w().values->DurationType = durationType;
    // An amortization has no field for this rate, so the slot keeps 4.5 through the switch and
    // supplies field 1 of the loan.
    Save(Slot::SinkingFundRate, 4.5, true, 1);
    w().ChangeCalculation(Calc::Amortization);
    w().cv->InputPaymentPeriods = 12;
    Number(0, "6", 0.01, 100, false, 0);
    // The same term in either unit: 30 years, or 30 * 12 = 360 monthly periods.
    Number(3, durationType == 0 ? "30" : "360", 1, 1000, true, 2);
    Number(4, "100,000");
    // This one call saves the amortization's fields and restores them for the new calculation. The
    // loan amount shows that values travel by slot and not by position: typed in field 4, it comes
    // back in field 5.
    w().ChangeCalculation(Calc::SinkingFundLoan);
    EXPECT_EQ(w().FieldInput(0).Text(), "6.00") << "duration type " << durationType;
    EXPECT_EQ(w().FieldInput(5).Text(), "100,000.00") << "duration type " << durationType;
    EXPECT_EQ(w().FieldInput(3).Text(), durationType == 0 ? "30" : "360") << "duration type " << durationType;
    EXPECT_EQ(w().FieldInput(1).Text(), "4.50") << "the rate last saved from the sinking-fund loan";
    EXPECT_FALSE(w().IsRestoring);
  }
}

// Every calculation and every option that changes the fields: each field the save map names
// gets a distinct value, the save stores them, the fields are emptied and the restore gives
// each its value back. The restore writes only one kind of field beyond those: a field that the
// calculation hides but whose slot the restore still names.
TEST_F(RestoreSaved, EverySavedFieldComesBackAndOnlyTheListedHiddenFieldsAreWrittenBeside) {
  // The real field steps are needed for ChangeFieldProperties to give each field its limits and
  // visibility, which both the typed values and the hidden-field check rely on.
  Open([](WMainSteps& s) {
    BindFieldsSteps(s);
    BindRulesSteps(s);
    BindMemorySteps(s);
  });
  using Input = memory::SavedPair::Input;
  // The hidden fields that the restore writes, as (input, index).
  const std::set<std::int32_t> hiddenRate = {Calc::FindRate,     Calc::TermDate,          Calc::DateSeries,
                                             Calc::YearFraction, Calc::DepreciationMACRS, Calc::PeriodsDays,
                                             Calc::BankHolidays};
  // These write field 3 only while the duration type is 0 or 1, which is tested again where the
  // expected set is built.
  const std::set<std::int32_t> hiddenTerm = {Calc::PeriodicToAnnualRates, Calc::YearFraction, Calc::DepreciationMACRS,
                                             Calc::PeriodsDays, Calc::BankHolidays};
  // Counts the values compared, so that an empty save map cannot let the test pass with nothing
  // checked.
  int checked = 0;
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (id == 54 || id == 55) continue;
    // There are 21 settings: none, 16 single codes and 4 find-rate pairs. With 55 calculations
    // that makes 1155 rounds.
    for (const OptionSetting& setting : OptionSettings()) {
      ClearOptions();
      std::string what = "id " + std::to_string(id) + " codes";
      for (const auto& [member, code] : setting) {
        (*w().values).*member = code;
        what += " " + std::to_string(code);
      }
      Showing(id);
      w().cv->InputPaymentPeriods = 12;
      // Comes after the calculation, the options and the payment periods are set, so that the
      // fields are set up for this round's state.
      w().ChangeFieldProperties();
      // No slot keeps a value from an earlier round, so one that the save misses cannot be filled
      // by chance.
      for (std::int32_t slot = 0; slot < Slot::Count; ++slot) Save(slot, 0, false, 0);

      // Distinct whole values within each field's limits, and distinct days.
      const std::vector<memory::SavedPair> pairs = memory::SavedPairs(*w().values, id);
      // Keyed by kind and index, because number field 0 and date field 0 are different inputs.
      std::map<std::pair<Input, std::int32_t>, double> typed;
      for (const memory::SavedPair& p : pairs) {
        if (p.input == Input::Popup) continue;
        if (p.input == Input::Date) {
          OTEditDateField& date = w().FieldDate(p.index);
          // The offset keeps the two dates apart: with no later minimum, date 0 gets January 4,
          // 2020 and date 1 gets February 13.
          const std::int32_t day = std::max(date.MinimumDay, Day(1, 1, 2020)) + 40 * p.index + 3;
          // Widens the limits but keeps the visibility, so the chosen day is accepted whatever
          // limits the calculation gave the field.
          date.PropertiesDaynumber(date.Visible(), 0, 3'000'000);
          Type(date, MDates::DaynumberToDateString(day));
          typed[{p.input, p.index}] = day;
          continue;
        }
        OTEditNumberField& field = w().FieldInput(p.index);
        // The age limits follow the life table, which is not read here.
        if (field.Maximum < field.Minimum) field.MinMax(0, 120);
        // Fields 0 to 5 start from 2 to 7. Outside the limits the value moves to the nearest whole
        // bound, shifted by the index to stay distinct: a minimum of 10.5 on field 3 turns 5 into
        // 11 + 3 = 14.
        double v = 2 + p.index;
        if (v < field.Minimum) v = std::ceil(field.Minimum) + p.index;
        if (v > field.Maximum) v = std::floor(field.Maximum) - p.index;
        // Whole numbers survive rounding to any number of decimals, so they can be compared
        // exactly after the restore.
        Type(field, MNumberFormatting::FormatDoubleWP(v, 0));
        ASSERT_TRUE(field.IsValid) << what << " field " << p.index << " value " << v << " limits " << field.Minimum
                                   << ".." << field.Maximum;
        typed[{p.input, p.index}] = v;
      }
      std::set<double> distinct;
      for (const auto& [input, v] : typed) distinct.insert(v);
      // If two inputs shared a value, a restore that swapped their slots would go unnoticed.
      ASSERT_EQ(distinct.size(), typed.size()) << what;

      w().InputSave();
      for (int k = 0; k < 6; ++k) Type(w().FieldInput(k), "");
      for (int k = 0; k < 2; ++k) Type(w().FieldDate(k), "");
      // Cleared after the save and the emptying, so that the log holds the restore's calls alone.
      log.Clear();
      w().InputRestoreSaved(0);

      std::set<std::pair<Input, std::int32_t>> written;
      for (const std::string& call : RestoreCalls()) {
        int k = 0, slot = 0;
        // DateProperties calls do not fit the pattern and are passed over, as they write no saved
        // value.
        if (std::sscanf(call.c_str(), "InputRestoreField(%d, %d)", &k, &slot) != 2) continue;
        // The log gives only an index, so the slot has to tell a date field from a number field.
        written.insert({slot == Slot::FirstDate || slot == Slot::SecondDate ? Input::Date : Input::Number, k});
      }
      for (const auto& [input, v] : typed) {
        const bool date = input.first == Input::Date;
        const std::string name = (date ? "FieldDate(" : "FieldInput(") + std::to_string(input.second) + ")";
        EXPECT_TRUE(written.count(input)) << what << ": " << name << " not restored";
        if (date) {
          EXPECT_EQ(w().FieldDate(input.second).Text(), MDates::DaynumberToDateString(static_cast<std::int32_t>(v)))
              << what << ": " << name;
        } else {
          const std::string& text = w().FieldInput(input.second).Text();
          // Compares the number read from the text, since the decimals differ by slot: "5.00" and
          // "5" both read as 5.
          EXPECT_EQ(OTEditNumberField::NumberOfText(text), v) << what << ": " << name << " reads \"" << text << "\"";
        }
        ++checked;
      }
      std::set<std::pair<Input, std::int32_t>> extra;
      for (const auto& input : written)
        if (!typed.count(input)) extra.insert(input);
      std::set<std::pair<Input, std::int32_t>> listed;
      if (hiddenRate.count(id)) listed.insert({Input::Number, 0});
      const std::int32_t duration = w().values->DurationType;
      if (hiddenTerm.count(id) && (duration == 0 || duration == 1)) listed.insert({Input::Number, 3});
      // The sets must be equal, so a listed hidden field that is no longer written fails just as a
      // new stray write does.
      EXPECT_EQ(extra, listed) << what;
      for (const auto& [input, index] : extra)
        EXPECT_FALSE(w().FieldInput(index).Visible()) << what << ": the extra field " << index << " is shown";
    }
  }
  EXPECT_GT(checked, 1000);
}
