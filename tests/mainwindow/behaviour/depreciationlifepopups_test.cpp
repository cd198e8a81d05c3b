// The handlers of the factor, depreciation, life and bank-holiday pop-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dates/bankholidays.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "texts/popuplists.h"
#include "widgets/bundledbankholidays.h"

namespace {

namespace G = MGlobalsAndConstants;

struct DepreciationLifePopups : ::testing::Test, MainWindowFixture {
  WMain& OpenOn(std::int32_t id, const WMain::Binder& bind = {}) {
    WMain& w = Open(bind);
    // The calculation is written straight into the values, with LastCalc made equal, so the tests
    // start without going through a change of calculation.
    w.values->Calculation = id;
    w.LastCalc = id;
    // The start pop-up's rows are named from the bundle's lists.
    G::gPopupQuarter = {"", "Q1", "Q2", "Q3", "Q4"};
    // Place 0 is empty so that the number of a month is its index: 7 gives Jul, as 4 gives Q4 in
    // the quarters.
    G::gPopupMonth = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Cleared last, so that tests can compare the complete list of calls and not just look for
    // one.
    log.Clear();
    return w;
  }
};

}  // namespace

TEST_F(DepreciationLifePopups, FactorCompoundingNamesTheRateAndLaysOutTheResultsAtOnce) {
  WMain& w = OpenOn(Calc::Factors);
  // The rows must exist before SetValue can select one by its value.
  w.PopupFactorCompoundingType.SetupPeriodsFactorCompounding();
  // Stored ahead because the handler passes it on: it is the 2 in ChangeLabelsFactors(1, 2), after
  // the compounding value 1.
  w.values->FactorPaymentTypeValue = 2;
  w.PopupFactorCompoundingType.SetValue(1);
  EXPECT_EQ(w.LabelInput(0).Text(), "Nominal annual rate:");
  // InputFilled has not been told to answer true here, so the handler lays out the result labels
  // itself before calculating.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputFilled()", "ChangeLabelsFactors(1, 2)", "Calculate()"}));
  w.PopupFactorCompoundingType.SetValue(0);
  EXPECT_EQ(w.LabelInput(0).Text(), "Effective periodic rate:");

  // With the inputs complete the calculation lays out the rows; open details follow.
  w.Steps().InputFilled.Answer(true);
  // With details open, DetailChange comes before Calculate, and ChangeLabelsFactors drops out
  // because the inputs are now complete.
  w.values->DetailShown = true;
  w.PopupFactorPaymentType.SetupPeriodsFactorType();
  // Filling the rows is kept out of the list compared below.
  log.Clear();
  w.PopupFactorPaymentType.SetValue(1);
  EXPECT_EQ(w.values->FactorPaymentTypeValue, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputFilled()", "DetailChange()", "Calculate()"}));

  // Neither handler runs while a flag is set.
  log.Clear();
  w.IsRestoring = true;
  w.PopupFactorPaymentType.SetValue(0);
  w.IsRestoring = false;
  w.DoingUpdate = true;
  w.PopupFactorCompoundingType.SetValue(1);
  EXPECT_TRUE(log.calls.empty());
  // Both values are the ones left by the earlier selections: payment type 1 and compounding 0.
  EXPECT_EQ(w.values->FactorPaymentTypeValue, 1);
  EXPECT_EQ(w.values->FactorCompoundingType, 0);
}

TEST_F(DepreciationLifePopups, ClassicTypeCarriesTheInputsAcrossTheChangeOfFields) {
  WMain& w = OpenOn(Calc::DepreciationClassic);
  w.PopupDepreciationType.SetupPeriodsDepreciationClassic();
  std::vector<std::string> flagged;
  // The watcher runs at each logged call and reads DoingUpdate at that moment, which the list of
  // calls alone could not show.
  log.watch = [&](WMain& window, const std::string& call) {
    flagged.push_back(call + (window.DoingUpdate ? " D" : ""));
  };
  w.PopupDepreciationType.SetValue(3);
  EXPECT_EQ(w.values->DepreciationTypeClassic, 3);
  // The order matters. InputSave runs while the old fields still stand, the rebuilding and
  // restoring run under DoingUpdate so that pop-up handlers testing that flag stay quiet, and
  // InputFilled looks at the inputs once the flag is off again.
  const std::vector<std::string> expected = {
      "InputSave()",
      "ChangeFieldProperties() D",
      "ChangeLabels() D",
      "ChangeISOCodes() D",
      "ChangeNotation() D",
      "InputClear() D",
      "InputRestoreSaved(0) D",
      "InputRestoreFocusField() D",
      "InputFilled()",
      "DisplayFocusData()",
  };
  EXPECT_EQ(flagged, expected);
  // The start, life and convention pop-ups belong to the MACRS calculation, so the classic one
  // must not set them up.
  EXPECT_EQ(log.Count("PopupMACRSSetup"), 0);
}

TEST_F(DepreciationLifePopups, MACRSMethodSetsUpItsPopupsAlsoWhileRestoring) {
  WMain& w = OpenOn(Calc::DepreciationMACRS);
  w.PopupDepreciationType.SetupPeriodsDepreciationMACRS();
  w.PopupDepreciationType.SetValue(11);
  EXPECT_EQ(w.values->DepreciationTypeMACRS, 11);
  // Unlike the classic type, a MACRS method does not save, clear and restore the inputs; it
  // arranges its pop-ups and goes on to the input check.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"PopupMACRSSetup()", "InputFilled()", "DisplayFocusData()"}));
  log.Clear();
  w.IsRestoring = true;
  w.PopupDepreciationType.SetValue(13);
  w.IsRestoring = false;
  EXPECT_EQ(w.values->DepreciationTypeMACRS, 11) << "a restore stores nothing";
  // The pop-ups depend on the method, so they are arranged even during a restore, while storing
  // and the input check are left out.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"PopupMACRSSetup()"}));
}

TEST_F(DepreciationLifePopups, MACRSLifeIsRememberedPerMethod) {
  WMain& w = OpenOn(Calc::DepreciationMACRS);
  struct Case {
    std::int32_t method;
    // A pointer to member lets each row name the value in which its method keeps the life.
    std::int32_t CXDocValues::*remembered;
  };
  for (Case c : {Case{10, &CXDocValues::DepreciationMACRSLife200}, Case{11, &CXDocValues::DepreciationMACRSLife150},
                 Case{12, &CXDocValues::DepreciationMACRSLifeADS}, Case{13, &CXDocValues::DepreciationMACRSLifeGDS}}) {
    w.values->DepreciationTypeMACRS = c.method;
    // The same rows serve all four methods, because the handler goes by the stored method and not
    // by the list on show.
    w.PopupDepreciationMACRSLife.SetupPeriodsDepreciationMACRS_DB200();
    w.PopupDepreciationMACRSLife.SetValue(70);
    // The raw pointer is taken because the standard smart pointers have no ->* operator.
    EXPECT_EQ(w.values.get()->*c.remembered, 70) << "method " << c.method;
    EXPECT_EQ(w.values->DepreciationMACRSLife, 70) << "method " << c.method;
  }
  // Another method remembers nothing; a flag stops the handler.
  w.values->DepreciationMACRSLife200 = 0;
  // Method 0 has no life of its own, so 50 goes only into the common value, and the 200 value,
  // zeroed just before, must stay 0.
  w.values->DepreciationTypeMACRS = 0;
  w.PopupDepreciationMACRSLife.SetupPeriodsDepreciationMACRS_DB200();
  w.PopupDepreciationMACRSLife.SetValue(50);
  EXPECT_EQ(w.values->DepreciationMACRSLife, 50);
  EXPECT_EQ(w.values->DepreciationMACRSLife200, 0);
  w.DoingUpdate = true;
  w.PopupDepreciationMACRSLife.SetValue(70);
  // The 50 from the last handled selection stays, although 70 was selected.
  EXPECT_EQ(w.values->DepreciationMACRSLife, 50);
}

TEST_F(DepreciationLifePopups, MidQuarterAsksForTheQuarterAndMidYearForNothing) {
  WMain& w = OpenOn(Calc::DepreciationMACRS);
  w.values->DepreciationTypeMACRS = 10;
  // The stored quarter must come back as the selection when the start pop-up is filled.
  w.values->DepreciationMACRSStartQuarter = 4;
  w.PopupDepreciationMACRSConvention.SetupPeriodsDepreciationMACRSConvention_MY_MQ();
  // Hidden first, so that finding it visible afterwards is the handler's work.
  w.PopupMACRSStart.SetVisible(false);
  w.PopupDepreciationMACRSConvention.SetValue(1);
  EXPECT_EQ(w.values->DepreciationMACRSConvention, 1);
  EXPECT_EQ(w.LabelInput(4).Text(), "Placed in use in:");
  EXPECT_TRUE(w.PopupMACRSStart.Visible());
  EXPECT_EQ(w.PopupMACRSStart.ListCount(), 4);
  EXPECT_EQ(w.PopupMACRSStart.ValueSet, 4);
  // The rows count from 0 and the quarters from 1, so quarter 4 is row 3.
  EXPECT_EQ(w.PopupMACRSStart.ListIndex(), 3);

  w.PopupDepreciationMACRSConvention.SetValue(0);
  EXPECT_EQ(w.LabelInput(4).Text(), "");
  EXPECT_FALSE(w.PopupMACRSStart.Visible());

  // A restore only stores the convention.
  w.IsRestoring = true;
  w.PopupDepreciationMACRSConvention.SetValue(1);
  w.IsRestoring = false;
  EXPECT_EQ(w.values->DepreciationMACRSConvention, 1);
  // It was hidden by the change to mid-year just above and stays so: the restore stores 1 but does
  // not lay out the start pop-up.
  EXPECT_FALSE(w.PopupMACRSStart.Visible());
}

TEST_F(DepreciationLifePopups, StartIsAMonthForRealPropertyElseAQuarter) {
  WMain& w = OpenOn(Calc::DepreciationMACRS);
  // Method 13 makes the start value a month and method 11 a quarter. The handler decides by the
  // method, so the method and the rows have to be changed together.
  w.values->DepreciationTypeMACRS = 13;
  w.PopupMACRSStart.SetupPeriodsDepreciationMACRSStartMonth();
  w.PopupMACRSStart.SetValue(7);
  EXPECT_EQ(w.values->DepreciationMACRSStartMonth, 7);
  EXPECT_EQ(w.values->DepreciationMACRSStartQuarter, 0);
  w.values->DepreciationTypeMACRS = 11;
  w.PopupMACRSStart.SetupPeriodsDepreciationMACRSStartQuarter();
  w.PopupMACRSStart.SetValue(2);
  EXPECT_EQ(w.values->DepreciationMACRSStartQuarter, 2);
  // The month chosen earlier survives the quarter, since the two are stored apart.
  EXPECT_EQ(w.values->DepreciationMACRSStartMonth, 7);
}

TEST_F(DepreciationLifePopups, LifeAnnuityFrequencyRescalesOrRewordsByCalculation) {
  struct Case {
    std::int32_t id;
    const char* step;
  };
  // The two premium calculations rescale an amount, each with its own argument, the two payment
  // ones only reword the result label, and Probability takes no step before the input check.
  for (Case c :
       {Case{Calc::WholeLifeAnnuityPremium, "ChangeLifeAnnuityAmount(4)"},
        Case{Calc::TemporaryLifeAnnuityPremium, "ChangeLifeAnnuityAmount(3)"},
        Case{Calc::WholeLifeAnnuityPayment, "ChangeLifeAnnuityResultLabel()"},
        Case{Calc::TemporaryLifeAnnuityPayment, "ChangeLifeAnnuityResultLabel()"}, Case{Calc::Probability, ""}}) {
    WMain& w = OpenOn(c.id);
    // A true answer is needed for Calculate to follow InputFilled.
    w.Steps().InputFilled.Answer(true);
    w.PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
    // Tests no flag: a restore's selection takes the same steps.
    w.IsRestoring = true;
    w.PopupLifeAnnuityPPY.SetValue(12);
    w.IsRestoring = false;
    EXPECT_EQ(w.values->LifeAnnuityPPY, 12) << c.id;
    std::vector<std::string> expected;
    // The empty step of Probability adds nothing, leaving just the two common calls.
    if (*c.step) expected.push_back(c.step);
    expected.insert(expected.end(), {"InputFilled()", "Calculate()"});
    EXPECT_EQ(log.calls, expected) << c.id;
  }
}

TEST_F(DepreciationLifePopups, LifeTableCountryRefillsTheYearsAndLooksForTheTableInUse) {
  WMain& w = OpenOn(Calc::Probability);
  w.values->MainWindowLifeTableName = "HMD_US_2010_F.txt";
  w.PopupLifeTableCountry.AddRow("Canada");
  // The first entry is empty, so the id of a row is one place further on: row 0, Canada, takes
  // entry 1, CA.
  w.PopupLifeTableCountry.CountryIDs = {"", "CA"};
  w.PopupLifeTableYear.AddRow("old row");
  w.PopupLifeTableCountry.SetListIndex(0);
  EXPECT_EQ(w.PopupLifeTableCountry.CountryIDSet, "CA");
  // The name of the table in use is handed over as it is, even though it is a US table and the
  // country is now Canada.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"SetYearFromCountry(\"HMD_US_2010_F.txt\")"}));
  // An empty list passes too, so the test does not depend on which tables exist for Canada.
  EXPECT_TRUE(w.PopupLifeTableYear.ListCount() == 0 || w.PopupLifeTableYear.List(0) != "old row")
      << "the year rows were rebuilt for the country";
}

TEST_F(DepreciationLifePopups, LifeTableYearStoresAndReadsTheTableUnlessTheWindowUpdates) {
  WMain& w = OpenOn(Calc::Probability);
  w.Steps().InputFilled.Answer(true);
  OTPopupLifeTableChoices& year = w.PopupLifeTableYear;
  year.AddRow("2010 F");
  year.AddRow("2010 M");
  // Here the file names match the rows without an offset: row 1 gives the second name.
  year.TableFileNames = {"A_2010_F.txt", "A_2010_M.txt"};
  year.SetListIndex(1);
  EXPECT_EQ(w.values->MainWindowLifeTableName, "A_2010_M.txt");
  // The table is read before the inputs are checked, so the calculation works with the table just
  // chosen.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"ReadLifeTable()", "InputFilled()", "Calculate()"}));
  log.Clear();
  w.DoingUpdate = true;
  year.SetListIndex(0);
  EXPECT_EQ(w.values->MainWindowLifeTableName, "A_2010_M.txt");
  EXPECT_TRUE(log.calls.empty());
  w.DoingUpdate = false;
  year.SetListIndex(-1);
  EXPECT_TRUE(log.calls.empty()) << "no row, nothing to do";
}

// The document values have no holiday country: the choice lives in the preferences alone.
TEST_F(DepreciationLifePopups, HolidayCountryChangesTheCalendarKey) {
  WMain& w = OpenOn(Calc::BankHolidays);
  w.cv->BankHolidays = BundledBankHolidays();
  // Three keys replace the bundled ones so that they run parallel to the names below: row 2 is
  // Japan and gives JP.
  w.cv->BankHolidays->CountryKeys = {"AT", "DE", "JP"};
  w.PopupHolidayCountry.SetupHolidayCountry({"Austria", "Germany", "Japan"});
  w.PopupHolidayCountry.SetListIndex(2);
  EXPECT_EQ(application.prefs.holidayCountryKey, "JP");
  // Calculate is missing because InputFilled was not set to answer true.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"InputFilled()"}));
  w.PopupHolidayCountry.SetListIndex(-1);
  EXPECT_EQ(application.prefs.holidayCountryKey, "JP") << "no row selected keeps the country";
  w.IsRestoring = true;
  // Row 0 would give AT, so the unchanged JP shows that a restore does not write the preference.
  w.PopupHolidayCountry.SetListIndex(0);
  w.IsRestoring = false;
  EXPECT_EQ(application.prefs.holidayCountryKey, "JP");
}
