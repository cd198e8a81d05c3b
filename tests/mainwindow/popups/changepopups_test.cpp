// The option pop-ups per calculation: what each calculation shows, where, with which rows and
// selection, the hand-over of the periods pop-ups to the restore, and the unknown id. The
// switch, the pop-up handlers and this folder's steps are real; the other folders' steps are
// the recording table's.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "dates/bankholidays.h"
#include "lifetablebundle.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/captions/captionssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/lifeannuitycaption.h"
#include "mainwindow/popups/popupssteps.h"
#include "texts/popuplists.h"
#include "widgets/bundledbankholidays.h"

namespace {

namespace G = MGlobalsAndConstants;

// The option pop-ups, by name.
const char* const kPopups[] = {
    "PopupFindRatePayment",
    "PopupFindValue",
    "PopupCreditCardPayment",
    "PopupAnnuity",
    "PopupDuration",
    "PopupGradient",
    "PopupFixedVariableInterest",
    "PopupMainTable",
    "PopupBondCouponFrequency",
    "PopupBondYieldQuote",
    "PopupDateAdjustmentDateSeries",
    "PopupDayCount",
    "PopupYearLength",
    "PopupInvestmentOccurs",
    "PopupFactorCompoundingType",
    "PopupFactorPaymentType",
    "PopupDepreciationType",
    "PopupDepreciationMACRSLife",
    "PopupDepreciationMACRSConvention",
    "PopupMACRSStart",
    "PopupLifeAnnuityPPY",
    "PopupLoanExtraPmtPPY",
    "PopupOptionCallPut",
    "PopupLifeTableCountry",
    "PopupLifeTableYear",
    "PopupHolidayCountry",
};

// Drives the window through calculation switches and compares which option pop-ups are visible, on
// which row they stand and what they have selected. OpenPopups prepares language, quarter names,
// life tables and holiday data around a fresh window, then clears the log, so later counts cover
// only what a test does. Shown and RowOf read the result back from the controls. Most tests go
// through ChangeCalculation, which also runs the restore; two call ChangePopups directly to look
// at that step alone.
struct ChangePopups : ::testing::Test, MainWindowFixture {
  WMain& OpenPopups(const std::string& lang = "en") {
    texts::SetCurrentLanguage(lang);
    G::gPopupQuarter = {"", "Q1", "Q2", "Q3", "Q4"};
    tables.Scan();
    WMain& w = Open([](WMainSteps& s) { BindPopupsSteps(s); });
    // Zero stands for no calculation to leave, so the first switch of a test starts as it does in
    // a new window.
    w.LastCalc = 0;
    w.cv->BankHolidays = BundledBankHolidays();
    w.cv->BankHolidays->FillCountryKeyNameArrays();
    log.Clear();
    return w;
  }
  // The names of the visible option pop-ups, the periods pop-ups as "PopupPeriods(k)".
  std::set<std::string> Shown() {
    std::set<std::string> shown;
    for (const char* name : kPopups)
      if (w().Find(name)->Visible()) shown.insert(name);
    for (int k : {0, 1})
      if (w().PopupPeriods(k).Visible()) shown.insert("PopupPeriods(" + std::to_string(k) + ")");
    return shown;
  }
  // A row is recognised by its top edge alone: the result is the index of the first input label at
  // the same height, or -1 when the pop-up lines up with none of the six.
  int RowOf(const platform::Control& c) {
    for (int k = 0; k < 6; ++k)
      if (w().LabelInput(k).Top() == c.Top()) return k;
    return -1;
  }

  // The life calculations can be chosen only when life tables exist.
  LifeTableBundle tables{lifeTables};
};

using Names = std::set<std::string>;

}  // namespace

TEST_F(ChangePopups, CalculationsWithoutOptionsHideEveryPopup) {
  WMain& w = OpenPopups();
  for (std::int32_t from : {14, 10, 29, 33, 47, 45, 49, 37, 20}) {
    for (std::int32_t to : {19, 48, 22, 9, 24, 30, 21}) {
      w.ChangeCalculation(from);
      // The starting calculation must show something, or the empty set after the switch would
      // prove nothing about hiding.
      ASSERT_FALSE(Shown().empty()) << from;
      w.ChangeCalculation(to);
      EXPECT_EQ(Shown(), Names{}) << from << " to " << to;
    }
  }
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(ChangePopups, FindRateShowsTheValueChoiceOnlyForPeriodicPayments) {
  WMain& w = OpenPopups();
  const Names always = {"PopupFindRatePayment", "PopupPeriods(0)", "PopupPeriods(1)", "PopupDuration"};
  // Type 5 is no listed choice and must behave like 0: the value choice appears for type 1 only.
  for (std::int32_t type : {1, 0, 5}) {
    // Passing through Inflation makes the next call a real switch to FindRate, which then reads
    // the type just stored.
    w.ChangeCalculation(Calc::Inflation);
    w.values->FindRatePaymentType = type;
    w.ChangeCalculation(Calc::FindRate);
    Names expected = always;
    if (type == 1) expected.insert("PopupFindValue");
    EXPECT_EQ(Shown(), expected) << "payment type " << type;
    if (type == 1) {
      EXPECT_EQ(RowOf(w.PopupFindValue), 4);
      EXPECT_EQ(w.PopupFindValue.Left(), 13);
    }
  }
}

TEST_F(ChangePopups, CompoundInterestShowsTheTablePopupOnlyForVariableRates) {
  WMain& w = OpenPopups();
  w.values->FixedVariableInterest = 0;
  w.ChangeCalculation(Calc::CompoundInterestDates);
  EXPECT_EQ(Shown(), (Names{"PopupFixedVariableInterest", "PopupPeriods(0)", "PopupDayCount"}));
  EXPECT_EQ(log.Count("PopupMainTableSetup"), 0);
  w.ChangeCalculation(Calc::Inflation);
  w.values->FixedVariableInterest = 1;
  w.ChangeCalculation(Calc::CompoundInterestDates);
  EXPECT_EQ(Shown(), (Names{"PopupFixedVariableInterest", "PopupMainTable", "PopupPeriods(0)", "PopupDayCount"}));
  // The log is not cleared between the two halves, so a total of 1 means that the variable rate
  // alone caused the table set-up.
  EXPECT_EQ(log.Count("PopupMainTableSetup"), 1);
}

TEST_F(ChangePopups, DateSeriesOffersTheAdjustmentsOfThePaymentFrequency) {
  WMain& w = OpenPopups();
  struct Case {
    std::int32_t payments;
    int rows;
  };
  for (Case c : {Case{12, 7}, Case{24, 2}, Case{52, 0}, Case{365, 0}}) {
    w.ChangeCalculation(Calc::Inflation);
    // Emptying the list first ensures that the rows counted below were added by this switch.
    // Monthly payments give 7 rows, 24 a year give 2, and 52 or 365 give none, in which case the
    // pop-up stays hidden.
    w.PopupDateAdjustmentDateSeries.DeleteAllRows();
    w.cv->InputPaymentPeriods = c.payments;
    w.ChangeCalculation(Calc::DateSeries);
    EXPECT_EQ(w.PopupDateAdjustmentDateSeries.ListCount(), c.rows) << c.payments;
    EXPECT_EQ(w.PopupDateAdjustmentDateSeries.Visible(), c.rows > 0) << c.payments;
    EXPECT_EQ(RowOf(w.PopupPeriods(1)), 0);
    EXPECT_FALSE(w.PopupPeriods(0).Visible());
  }
}

// The pop-ups are shared by the calculations and keep their position, so each switch has to place
// them again. PeriodsDays moves the first periods pop-up to row 2, and SinglePayment must bring it
// back to row 1. The loans then shift all three together, from rows 2, 3, 4 to rows 1, 2, 3.
TEST_F(ChangePopups, PeriodsAndDurationGoBackToTheirRows) {
  WMain& w = OpenPopups();
  w.ChangeCalculation(Calc::PeriodsDays);
  EXPECT_EQ(RowOf(w.PopupPeriods(0)), 2);
  w.ChangeCalculation(Calc::SinglePayment);
  EXPECT_EQ(RowOf(w.PopupPeriods(0)), 1);
  w.ChangeCalculation(Calc::SinkingFundLoan);
  EXPECT_EQ(RowOf(w.PopupPeriods(0)), 2);
  EXPECT_EQ(RowOf(w.PopupPeriods(1)), 3);
  EXPECT_EQ(RowOf(w.PopupDuration), 4);
  w.ChangeCalculation(Calc::Amortization);
  EXPECT_EQ(RowOf(w.PopupPeriods(0)), 1);
  EXPECT_EQ(RowOf(w.PopupPeriods(1)), 2);
  EXPECT_EQ(RowOf(w.PopupDuration), 3);
}

TEST_F(ChangePopups, PerpetuityFillsTheDurationWithoutShowingIt) {
  WMain& w = OpenPopups();
  w.values->DurationType = 1;
  w.ChangeCalculation(Calc::Perpetuity);
  // The list is filled and its row selected although the pop-up stays hidden, so the stored
  // duration type still has a matching selection.
  EXPECT_EQ(w.PopupDuration.ListCount(), 2);
  EXPECT_EQ(w.PopupDuration.ListIndex(), 1);
  EXPECT_FALSE(w.PopupDuration.Visible());
  for (std::int32_t id : {Calc::SavingsGoal, Calc::PeriodicWithdrawals, Calc::CreditCards}) {
    w.ChangeCalculation(Calc::Inflation);
    // Storing 0 before the switch shows that these calculations force the type to 1 themselves.
    w.values->DurationType = 0;
    w.ChangeCalculation(id);
    EXPECT_EQ(w.values->DurationType, 1) << id;
    EXPECT_FALSE(w.PopupDuration.Visible()) << id;
  }
  // The payments row is what the next term-unit pop-up shows.
  w.ChangeCalculation(Calc::Amortization);
  EXPECT_EQ(w.PopupDuration.ListIndex(), 1);
  EXPECT_TRUE(w.PopupDuration.Visible());
}

TEST_F(ChangePopups, DayCountSelectsTheStoredConventionOrTheFirst) {
  WMain& w = OpenPopups();
  for (auto [method, text] : {std::pair{21, "act/365 NL"}, {13, "act/act"}, {1, "act/360"}}) {
    w.ChangeCalculation(Calc::Inflation);
    w.values->DayCountMethod = method;
    w.ChangeCalculation(Calc::CompoundInterestDates);
    EXPECT_EQ(w.PopupDayCount.Text(), text) << method;
  }
}

TEST_F(ChangePopups, TheDurationStandsAtItsLanguagesPlace) {
  struct Case {
    const char* lang;
    int left, left49;
  };
  for (Case c :
       {Case{"en", 86, 136}, Case{"it", 82, 190}, Case{"fr", 69, 123}, Case{"nl", 61, 169}, Case{"de", 86, 142}}) {
    WMain& w = OpenPopups(c.lang);
    for (std::int32_t id : {3, 4, 5, 8, 14, 45, 57, 7}) {
      w.ChangeCalculation(id);
      EXPECT_EQ(w.PopupDuration.Left(), c.left) << c.lang << " " << id;
    }
    // This loan places the duration further right than the others do, for example at 136 instead
    // of 86 in English, so it is checked apart from the loop.
    w.ChangeCalculation(Calc::ExtraPrincipalPaymentsLoan);
    EXPECT_EQ(w.PopupDuration.Left(), c.left49) << c.lang;
  }
}

TEST_F(ChangePopups, AnUnknownIdAlertsAndShowsNothing) {
  WMain& w = OpenPopups();
  w.ChangeCalculation(Calc::Amortization);
  // The id is written straight into the record and the step called by hand, so the alert comes
  // from the step itself. Amortization's pop-ups are visible at this point, and the unknown id
  // must still hide them.
  w.values->Calculation = 54;
  w.ChangePopups();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const std::string& explanation = fakes.alerts.shown[0].explanation;
  // The explanation has to end with the offending id; comparing only the last two characters
  // leaves its wording free to vary by language.
  EXPECT_EQ(explanation.substr(explanation.size() - 2), "54") << explanation;
  EXPECT_EQ(Shown(), Names{});
}

// The restore that follows in a switch chooses the periods rows; ChangePopups only marks them.
TEST_F(ChangePopups, RestoreFlagsMarkExactlyThePeriodsPopupsARowNames) {
  const std::set<std::int32_t> compounding = {1,  2,  15, 14, 3,  4,  10, 11, 12, 5,  6,  17, 8,  45,
                                              18, 57, 46, 7,  31, 16, 42, 43, 44, 41, 49, 13, 26, 27};
  const std::set<std::int32_t> payments = {2, 14, 3, 4, 5, 6, 17, 8, 45, 18, 57, 29, 7, 31, 16, 42, 43, 44, 41, 49, 13};
  WMain& w = OpenPopups();
  // Payments as frequent as any extra payments: the extra-payment pop-up raises nothing.
  w.cv->InputPaymentPeriods = 365;
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    // Both flags start as true, so a calculation without a periods pop-up has to clear its flag
    // actively; a step that only ever set flags would fail here.
    for (PopupChoices& p : w.PopupPeriods) p.Restore = true;
    w.values->Calculation = id;
    // With the last and current id equal, the step sees no calculation being left, and each pass
    // depends on its own id alone.
    w.LastCalc = id;
    // As a switch runs it.
    w.DoingUpdate = w.IsRestoring = true;
    w.ChangePopups();
    w.DoingUpdate = w.IsRestoring = false;
    EXPECT_EQ(w.PopupPeriods(0).Restore, compounding.count(id) == 1) << id;
    EXPECT_EQ(w.PopupPeriods(1).Restore, payments.count(id) == 1) << id;
    EXPECT_EQ(w.PopupPeriods(0).Visible(), compounding.count(id) == 1) << id;
    EXPECT_EQ(w.PopupPeriods(1).Visible(), payments.count(id) == 1) << id;
    for (PopupChoices& p : w.PopupPeriods)
      if (p.Restore) {
        // A marked pop-up must have no selection yet: a row chosen here would come before the
        // value that the restore brings.
        EXPECT_EQ(p.ListIndex(), -1) << id << " periods " << p.Index();
      }
  }
  for (const auto& alert : fakes.alerts.shown) ADD_FAILURE() << alert.explanation;
}

TEST_F(ChangePopups, MACRSPopupsAreSetUpByTheMethodsHandlerDuringTheSwitch) {
  WMain& w = OpenPopups();
  w.values->DepreciationTypeMACRS = 10;
  w.values->DepreciationMACRSLife200 = 70;
  w.values->DepreciationMACRSConvention = 1;
  w.values->DepreciationMACRSStartQuarter = 3;
  w.ChangeCalculation(Calc::DepreciationMACRS);
  // A single set-up is expected although the depreciation method is selected during the switch:
  // its handler does the work, and a second run would show up in this count.
  EXPECT_EQ(log.Count("PopupMACRSSetup"), 1);
  EXPECT_EQ(Shown(), (Names{"PopupDepreciationType", "PopupDepreciationMACRSLife", "PopupDepreciationMACRSConvention",
                            "PopupMACRSStart"}));
  EXPECT_EQ(w.PopupDepreciationMACRSLife.ValueSet, 70);
  EXPECT_EQ(w.PopupMACRSStart.ValueSet, 3);
  // Both depreciation calculations use the same type pop-up, so its rows must be replaced by the
  // six classic ones and the three other MACRS pop-ups hidden.
  w.ChangeCalculation(Calc::DepreciationClassic);
  EXPECT_EQ(Shown(), (Names{"PopupDepreciationType"}));
  EXPECT_EQ(w.PopupDepreciationType.ListCount(), 6);
}

TEST_F(ChangePopups, AnEmptyHolidayCalendarShowsAnEmptyPopup) {
  WMain& w = OpenPopups();
  w.cv->BankHolidays->CountryKeys.clear();
  w.cv->BankHolidays->CountryNames.clear();
  application.prefs.holidayCountryKey = "DE";
  w.ChangeCalculation(Calc::BankHolidays);
  EXPECT_TRUE(w.PopupHolidayCountry.Visible());
  EXPECT_EQ(w.PopupHolidayCountry.ListCount(), 0);
  EXPECT_EQ(w.PopupHolidayCountry.ListIndex(), -1);
  // Finding no row for the stored country must not overwrite the preference, or the user's choice
  // would be lost as soon as the calendar was empty once.
  EXPECT_EQ(application.prefs.holidayCountryKey, "DE");
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(ChangePopups, TheHolidayCountryIsSelected) {
  WMain& w = OpenPopups();
  // Index 2 is read next, so at least three countries are needed.
  ASSERT_GT(w.cv->BankHolidays->CountryKeys.size(), 2u);
  application.prefs.holidayCountryKey = w.cv->BankHolidays->CountryKeys[2];
  w.ChangeCalculation(Calc::BankHolidays);
  EXPECT_EQ(w.PopupHolidayCountry.ListIndex(), 2);
  EXPECT_EQ(w.PopupHolidayCountry.ListCount(), static_cast<int>(w.cv->BankHolidays->CountryNames.size()));
}

TEST_F(ChangePopups, LoanAndBondRows) {
  WMain& w = OpenPopups();
  struct Case {
    std::int32_t id;
    Names shown;
  };
  const Case cases[] = {
      {Calc::CreditCards, {"PopupPeriods(0)", "PopupPeriods(1)", "PopupCreditCardPayment"}},
      {Calc::ZeroBondPrice, {"PopupPeriods(0)"}},
      {Calc::ZeroBondYield, {"PopupPeriods(0)"}},
      {Calc::BondBookValue, {"PopupBondCouponFrequency"}},
      {Calc::BondDuration, {"PopupBondCouponFrequency"}},
      {Calc::BondYield, {"PopupBondCouponFrequency"}},
      {Calc::BondPrice, {"PopupBondYieldQuote", "PopupBondCouponFrequency"}},
      {Calc::EquipmentLease, {}},
      {Calc::ExtraPrincipalPaymentsLoan,
       {"PopupPeriods(0)", "PopupPeriods(1)", "PopupDuration", "PopupLoanExtraPmtPPY"}},
      {Calc::Amortization, {"PopupPeriods(0)", "PopupPeriods(1)", "PopupDuration"}},
  };
  // The cases run one after another in the same window, so each also checks that the pop-ups of
  // the case before are gone: the lease, for instance, follows the bond price with its two pop-ups
  // and must show none.
  for (const Case& c : cases) {
    w.ChangeCalculation(c.id);
    EXPECT_EQ(Shown(), c.shown) << c.id;
  }
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

// The extra-payment frequency is checked by the switch after the restore, never by the row.
TEST_F(ChangePopups, ExtraPaymentsAreCheckedOnlyByTheSwitch) {
  WMain& w = OpenPopups();
  w.ChangeCalculation(Calc::ExtraPrincipalPaymentsLoan);
  EXPECT_EQ(log.Count("CheckLoanExtraPmtsPopup"), 1);
  // The order is the point: before the restore the payment frequency still belongs to the
  // calculation being left, and the check would judge the wrong pair.
  EXPECT_GT(log.Position("CheckLoanExtraPmtsPopup"), log.Position("InputRestoreSaved"));
}

// The first selection of the stored extra-payment frequency meets the payment frequency of the
// calculation being left (none at start-up): the pair is checked once, after the restore has
// selected 49's own payment frequency.
TEST_F(ChangePopups, ExtraPaymentsMeetTheRestoredPaymentFrequency) {
  struct Case {
    const char* what;
    std::int32_t from;  // 0: the window's first set-up
    std::int32_t fromPayments, payments, extra;
    int beeps;
    std::int32_t after;
  };
  // Extra payments may not be more frequent than the regular ones. With 12 against a restored 12
  // nothing happens; with 12 against a restored 4 there is one beep and the extra frequency drops
  // to 4. The second case leaves annual payments, where a check made too early would beep against
  // 1.
  const Case cases[] = {
      {"start-up, monthly restored", 0, 0, 12, 12, 0, 12},
      {"from annual payments, monthly restored", Calc::Amortization, 1, 12, 12, 0, 12},
      {"from monthly payments, quarterly restored", Calc::Amortization, 12, 4, 12, 1, 4},
      {"start-up, quarterly restored", 0, 0, 4, 12, 1, 4},
  };
  for (const Case& c : cases) {
    WMain& w = OpenPopups();
    w.values->LoanExtraPmtPPY = c.extra;
    // The restore selects the payment frequency of each calculation, as the memory folder does.
    w.Steps().InputRestoreSaved.Bind([&c](WMain& window, std::int32_t) {
      window.PopupPeriods(1).SetValue(window.values->Calculation == Calc::ExtraPrincipalPaymentsLoan ? c.payments
                                                                                                     : c.fromPayments);
    });
    if (c.from != 0)
      w.ChangeCalculation(c.from);
    else
      w.IsRestoring = true;
    ASSERT_EQ(w.cv->InputPaymentPeriods, c.fromPayments) << c.what;
    // Leaving the first calculation may have made sounds and log entries of its own, so both are
    // reset to count only the switch under test.
    fakes.sound.beeps = 0;
    log.Clear();
    w.ChangeCalculation(Calc::ExtraPrincipalPaymentsLoan);
    EXPECT_EQ(fakes.sound.beeps, c.beeps) << c.what;
    EXPECT_EQ(w.values->LoanExtraPmtPPY, c.after) << c.what;
    EXPECT_EQ(w.PopupLoanExtraPmtPPY.ValueSet, c.after) << c.what;
    EXPECT_EQ(w.PopupPeriods(1).ValueSet, c.payments) << c.what << ": the payment frequency stays as restored";
    EXPECT_EQ(w.cv->InputPaymentPeriods, c.payments) << c.what;
    EXPECT_EQ(log.Count("CheckLoanExtraPmtsPopup"), 1) << c.what;
    EXPECT_FALSE(w.IsRestoring) << c.what;
  }
}

TEST_F(ChangePopups, ExtraPaymentsStandForTheLanguage) {
  // A value of -1 stands for a language in which the loan keeps the place given by the language
  // layout; only Italian and French move the pop-up.
  for (auto [lang, left] : {std::pair{"en", -1}, {"nl", -1}, {"de", -1}, {"it", 124}, {"fr", 172}}) {
    WMain& w = OpenPopups(lang);
    w.LanguageSpecific();
    // The usual place has to be read after the layout and before the switch, which may move the
    // pop-up.
    const int usual = w.PopupLoanExtraPmtPPY.Left();
    w.ChangeCalculation(Calc::ExtraPrincipalPaymentsLoan);
    EXPECT_EQ(w.PopupLoanExtraPmtPPY.Left(), left < 0 ? usual : left) << lang;
  }
}

TEST_F(ChangePopups, LifeTablePopupsAboveOrBesideEachOther) {
  for (const char* lang : {"en", "it", "fr", "nl"}) {
    WMain& w = OpenPopups(lang);
    w.LanguageSpecific();
    for (std::int32_t id : {Calc::TemporaryLifeAnnuityPremium, Calc::TemporaryLifeAnnuityPayment}) {
      w.ChangeCalculation(id);
      const bool italian = std::string(lang) == "it";
      EXPECT_EQ(w.PopupLifeTableCountry.Width(), italian ? 136 : w.PopupLifeTableYear.Width()) << lang << id;
      // The gap is six pixels in both forms: Italian narrows the country pop-up to 136, and 136 +
      // 6 gives the distance of 142, while the other languages give both pop-ups the same width.
      EXPECT_EQ(w.PopupLifeTableYear.Left() - w.PopupLifeTableCountry.Left(),
                italian ? 142 : w.PopupLifeTableYear.Width() + 6)
          << lang << id;
      EXPECT_EQ(RowOf(w.PopupLifeTableYear), 0);
      EXPECT_EQ(log.Count("SetCountryAndYearPopups(\"\")"), 1) << lang << id;
      log.Clear();
    }
    w.ChangeCalculation(Calc::Probability);
    EXPECT_EQ(RowOf(w.PopupLifeTableYear), 1);
    EXPECT_EQ(RowOf(w.PopupLifeTableCountry), 0);
    // Probability puts the two pop-ups one above the other, so they share a left edge. It runs
    // after the annuities, which had set them side by side.
    EXPECT_EQ(w.PopupLifeTableCountry.Left(), w.PopupLifeTableYear.Left());
  }
}

TEST_F(ChangePopups, LifeAnnuityFrequencyRowsAndWording) {
  WMain& w = OpenPopups();
  w.values->LifeAnnuityPPY = 6;
  struct Case {
    std::int32_t id;
    int row;
    bool worded;
  };
  for (Case c : {Case{36, 4, false}, Case{39, 3, true}, Case{37, 3, false}, Case{40, 2, true}}) {
    // Clearing per case keeps the positions compared below within one switch.
    log.Clear();
    w.ChangeCalculation(c.id);
    EXPECT_TRUE(w.PopupLifeAnnuityPPY.Visible()) << c.id;
    EXPECT_EQ(RowOf(w.PopupLifeAnnuityPPY), c.row) << c.id;
    EXPECT_EQ(w.PopupLifeAnnuityPPY.ListIndex(), 0) << "6 is no row: the annual row";
    // For the calculations that do not word their result the lower bound is 0, which allows the
    // call without demanding it.
    EXPECT_GE(log.Count("ChangeLifeAnnuityResultLabel"), c.worded ? 1 : 0) << c.id;
    if (c.worded) {
      EXPECT_GT(log.Position("ChangeLifeAnnuityResultLabel"), log.Position("SetCountryAndYearPopups")) << c.id;
    }
  }
}

// The payment calculations word their result after the stored frequency even when its row is
// already selected, which raises no change.
TEST_F(ChangePopups, LifeAnnuityPaymentsWordTheResultAfterASwitchFromAPremium) {
  // This test opens its window without OpenPopups, so it has to scan the life tables itself before
  // a life calculation can be chosen.
  tables.Scan();
  for (std::int32_t id : {Calc::WholeLifeAnnuityPayment, Calc::TemporaryLifeAnnuityPayment}) {
    WMain& w = Open([](WMainSteps& s) {
      BindPopupsSteps(s);
      BindCaptionsSteps(s);
      s.ChangeLifeAnnuityResultLabel.Bind(notation::ChangeLifeAnnuityResultLabel);
    });
    w.LastCalc = 0;
    w.values->LifeAnnuityPPY = 12;
    w.ChangeCalculation(Calc::WholeLifeAnnuityPremium);
    // Confirms that 12 is already selected before the switch. Selecting it again raises no change,
    // so the caption "Monthly payments:" can only come from a direct call.
    ASSERT_EQ(w.PopupLifeAnnuityPPY.ValueSet, 12);
    w.ChangeCalculation(id);
    EXPECT_EQ(w.BevelButtonResult(0).Caption(), "Monthly payments:") << id;
  }
}

// Every option pop-up a calculation shows lies inside the window at the language's minimum width.
TEST_F(ChangePopups, EveryShownPopupLiesInsideTheWindow) {
  for (const char* lang : {"en", "it", "fr", "de", "nl"}) {
    WMain& w = OpenPopups(lang);
    w.LanguageSpecific();
    // The minimum width is the tightest case, since pop-ups tied to the right edge move with it.
    w.SetBounds(w.Left(), w.Top(), w.MinWidth(), w.Height());
    for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
      w.ChangeCalculation(id);
      for (const char* name : kPopups) {
        const platform::Control& p = *w.Find(name);
        // Hidden pop-ups are skipped because their position does not matter until a calculation
        // shows them.
        if (!p.Visible()) continue;
        EXPECT_GE(p.Left(), 0) << lang << " " << id << " " << name;
        EXPECT_LE(p.Left() + p.Width(), w.Width()) << lang << " " << id << " " << name;
      }
      for (PopupChoices& p : w.PopupPeriods)
        if (p.Visible()) {
          EXPECT_LE(p.Left() + p.Width(), w.Width()) << lang << " " << id << " periods";
        }
    }
  }
}
