// The table, term-unit, MACRS, extra-payment and holiday-country steps of the option pop-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dates/bankholidays.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/popups/popupsetups.h"
#include "mainwindow/popups/popupssteps.h"
#include "tables/maintable.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "texts/popuplists.h"
#include "widgets/bundledbankholidays.h"

namespace {

namespace G = MGlobalsAndConstants;

// Each test opens a window with the steps of BindPopupsSteps bound, sets the document values a
// pop-up depends on, runs one setup step directly and then reads back the rows, the selection and
// the stored values.
struct PopupSetups : ::testing::Test, MainWindowFixture {
  // Calculation and LastCalc get the same id by assignment, without ChangeCalculation, so the
  // setup under test is called by the test itself. The log is cleared last, so counts start after
  // the opening.
  WMain& OpenOn(std::int32_t id) {
    WMain& w = Open([](WMainSteps& s) { BindPopupsSteps(s); });
    w.values->Calculation = id;
    w.LastCalc = id;
    log.Clear();
    return w;
  }
  // The tables folder with the default table and a copy of it under another name.
  void TwoTables(const std::string& second) {
    std::filesystem::create_directories(fakes.folders.Documents());
    MTables::SetTablesFolderLocationCode(rateTables, 0);
    rateTables.CheckTablesFolder();
    rateTables.CheckTablesFolder();
    const auto folder = MTables::GetTablesFolderLocation(rateTables);
    // On failure this leaves only the helper, before the dereference below.
    ASSERT_TRUE(folder.has_value());
    // The default table must exist by now, since copy_file throws when its source is missing, and
    // also when the target is already there.
    std::filesystem::copy_file(*folder / MTables::kDefaultTableName, *folder / second);
  }
  // Copies the rows in order, so that one comparison checks number, order and text.
  static std::vector<std::string> Rows(const platform::PopupMenu& p) {
    std::vector<std::string> rows;
    for (int row = 0; row < p.ListCount(); ++row) rows.push_back(p.List(row));
    return rows;
  }
};

}  // namespace

TEST_F(PopupSetups, TheTablePopupSelectsTheDocumentsTableOrTheFirst) {
  TwoTables("Zeta Table");
  WMain& w = OpenOn(Calc::CompoundInterestDates);
  w.values->MainWindowInterestTablename = "Zeta Table";
  w.PopupMainTableSetup();
  EXPECT_EQ(Rows(w.PopupMainTable), (std::vector<std::string>{"Default Table", "Zeta Table"}));
  EXPECT_EQ(w.PopupMainTable.ListIndex(), 1);
  EXPECT_EQ(w.values->MainWindowInterestTablename, "Zeta Table");
  EXPECT_GT(w.mainTable.maximumDay, w.mainTable.minimumDay) << "the table was read";
  EXPECT_TRUE(fakes.alerts.shown.empty());

  // The document's table has gone: the first row, its name stored, that table loaded.
  std::filesystem::remove(*MTables::GetTablesFolderLocation(rateTables) / "Zeta Table");
  // Emptied so that the day range checked below can only come from a new read, not from the table
  // loaded by the first setup.
  w.mainTable = {};
  w.PopupMainTableSetup();
  EXPECT_EQ(Rows(w.PopupMainTable), (std::vector<std::string>{"Default Table"}));
  EXPECT_EQ(w.PopupMainTable.ListIndex(), 0);
  EXPECT_EQ(w.values->MainWindowInterestTablename, "Default Table");
  EXPECT_GT(w.mainTable.maximumDay, w.mainTable.minimumDay);
  // The pop-up's handler ran inside the step, at the selection.
  EXPECT_EQ(log.Count("DateProperties(0)"), 2);
}

// TwoTables is not called here, so there is no table to list. The stale row must go, and the
// stored name stays, unlike in the test above, where a remaining table replaces it.
TEST_F(PopupSetups, AnEmptyTablesFolderLeavesNoSelection) {
  WMain& w = OpenOn(Calc::CompoundInterestDates);
  w.values->MainWindowInterestTablename = "Mine";
  w.PopupMainTable.AddRow("stale");
  w.PopupMainTableSetup();
  EXPECT_EQ(w.PopupMainTable.ListCount(), 0);
  EXPECT_EQ(w.PopupMainTable.ListIndex(), -1);
  EXPECT_EQ(w.values->MainWindowInterestTablename, "Mine");
}

// Kind 2 offers two rows, and DurationType 1 selects row 1, "payments:". Kind 4 has no rows, so
// the second call must also clear those left by the first.
TEST_F(PopupSetups, TheTermUnitFollowsTheKindOfTerm) {
  WMain& w = OpenOn(Calc::Amortization);
  w.values->DurationType = 1;
  w.IsRestoring = true;
  popups::PopupDurationSetup(w, 2);
  w.IsRestoring = false;
  EXPECT_EQ(Rows(w.PopupDuration), (std::vector<std::string>{"years:", "payments:"}));
  EXPECT_EQ(w.PopupDuration.ListIndex(), 1);
  EXPECT_TRUE(w.PopupDuration.Visible());
  EXPECT_EQ(log.Count("YearsPeriodsChangeFromYearsPeriodsInputLabel"), 1);
  popups::PopupDurationSetup(w, 4);
  EXPECT_EQ(w.PopupDuration.ListCount(), 0);
  EXPECT_EQ(w.PopupDuration.ListIndex(), -1);
}

TEST_F(PopupSetups, MACRSPopupsFollowTheMethodAndConvention) {
  // Entry 0 of both lists is a blank that gets no row: 13 month entries give 12 rows, and month 5
  // is therefore row 4.
  G::gPopupMonth = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  G::gPopupQuarter = {"", "Q1", "Q2", "Q3", "Q4"};
  WMain& w = OpenOn(Calc::DepreciationMACRS);
  w.values->DepreciationTypeMACRS = 13;
  w.values->DepreciationMACRSStartMonth = 5;
  w.values->DepreciationMACRSLifeGDS = 390;
  // Hidden first, so that the visibility checked below is the setup's doing.
  w.PopupMACRSStart.SetVisible(false);
  w.PopupMACRSSetup();
  EXPECT_FALSE(w.DoingUpdate);
  EXPECT_FALSE(w.PopupDepreciationMACRSConvention.Visible());
  EXPECT_TRUE(w.LabelFixed(3).Visible());
  EXPECT_EQ(w.LabelInput(4).Text(), "Placed in use in:");
  EXPECT_TRUE(w.PopupMACRSStart.Visible());
  EXPECT_EQ(w.PopupMACRSStart.ListCount(), 12);
  EXPECT_EQ(w.PopupMACRSStart.ListIndex(), 4);
  EXPECT_EQ(w.PopupDepreciationMACRSLife.ValueSet, 390);
  EXPECT_EQ(w.values->DepreciationMACRSStartMonth, 5) << "the handlers stored nothing while updating";

  // The same window goes on from type 13, so the start pop-up and its label must be hidden again.
  // The life now comes from DepreciationMACRSLife200 instead of DepreciationMACRSLifeGDS.
  w.values->DepreciationTypeMACRS = 10;
  w.values->DepreciationMACRSConvention = 0;
  w.values->DepreciationMACRSLife200 = 70;
  w.PopupMACRSSetup();
  EXPECT_TRUE(w.PopupDepreciationMACRSConvention.Visible());
  EXPECT_EQ(w.PopupDepreciationMACRSConvention.ListIndex(), 0);
  EXPECT_FALSE(w.LabelFixed(3).Visible());
  EXPECT_FALSE(w.PopupMACRSStart.Visible());
  EXPECT_EQ(w.LabelInput(4).Text(), "");
  EXPECT_EQ(w.PopupDepreciationMACRSLife.ValueSet, 70);
  EXPECT_FALSE(w.DoingUpdate);

  // Convention 1 brings the start pop-up back with quarters, 4 rows in place of the 12 months.
  w.values->DepreciationMACRSConvention = 1;
  w.values->DepreciationMACRSStartQuarter = 4;
  w.PopupMACRSSetup();
  EXPECT_TRUE(w.PopupMACRSStart.Visible());
  EXPECT_EQ(w.PopupMACRSStart.ListCount(), 4);
  EXPECT_EQ(w.PopupMACRSStart.ValueSet, 4);
  EXPECT_EQ(w.PopupDepreciationMACRSConvention.ValueSet, 1);
}

TEST_F(PopupSetups, ExtraPaymentsAreLoweredToThePaymentFrequency) {
  struct Case {
    std::int32_t payments, extra, beeps, after;
  };
  // Only an extra frequency above the payment frequency is lowered, with one beep: 12 against 4
  // becomes 4, while 4 against 12 and the equal 12 and 12 stay silent.
  for (Case c : {Case{4, 12, 1, 4}, Case{12, 4, 0, 4}, Case{12, 12, 0, 12}, Case{1, 2, 1, 1}}) {
    WMain& w = OpenOn(Calc::ExtraPrincipalPaymentsLoan);
    w.Steps().InputFilled.Answer(true);
    w.cv->InputPaymentPeriods = c.payments;
    w.values->LoanExtraPmtPPY = c.extra;
    // The fakes outlive each round, so without this the first case's beep would count in the
    // second, which expects none.
    fakes.sound.beeps = 0;
    w.CheckLoanExtraPmtsPopup();
    EXPECT_EQ(fakes.sound.beeps, c.beeps) << c.payments << " " << c.extra;
    EXPECT_EQ(w.values->LoanExtraPmtPPY, c.after) << c.payments << " " << c.extra;
    EXPECT_EQ(log.Count("Calculate"), 0) << "the extra pop-up's handler does not calculate";
    EXPECT_FALSE(w.DoingUpdate);
  }
  // An outer update stays set.
  WMain& w = OpenOn(Calc::ExtraPrincipalPaymentsLoan);
  w.cv->InputPaymentPeriods = 2;
  w.values->LoanExtraPmtPPY = 4;
  w.DoingUpdate = true;
  // The step has to put back the flag as it found it, not just clear it. The lowering, here from 4
  // to 2, happens all the same.
  w.CheckLoanExtraPmtsPopup();
  EXPECT_TRUE(w.DoingUpdate);
  EXPECT_EQ(w.values->LoanExtraPmtPPY, 2);
}

TEST_F(PopupSetups, TheHolidayRowIsThatOfTheCurrentCountry) {
  WMain& w = OpenOn(Calc::BankHolidays);
  w.cv->BankHolidays = BundledBankHolidays();
  // JP stands twice to show that the first match wins: position 2, not 3.
  w.cv->BankHolidays->CountryKeys = {"AT", "DE", "JP", "JP"};
  application.prefs.holidayCountryKey = "JP";
  EXPECT_EQ(popups::IndexForHolidayCountryKey(w), 2);
  // An unknown key gives 0, the same answer as for AT, so the result alone does not tell whether
  // the key was found.
  application.prefs.holidayCountryKey = "XX";
  EXPECT_EQ(popups::IndexForHolidayCountryKey(w), 0);
  // With no keys the answer is still 0, although the list then has no entry at that position.
  w.cv->BankHolidays->CountryKeys.clear();
  application.prefs.holidayCountryKey = "JP";
  EXPECT_EQ(popups::IndexForHolidayCountryKey(w), 0);
}
