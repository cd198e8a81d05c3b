// The handlers of the general option pop-ups, the periods pop-ups, the rate-table pop-up and the
// details triangle: which branch runs under which flag, what is stored, the order of the other
// folders' steps (the recording table's) and the nested runs of program selections. Last, the
// option switches in the whole window: what the user typed is still there after a switch there
// and back.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/wholewindow.h"
#include "tables/maintable.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"

namespace {

namespace G = MGlobalsAndConstants;

// Most tests here use windows whose outside steps are recorded in the log, so a test sees which
// steps a handler asks for, and in what order, without their real effects. A step that must give
// an answer gets it through Steps().
struct OptionPopups : ::testing::Test, MainWindowFixture {
  // A window on calculation id, its periods pop-ups filled as most calculations fill them.
  WMain& OpenOn(std::int32_t id, const WMain::Binder& bind = {}) {
    WMain& w = Open(bind);
    // Calculation and LastCalc are set together and directly, so the window counts as already
    // being on this calculation and no switch runs.
    w.values->Calculation = id;
    w.LastCalc = id;
    for (PopupChoices& p : w.PopupPeriods) p.SetupPeriodsNoneNormalContinuous();
    // Cleared last, so the log a test reads holds only the calls its own choice causes, not those
    // of opening and filling.
    log.Clear();
    return w;
  }
  // The codes of a pop-up's rows.
  static std::vector<std::int32_t> Codes(const PopupChoices& p) {
    std::vector<std::int32_t> codes;
    // Separators are rows too and appear in the result with whatever their slot holds, so sizes
    // compared with this list include them.
    for (int row = 0; row < p.ListCount(); ++row) codes.push_back(p.Values[static_cast<size_t>(row)]);
    return codes;
  }
  // Selects a code as the user does, with the flags of the user branch.
  static void Choose(PopupChoices& p, std::int32_t code) { p.SetValue(code); }
  // Selects a code as a restore does.
  static void Restore(WMain& w, PopupChoices& p, std::int32_t code) {
    // The flag is up only during the selection, since the handler runs within SetValue and reads
    // it there.
    w.IsRestoring = true;
    p.SetValue(code);
    w.IsRestoring = false;
  }
};

}  // namespace

TEST_F(OptionPopups, CompoundingSetsTheTypeAndTheNotationFollows) {
  struct Case {
    std::int32_t code, type;
  };
  for (bool restoring : {false, true}) {
    WMain& w = OpenOn(Calc::SinglePayment);
    // Code 0 gives type 1 and code 999 gives type 3; every other code tried, from 1 to 365, gives
    // type 2.
    for (Case c : {Case{0, 1}, Case{999, 3}, Case{12, 2}, Case{1, 2}, Case{365, 2}}) {
      // Removing the selection first makes each choice a real change of row. The log is cleared
      // after it, so calls caused by the removal are not counted.
      w.PopupPeriods(0).SetListIndex(-1);
      log.Clear();
      if (restoring)
        Restore(w, w.PopupPeriods(0), c.code);
      else
        Choose(w.PopupPeriods(0), c.code);
      EXPECT_EQ(w.carried.CompoundingType, c.type) << "code " << c.code << (restoring ? " restoring" : "");
      EXPECT_EQ(log.Count("UpdateNotation"), 1) << c.code;
      EXPECT_EQ(log.Count("InputFilled"), restoring ? 0 : 1) << "only the user's change may calculate";
    }
    // A restore marks the pop-up's value as valid and a user's choice does not. Periods pop-up 0
    // uses slot 1 and pop-up 1 uses slot 2, as the tests below show.
    EXPECT_EQ(w.values->SavedInputValid[1], restoring);
  }
}

TEST_F(OptionPopups, PeriodsDoNothingWhileTheWindowUpdatesItsFields) {
  WMain& w = OpenOn(Calc::SinglePayment);
  w.DoingUpdate = true;
  Choose(w.PopupPeriods(1), 12);
  Choose(w.PopupPeriods(0), 4);
  // The message is evaluated only when the check fails, that is when the log has an entry, so
  // front() is never called on an empty list.
  EXPECT_TRUE(log.calls.empty()) << log.calls.front();
  EXPECT_EQ(w.cv->InputPaymentPeriods, 0);
}

TEST_F(OptionPopups, EquivalentRatesShowThePaymentFrequencyWhileRestoring) {
  WMain& w = OpenOn(Calc::EquivalentRates);
  Restore(w, w.PopupPeriods(1), 12);
  EXPECT_EQ(w.BevelButtonResult(0).Notation(), "12");
  EXPECT_EQ(w.cv->InputPaymentPeriods, 12);
  EXPECT_TRUE(w.values->SavedInputValid[2]);
  w.ChangeCalculation(Calc::EffectiveRates);
  // The same kind of restore with 4 leaves the notation at "1" here, so the frequency is shown on
  // the result only for equivalent rates.
  Restore(w, w.PopupPeriods(1), 4);
  EXPECT_EQ(w.BevelButtonResult(0).Notation(), "1");
}

// Which calculations keep their years and periods in step with the payment frequency.
TEST_F(OptionPopups, PaymentFrequencyRunsTheYearsPeriodsStepByCalculation) {
  // `stepped` says whether the years and periods step must run; `restoring` picks the branch that
  // is taken.
  struct Case {
    std::int32_t id;
    bool restoring, stepped;
  };
  const Case cases[] = {
      {Calc::PeriodsDays, false, false},    {Calc::PeriodsDays, true, true},
      {Calc::Amortization, false, true},    {Calc::Amortization, true, true},
      {Calc::CreditCards, false, false},    {Calc::CreditCards, true, false},
      {Calc::BondYield, true, false},       {Calc::EffectiveRates, false, false},
      {Calc::EquivalentRates, true, false}, {Calc::WholeLifeAnnuityPayment, false, false},
  };
  for (const Case& c : cases) {
    WMain& w = OpenOn(c.id);
    // The positive answer lets a user's choice go through to Calculate, so the zero expected for a
    // restore comes from the restore itself and not from incomplete inputs.
    w.Steps().InputFilled.Answer(true);
    if (c.restoring)
      Restore(w, w.PopupPeriods(1), 12);
    else
      Choose(w.PopupPeriods(1), 12);
    EXPECT_EQ(log.Count("YearsPeriodsChangeFromPaymentPeriods"), c.stepped ? 1 : 0)
        << "id " << c.id << (c.restoring ? " restoring" : " user");
    // The calculation does not depend on the step above it: credit cards never step, yet a user's
    // choice there still calculates once.
    EXPECT_EQ(log.Count("Calculate"), c.restoring ? 0 : 1) << "id " << c.id;
  }
}

TEST_F(OptionPopups, DateSeriesOffersTheAdjustmentsThePaymentFrequencyAllows) {
  WMain& w = OpenOn(Calc::DateSeries);
  PopupChoices& adjust = w.PopupDateAdjustmentDateSeries;
  Choose(w.PopupPeriods(1), 12);
  EXPECT_EQ(Codes(adjust).size(), 6u + 1u) << "six rules and a separator";
  Choose(adjust, 4);  // preceding modified
  EXPECT_EQ(w.values->DateAdjustmentDateSeries, 4);

  // At 24 payments a year only rules 0 and 1 are offered. Rule 4, chosen above, has no row any
  // more, so the pop-up falls back to its default row.
  Choose(w.PopupPeriods(1), 24);
  EXPECT_EQ(Codes(adjust), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(adjust.ListIndex(), adjust.DefaultIndex) << "the preceding rule is not offered twice a month";
  // The stored rule must move with the fallback. Otherwise the calculation would go on using rule
  // 4 while the pop-up shows another one.
  EXPECT_EQ(w.values->DateAdjustmentDateSeries, adjust.Values[static_cast<size_t>(adjust.DefaultIndex)]);
  EXPECT_TRUE(adjust.Visible());
  EXPECT_TRUE(w.LabelInput(3).Visible());

  // At 26 payments a year no rule applies, so the pop-up and its label disappear together; both
  // come back with the next frequency that allows rules.
  Choose(w.PopupPeriods(1), 26);
  EXPECT_FALSE(adjust.Visible());
  EXPECT_FALSE(w.LabelInput(3).Visible());

  Choose(w.PopupPeriods(1), 12);
  Choose(adjust, 3);  // following weekday
  Choose(w.PopupPeriods(1), 6);
  // Seven rows again, as for 12. Because rule 3 is still among them it is kept, where rule 4 had
  // to give way at 24.
  EXPECT_EQ(Codes(adjust).size(), 7u);
  EXPECT_EQ(adjust.ValueSet, 3) << "the rule in use stays";
  EXPECT_TRUE(adjust.Visible());
  EXPECT_TRUE(w.LabelInput(3).Visible());
  // The log was not cleared during this test: the five payment frequencies chosen (12, 24, 26, 12,
  // 6) count, and the two choices of a rule add nothing.
  EXPECT_EQ(log.Count("YearsPeriodsChangeFromPaymentPeriods"), 5);
}

TEST_F(OptionPopups, DateSeriesRestoresTheStoredRule) {
  WMain& w = OpenOn(Calc::DateSeries);
  // The rule is stored before the frequency is restored, because that restore refills the
  // adjustment pop-up and has to select the stored rule instead of its default.
  w.values->DateAdjustmentDateSeries = 5;
  Restore(w, w.PopupPeriods(1), 12);
  EXPECT_EQ(w.PopupDateAdjustmentDateSeries.ValueSet, 5);
  EXPECT_EQ(w.values->DateAdjustmentDateSeries, 5);
}

TEST_F(OptionPopups, ExtraPaymentsRaiseThePaymentFrequencyWithoutCalculatingInBetween) {
  WMain& w = OpenOn(Calc::ExtraPrincipalPaymentsLoan);
  w.PopupPeriods(1).SetupPeriodsLoanExtraPmtPPYPayments();
  w.Steps().InputFilled.Answer(true);
  // The starting point is 4 payments a year, below the 12 extra payments chosen next. The ASSERT
  // that follows ends the test if this did not take hold, as nothing later would make sense.
  Choose(w.PopupPeriods(1), 4);
  ASSERT_EQ(w.cv->InputPaymentPeriods, 4);
  log.Clear();
  std::vector<std::string> flagged;
  // The suffix " R" records whether the window was restoring at the moment of each call.
  log.watch = [&](WMain& window, const std::string& call) {
    flagged.push_back(call + (window.IsRestoring ? " R" : ""));
  };
  Choose(w.PopupLoanExtraPmtPPY, 12);
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(w.values->LoanExtraPmtPPY, 12);
  EXPECT_EQ(w.PopupPeriods(1).ValueSet, 12);
  EXPECT_EQ(w.cv->InputPaymentPeriods, 12);
  EXPECT_TRUE(w.values->SavedInputValid[2]) << "the payment pop-up took its restoring branch";
  EXPECT_FALSE(w.IsRestoring);
  // Raising the payments from 4 to 12 happens under the restoring flag, which keeps that pop-up
  // from calculating. The flag is down again before the inputs are tested, so the two changes lead
  // to one calculation and not two.
  EXPECT_EQ(flagged,
            (std::vector<std::string>{"YearsPeriodsChangeFromPaymentPeriods() R", "InputFilled()", "Calculate()"}));

  // The check the other way is the pop-up step's; the user's payment change runs it.
  log.Clear();
  log.watch = nullptr;
  // Now 4 payments face 12 extra payments. The check has to come before Calculate, or the result
  // would rest on a pair of frequencies that do not fit.
  Choose(w.PopupPeriods(1), 4);
  EXPECT_EQ(log.Count("CheckLoanExtraPmtsPopup"), 1);
  EXPECT_LT(log.Position("CheckLoanExtraPmtsPopup"), log.Position("Calculate"));
  // An extra frequency the payments allow changes nothing else.
  fakes.sound.beeps = 0;
  // 2 extra payments fit into 4 regular ones, so there is no beep and the payment frequency stays.
  Choose(w.PopupLoanExtraPmtPPY, 2);
  EXPECT_EQ(fakes.sound.beeps, 0);
  EXPECT_EQ(w.cv->InputPaymentPeriods, 4);
}

TEST_F(OptionPopups, ExtraPaymentsCalculateNothingWhileTheWindowUpdates) {
  WMain& w = OpenOn(Calc::ExtraPrincipalPaymentsLoan);
  w.Steps().InputFilled.Answer(true);
  // 12 payments leave room for the 4 extra ones chosen below, so raising the frequency plays no
  // part in this test.
  w.cv->InputPaymentPeriods = 12;
  w.DoingUpdate = true;
  Choose(w.PopupLoanExtraPmtPPY, 4);
  // The choice is stored even though the window is updating; only the calculation is held back.
  EXPECT_EQ(w.values->LoanExtraPmtPPY, 4);
  EXPECT_EQ(log.Count("Calculate"), 0);
  // No row selected: nothing stored.
  w.DoingUpdate = false;
  w.PopupLoanExtraPmtPPY.SetListIndex(-1);
  EXPECT_EQ(w.values->LoanExtraPmtPPY, 4);
  EXPECT_EQ(log.Count("Calculate"), 0);
}

TEST_F(OptionPopups, VariableInterestShowsTheTablePopupAndKeepsTheInputs) {
  WMain& w = OpenOn(Calc::CompoundInterestDates);
  PopupChoices& kind = w.PopupFixedVariableInterest;
  kind.SetupPeriodsFixedVariableInterest();
  Choose(kind, 1);
  EXPECT_EQ(w.values->FixedVariableInterest, 1);
  EXPECT_TRUE(w.PopupMainTable.Visible());
  // The variable rate takes 0 to 10 in field 0 and the fixed rate 0.01 to 100. Since the limits
  // change with the choice, text typed for one kind may not be allowed for the other.
  EXPECT_DOUBLE_EQ(w.FieldInput(0).Minimum, 0);
  EXPECT_DOUBLE_EQ(w.FieldInput(0).Maximum, 10);
  EXPECT_EQ(w.FieldInput(0).Type, 0);
  EXPECT_TRUE(w.FieldInput(0).Visible());
  // The inputs are saved before they are cleared and written back only after the limits, codes and
  // notations are those of the new choice. Saving after clearing would lose them, and restoring
  // earlier would test them against the old limits. Both directions follow the same order.
  const std::vector<std::string> expected = {
      "InputSave()",      "InputClear()",         "PopupMainTableSetup()",    "DateProperties(0)", "ChangeISOCodes()",
      "ChangeNotation()", "InputRestoreSaved(0)", "InputRestoreFocusField()", "InputFilled()",
  };
  EXPECT_EQ(log.calls, expected);
  EXPECT_FALSE(w.DoingUpdate);

  log.Clear();
  Choose(kind, 0);
  EXPECT_FALSE(w.PopupMainTable.Visible());
  EXPECT_DOUBLE_EQ(w.FieldInput(0).Minimum, 0.01);
  EXPECT_DOUBLE_EQ(w.FieldInput(0).Maximum, 100);
  EXPECT_EQ(log.calls, expected);

  // A restore lays the window out from the stored choice and stores nothing.
  log.Clear();
  // The stored choice is set first, as a restore finds it. The expected calls then lack the
  // saving, clearing and writing back, because a restore brings its own inputs.
  w.values->FixedVariableInterest = 1;
  Restore(w, kind, 1);
  EXPECT_TRUE(w.PopupMainTable.Visible());
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DateProperties(0)", "ChangeISOCodes()", "ChangeNotation()"}));
}

TEST_F(OptionPopups, ChoosingATableReadsItAndPutsTheDatesBackWithoutCalculating) {
  WMain& w = OpenOn(Calc::CompoundInterestDates);
  w.Steps().InputFilled.Answer(true);
  // The folder has to exist before the tables folder inside it can be made and checked.
  std::filesystem::create_directories(fakes.folders.Documents());
  MTables::SetTablesFolderLocationCode(rateTables, 0);
  rateTables.CheckTablesFolder();
  rateTables.CheckTablesFolder();
  ASSERT_EQ(rateTables.mainTables.size(), 2u) << "the default table";
  w.mainTableRows.Fill(w.PopupMainTable, {"Default Table"});
  // The starting value of -1 makes the check below fail if the date limits are never set at all.
  std::int32_t spanAtLimits = -1;
  // The span is taken at the very moment the date limits are set. After the whole choice it would
  // be positive in either order and prove nothing.
  log.watch = [&](WMain&, const std::string& call) {
    if (call == "DateProperties(0)") spanAtLimits = w.mainTable.maximumDay - w.mainTable.minimumDay;
  };
  w.PopupMainTable.SetListIndex(0);
  EXPECT_EQ(w.values->MainWindowInterestTablename, "Default Table");
  // The dates are put aside, the limits of the new table are set, and the dates return.
  // InputFilled is missing from the list although it would answer yes, so no calculation can
  // follow.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputSaveDates(false)", "DateProperties(0)", "InputRestoreDates()"}));
  EXPECT_GT(spanAtLimits, 0) << "the table was read before the date limits";
  EXPECT_TRUE(fakes.alerts.shown.empty());

  // A restore before any table was chosen reads nothing and reports nothing.
  log.Clear();
  w.values->MainWindowInterestTablename.clear();
  w.mainTableRows.Fill(w.PopupMainTable, {"Default Table", "Other"});
  // The flag is raised by hand here because Restore selects by code, whereas this pop-up is chosen
  // by row.
  w.IsRestoring = true;
  w.PopupMainTable.SetListIndex(1);
  w.IsRestoring = false;
  // The dates are still put aside and the limits still set, but the dates are not written back.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputSaveDates(false)", "DateProperties(0)"}));
  EXPECT_TRUE(fakes.alerts.shown.empty());

  // The fixed/variable switch refills the pop-up with the inputs cleared and set aside: the
  // table is read and the limits follow, the dates are left to the switch.
  log.Clear();
  w.DoingUpdate = true;
  w.PopupMainTable.SetListIndex(0);
  w.DoingUpdate = false;
  EXPECT_EQ(w.values->MainWindowInterestTablename, "Default Table");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DateProperties(0)"}));

  // No row: nothing happens.
  log.Clear();
  w.PopupMainTable.SetListIndex(-1);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(OptionPopups, CreditCardPaymentKindChecksTheTypedPaymentAgain) {
  WMain& w = OpenOn(Calc::CreditCards);
  w.PopupCreditCardPayment.SetupPeriodsCreditCardPayment();
  OTEditNumberField& payment = w.FieldInput(4);
  payment.SetVisible(true);
  // The text is written as the window's own update, so it does not count as typing before the test
  // begins.
  w.DoingUpdate = true;
  payment.SetText("150");
  w.DoingUpdate = false;
  // The caret starts at 0, so finding it at 3, the length of "150", shows that the handler moved
  // it.
  payment.SetSelStart(0);
  int rewrites = 0;
  // Each text change adds 1 and other property changes add 0. The counter is captured by reference
  // and set back to 0 for each kind, so it counts the writes of one choice.
  payment.Changed.Add([&](platform::Prop p) { rewrites += p == platform::Prop::Text; });
  // Starts as true so that the check below fails if the saved inputs are never restored.
  bool doingUpdateAtRestore = true;
  log.watch = [&](WMain& window, const std::string& call) {
    if (call == "InputRestoreSaved(0)") doingUpdateAtRestore = window.DoingUpdate;
  };
  for (std::int32_t kind : {1, 0}) {
    log.Clear();
    rewrites = 0;
    Choose(w.PopupCreditCardPayment, kind);
    EXPECT_EQ(w.values->CreditCardPaymentType, kind);
    EXPECT_EQ(rewrites, 1) << "the field's own text written back";
    EXPECT_EQ(payment.Text(), "150");
    EXPECT_EQ(payment.SelStart(), 3) << "caret at the end";
    EXPECT_FALSE(doingUpdateAtRestore);
    // The inputs must be saved while the fields still have their old properties, and restored once
    // the new ones are complete.
    EXPECT_LT(log.Position("InputSave"), log.Position("ChangeFieldProperties"));
    EXPECT_LT(log.Position("ChangeISOCodes"), log.Position("InputRestoreSaved"));
  }
}

TEST_F(OptionPopups, GradientRecalculatesEvenWhileTheWindowUpdates) {
  WMain& w = OpenOn(Calc::PeriodicPayments);
  w.PopupGradient.SetupPeriodsGradientType();
  w.DoingUpdate = true;
  Choose(w.PopupGradient, 1);
  // Only the storing and the new layout are held back while the window updates; testing the inputs
  // and showing the focused field's data are not.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputFilled()", "DisplayFocusData()"}));
  EXPECT_EQ(w.values->GradientType, 0) << "nothing stored while updating";
  w.DoingUpdate = false;
  log.Clear();
  Choose(w.PopupGradient, 2);
  EXPECT_EQ(w.values->GradientType, 2);
  // The list ends without Calculate because this test does not make InputFilled answer yes.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputSave()", "ChangeFieldProperties()", "ChangeISOCodes()",
                                                 "InputRestoreSaved(0)", "InputFilled()", "DisplayFocusData()"}));
  log.Clear();
  Restore(w, w.PopupGradient, 1);
  // Unlike the update case above, a restore does store the code. It lays the fields out for it but
  // neither saves inputs nor recalculates.
  EXPECT_EQ(w.values->GradientType, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ChangeFieldProperties()", "ChangeISOCodes()"}));
}

// The plain handlers: what each stores, under which flags, and how it recalculates.
TEST_F(OptionPopups, PlainHandlersStoreTheirCodeUnderTheirFlags) {
  // `popup` fetches the pop-up from a window, `setup` is the method that fills it and `stored` the
  // member of the document values that receives the code. The two flags say whether the code is
  // still stored during a restore or an update, and `lastUserStep` is the last call a user's
  // choice leaves in the log.
  struct Case {
    const char* name;
    PopupChoices& (*popup)(WMain&);
    void (PopupChoices::*setup)();
    std::int32_t CXDocValues::*stored;
    std::int32_t code;
    bool storedWhenRestoring, runsWhileUpdating;
    const char* lastUserStep;
  };
  // For a new row, pick a code that `setup` offers and that differs from the value stored at the
  // start; otherwise the checks that nothing was stored would pass without proving anything. Date
  // adjustment is the one entry that stores during an update.
  const Case cases[] = {
      {"annuity", [](WMain& w) -> PopupChoices& { return w.PopupAnnuity; }, &PopupChoices::SetupPeriodsAnnuity,
       &CXDocValues::AnnuityType, 2, false, false, "DisplayFocusData()"},
      {"find rate", [](WMain& w) -> PopupChoices& { return w.PopupFindRatePayment; },
       &PopupChoices::SetupPeriodsFindRatePayment, &CXDocValues::FindRatePaymentType, 1, true, false,
       "DisplayFocusData()"},
      {"find value", [](WMain& w) -> PopupChoices& { return w.PopupFindValue; }, &PopupChoices::SetupPeriodsFindValue,
       &CXDocValues::FindValueType, 1, true, false, "DisplayFocusData()"},
      {"yield quote", [](WMain& w) -> PopupChoices& { return w.PopupBondYieldQuote; },
       &PopupChoices::SetupBondYieldQuote, &CXDocValues::BondYieldQuote, 1, true, false, "Calculate()"},
      {"date adjustment", [](WMain& w) -> PopupChoices& { return w.PopupDateAdjustmentDateSeries; },
       &PopupChoices::SetupPeriodsAdjustDateExtended, &CXDocValues::DateAdjustmentDateSeries, 5, true, true,
       "Calculate()"},
      {"day count", [](WMain& w) -> PopupChoices& { return w.PopupDayCount; }, &PopupChoices::SetupPeriodsDaycount,
       &CXDocValues::DayCountMethod, 21, false, false, "Calculate()"},
      {"investment", [](WMain& w) -> PopupChoices& { return w.PopupInvestmentOccurs; },
       &PopupChoices::SetupPeriodsInvestmentStart, &CXDocValues::InvestmentOccurs, 1, false, false,
       "DisplayFocusData()"},
      {"call put", [](WMain& w) -> PopupChoices& { return w.PopupOptionCallPut; },
       &PopupChoices::SetupPeriodsOptionCallPut, &CXDocValues::OptionCallPut, 1, false, false, "Calculate()"},
      {"year length", [](WMain& w) -> PopupChoices& { return w.PopupYearLength; },
       &PopupChoices::SetupPeriodsYearLength, &CXDocValues::YearLength, 360, false, false, "Calculate()"},
      {"coupons", [](WMain& w) -> PopupChoices& { return w.PopupBondCouponFrequency; },
       &PopupChoices::SetupBondCouponFrequency, &CXDocValues::BondCouponFrequency, 4, true, false, "Calculate()"},
  };
  for (const Case& c : cases) {
    // The user's choice.
    WMain& w = OpenOn(Calc::Amortization);
    w.Steps().InputFilled.Answer(true);
    PopupChoices& p = c.popup(w);
    (p.*c.setup)();
    Choose(p, c.code);
    // The member is reached through the raw pointer from get(), because the pointer-to-member
    // operator works on that.
    EXPECT_EQ(w.values.get()->*c.stored, c.code) << c.name;
    // Must be an ASSERT: back() on an empty list is undefined, so the test may not go on.
    ASSERT_FALSE(log.calls.empty()) << c.name;
    EXPECT_EQ(log.calls.back(), c.lastUserStep) << c.name;
    EXPECT_FALSE(w.DoingUpdate) << c.name;
    // While the window updates its fields.
    WMain& updating = OpenOn(Calc::Amortization);
    PopupChoices& q = c.popup(updating);
    (q.*c.setup)();
    // Read after the pop-up has been filled, so a value changed by the filling is not mistaken for
    // one stored by the choice.
    const std::int32_t before = updating.values.get()->*c.stored;
    updating.DoingUpdate = true;
    Choose(q, c.code);
    EXPECT_EQ(updating.values.get()->*c.stored, c.runsWhileUpdating ? c.code : before) << c.name << " updating";
    // While a restore runs: stored or not, never a calculation.
    WMain& restoring = OpenOn(Calc::Amortization);
    restoring.Steps().InputFilled.Answer(true);
    PopupChoices& r = c.popup(restoring);
    (r.*c.setup)();
    const std::int32_t start = restoring.values.get()->*c.stored;
    Restore(restoring, r, c.code);
    // A restore does not hold this handler back, so it saves the inputs and calculates as it does
    // for the user.
    const bool yieldQuote = std::string(c.name) == "yield quote";  // tests only DoingUpdate
    EXPECT_EQ(restoring.values.get()->*c.stored, c.storedWhenRestoring ? c.code : start) << c.name << " restoring";
    // The || binds more tightly than the conditional, so both named entries expect one calculation
    // and the others none. Date adjustment calculates during a restore too, but without saving the
    // inputs first, as the next check shows.
    EXPECT_EQ(log.Count("Calculate"), yieldQuote || std::string(c.name) == "date adjustment" ? 1 : 0)
        << c.name << " restoring";
    EXPECT_EQ(log.Count("InputSave"), yieldQuote ? 1 : 0) << c.name << " restoring";
  }
}

TEST_F(OptionPopups, CouponsAreTheNotationOfYieldAndCoupon) {
  WMain& w = OpenOn(Calc::BondPrice);
  w.PopupBondCouponFrequency.SetupBondCouponFrequency();
  // The restore and the user's choice both write the frequency to notations 3 and 0, so the two
  // never show different frequencies.
  Restore(w, w.PopupBondCouponFrequency, 2);
  EXPECT_EQ(w.Notation(3).Text(), "2");
  EXPECT_EQ(w.Notation(0).Text(), "2");
  Choose(w.PopupBondCouponFrequency, 4);
  EXPECT_EQ(w.Notation(3).Text(), "4");
  EXPECT_EQ(w.Notation(0).Text(), "4");
}

TEST_F(OptionPopups, DurationStoresTheKindOfTermOrFollowsTheDetails) {
  WMain& w = OpenOn(Calc::Amortization);
  w.PopupDuration.SetupPeriodsDuration(2);
  Choose(w.PopupDuration, 1);
  EXPECT_EQ(w.values->DurationType, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"YearsPeriodsChangeFromYearsPeriodsInputLabel()"}));
  log.Clear();
  // With the details open the same pop-up takes another path: it changes the details and leaves
  // the kind of term alone, so DurationType keeps the 1 chosen above.
  w.values->DetailShown = true;
  Restore(w, w.PopupDuration, 0);
  EXPECT_EQ(w.values->DurationType, 1) << "a restore stores nothing";
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DetailChange()"}));
}

// These tests work the triangle through SetValue and Click and look at its help tag, its
// visibility, the timers and the recorded steps.
struct DetailsTriangle : ::testing::Test, MainWindowFixture {
  WMain& OpenDetails() {
    // The DetailShow step gets a body that stores the new state. Only recording it would leave
    // DetailShown unchanged, and the tests need it to follow the triangle.
    WMain& w =
        Open([](WMainSteps& s) { s.DetailShow.Bind([](WMain& w, bool show) { w.values->DetailShown = show; }); });
    w.values->Calculation = Calc::Amortization;
    return w;
  }
};

TEST_F(DetailsTriangle, ClosingHandsTheFocusBackAndTheHelpTagFollows) {
  WMain& w = OpenDetails();
  w.HasSchedule = true;
  w.PopupArrowDetails.SetValue(true);
  EXPECT_EQ(w.PopupArrowDetails.HelpTag(), "Click to hide the details");
  EXPECT_TRUE(w.PopupArrowDetails.Visible());
  // Opening leaves the focus where it is; only closing gives it back.
  EXPECT_EQ(log.Count("InputRestoreFocusField"), 0);

  // The list is given the focus because closing hides it, and the focus must not stay in a hidden
  // list.
  w.DetailField.SetHasFocus(true);
  log.Clear();
  w.PopupArrowDetails.Click();
  EXPECT_FALSE(w.values->DetailShown);
  EXPECT_FALSE(w.DetailField.HasFocus());
  EXPECT_EQ(w.PopupArrowDetails.HelpTag(), "Click to display the details");
  // The details are closed first and the focus goes back to the input field afterwards.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"DetailShow(false)", "InputRestoreFocusField()"}));

  w.HasSchedule = false;
  // The triangle is set to open and still hides, so its visibility depends on the schedule and not
  // on its own value.
  w.PopupArrowDetails.SetValue(true);
  EXPECT_FALSE(w.PopupArrowDetails.Visible()) << "a calculation without details";
}

TEST_F(DetailsTriangle, ClosingDuringTheScheduleWaitStopsTheBar) {
  WMain& w = OpenDetails();
  w.Steps().InputFilled.Answer(true);
  w.HasSchedule = true;
  w.PopupArrowDetails.SetValue(true);
  // The dispatcher's tail: the schedule waits 500 ms with the bar turning.
  w.WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w.ProgressBarCalculating.start();
  // The timer is switched off first, so finding it in single mode below shows that closing started
  // it.
  w.TimerShowArrowDetails.SetMode(platform::Timer::ModeOff);
  ASSERT_TRUE(w.ProgressBarCalculating.Visible());

  w.PopupArrowDetails.SetValue(false);
  EXPECT_EQ(w.WaitDetailCalculate.Mode(), platform::Timer::ModeOff);
  EXPECT_FALSE(w.ProgressBarCalculating.Visible());
  EXPECT_EQ(w.TimerShowArrowDetails.Mode(), platform::Timer::ModeSingle);
  log.Clear();
  // 1000 ms is past the 500 ms wait, so a schedule timer that was still running would have fired
  // by now.
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(log.Count("CalculateDetails"), 0);

  // Opening leaves a waiting schedule alone.
  w.WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
  w.PopupArrowDetails.SetValue(true);
  EXPECT_EQ(w.WaitDetailCalculate.Mode(), platform::Timer::ModeSingle);
}

namespace {

// These tests go through whole calculations: Choose selects a calculation, Pick a pop-up's choice,
// TypeInputs types a list of inputs and Settle lets the window finish. The inputs are written as
// "d0=09/07/2033 0=5.0000", where a key with d is a date field and a plain number an input field.
struct OptionSwitches : ::testing::Test, WholeWindow {
  // The tables folder with its default table, as the program makes it at its first start: the
  // variable rate has a table to choose.
  OptionSwitches() {
    std::filesystem::create_directories(fakes.folders.Documents());
    MTables::SetTablesFolderLocationCode(rateTables, 0);
    rateTables.CheckTablesFolder();
  }
  // Each input still shows what was typed; `where` names the moment in the failure message.
  void ExpectShown(const std::string& inputs, const std::string& where) {
    ForEachInput(inputs, [&](bool date, std::int32_t k, const std::string& keys) {
      // The comparison is by exact text, so the inputs in the cases must be written as the fields
      // display them, for example "75,000.00" and not "75000".
      EXPECT_EQ(date ? w().FieldDate(k).Text() : w().FieldInput(k).Text(), keys)
          << (date ? "date field " : "field ") << k << ", " << where;
    });
  }
  // Every input field the window shows, with its text.
  std::vector<std::string> ShownInputs() {
    // Hidden fields are left out, so the list changes when a choice shows or hides a field. Input
    // fields come before date fields; two lists are equal only if the same fields show the same
    // text.
    std::vector<std::string> shown;
    for (std::int32_t k = 0; k < 6; ++k)
      if (w().FieldInput(k).Visible()) shown.push_back(std::to_string(k) + "=" + w().FieldInput(k).Text());
    for (std::int32_t k = 0; k < 2; ++k)
      if (w().FieldDate(k).Visible()) shown.push_back("d" + std::to_string(k) + "=" + w().FieldDate(k).Text());
    return shown;
  }
};

}  // namespace

// The option pop-ups whose change keeps the typed inputs aside, lays the fields out again and
// writes the inputs back: the inputs typed under the first choice, then those that only the
// second choice shows, survive the switch there and back and the switch again; the results are
// those of the same inputs. The dates of the compound interest and of the bonds are also the
// dates of the other date calculations: they are still there in Time between Dates.
TEST_F(OptionSwitches, NoTypedInputIsLostAcrossASwitchThereAndBack) {
  using Popup = PopupChoices& (*)(WMain&);
  // `typedSecond` holds only what is typed after the switch to the second choice. `shownBy` and
  // `shownByChoice` name another pop-up and the choice it needs before `popup` can be seen at all.
  struct Case {
    const char* name;
    std::int32_t calculation;
    Popup popup;
    std::int32_t first, second;
    std::string typedFirst, typedSecond;
    std::int32_t sharedWith = 0;  // a calculation that shows the same dates
    Popup shownBy = nullptr;      // the pop-up whose choice shows `popup`
    std::int32_t shownByChoice = 0;
  };
  const Popup fixedVariable = [](WMain& w) -> PopupChoices& { return w.PopupFixedVariableInterest; };
  const Popup gradient = [](WMain& w) -> PopupChoices& { return w.PopupGradient; };
  // Used in two roles: as the pop-up under test in "find rate payment", and in "find value" as the
  // one that must stand at 1 first.
  const Popup findRatePayment = [](WMain& w) -> PopupChoices& { return w.PopupFindRatePayment; };
  // Kept in one place because the cases that type these dates are checked against the same text
  // again in the other calculation.
  const std::string dates = "d0=09/07/2033 d1=10/07/2033";
  // Some cases type two values into one field: field 0 is 5.0000 at the fixed rate and 1.5000 at
  // the variable one. Each value has to be kept with its own choice, since a single saved text
  // would bring back the wrong one. Trailing members left out keep their defaults; "find value"
  // writes its 0 only to reach the members after it.
  const Case cases[] = {
      {"fixed to variable rate", Calc::CompoundInterestDates, fixedVariable, 0, 1, dates + " 0=5.0000 4=75,000.00",
       "0=1.5000", Calc::Time},
      {"variable to fixed rate", Calc::CompoundInterestDates, fixedVariable, 1, 0, dates + " 0=1.5000 4=75,000.00",
       "0=5.0000", Calc::Time},
      {"depreciation method", Calc::DepreciationClassic,
       [](WMain& w) -> PopupChoices& { return w.PopupDepreciationType; }, 0, 4, "1=100,000.00 2=5 3=10,000.00",
       "4=150.00"},
      {"annuity kind", Calc::Annuity, [](WMain& w) -> PopupChoices& { return w.PopupAnnuity; }, 0, 2,
       "0=6.0000 3=10 4=1,000.00 5=2", ""},
      {"gradient of the payments", Calc::PeriodicPayments, gradient, 0, 1, "0=6.0000 3=10 4=100.00", "5=2.0000"},
      {"gradient of the perpetuity", Calc::Perpetuity, gradient, 0, 2, "0=6.0000 3=2 4=100.00", "5=10.00"},
      {"gradient of the withdrawals", Calc::PeriodicWithdrawals, gradient, 0, 1, "0=6.0000 3=10,000.00 4=1,000.00",
       "5=3.0000"},
      {"credit card payment", Calc::CreditCards, [](WMain& w) -> PopupChoices& { return w.PopupCreditCardPayment; }, 0,
       1, "0=18.0000 3=5,000.00 4=3.0000 5=25.00", ""},
      {"find rate payment", Calc::FindRate, findRatePayment, 0, 1, "3=10 4=1,000.00 5=2,000.00", "5=150.00"},
      {"find value", Calc::FindRate, [](WMain& w) -> PopupChoices& { return w.PopupFindValue; }, 0, 1,
       "3=10 4=1,000.00 5=150.00", "4=2,000.00", 0, findRatePayment, 1},
      {"yield or quote", Calc::BondPrice, [](WMain& w) -> PopupChoices& { return w.PopupBondYieldQuote; }, 0, 1,
       dates + " 0=5.0000 3=6.0000 4=1,000.00 5=1,000.00", "0=98.0000", Calc::Time},
      {"investment occurs", Calc::Investments, [](WMain& w) -> PopupChoices& { return w.PopupInvestmentOccurs; }, 0, 1,
       "0=6.0000 3=10 4=100.00 5=1,000.00", ""},
      {"call or put", Calc::BSImpliedVolatility, [](WMain& w) -> PopupChoices& { return w.PopupOptionCallPut; }, 0, 1,
       "0=3.0000 1=0.5000 2=100.00 3=1.0000 4=95.00 5=8.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.calculation);
    // This comes before the pop-up under test is used, because until then that pop-up is hidden
    // and the ASSERT below would end the test.
    if (c.shownBy) Pick(c.shownBy(w()), c.shownByChoice);
    PopupChoices& popup = c.popup(w());
    ASSERT_TRUE(popup.Visible());
    Pick(popup, c.first);
    TypeInputs(c.typedFirst);
    // The window must have finished its work before its fields and results are read, here and
    // after each later change.
    Settle();
    const std::vector<std::string> shownFirst = ShownInputs();
    const std::array<std::string, 4> resultsFirst = Results();
    // Without results the later comparison would hold between two empty sets and show nothing.
    ASSERT_NE(resultsFirst, (std::array<std::string, 4>{})) << "the inputs are complete";
    Pick(popup, c.second);
    TypeInputs(c.typedSecond);
    Settle();
    const std::vector<std::string> shownSecond = ShownInputs();

    // The first round returns to the first choice and the second switches again, so each set of
    // inputs has to survive being put aside by the other.
    for (const std::int32_t choice : {c.first, c.second}) {
      Pick(popup, choice);
      Settle();
      const std::string where = "back at choice " + std::to_string(choice);
      ExpectShown(choice == c.first ? c.typedFirst : c.typedSecond, where);
      // This goes further than the typed inputs: it also notices a field that is wrongly shown or
      // hidden, or one that was not typed but has changed.
      EXPECT_EQ(ShownInputs(), choice == c.first ? shownFirst : shownSecond) << where;
      if (choice == c.first) {
        // Only the first choice has results on record to compare with.
        EXPECT_EQ(Results(), resultsFirst) << where;
      }
    }
    // 0 means that the case shares no dates. Otherwise the other calculation is opened, and only
    // the two dates are looked for there, as its other fields are its own.
    if (c.sharedWith != 0) {
      Choose(c.sharedWith);
      ExpectShown(dates, "in calculation " + std::to_string(c.sharedWith));
    }
  }
}
