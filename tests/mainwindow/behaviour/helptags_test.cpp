// The help tags that the window builds when the pointer enters a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/datetexts.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "widgets/popupchoices.h"

namespace {

namespace G = MGlobalsAndConstants;

// The tests set up a calculation, let the pointer enter a control and read the tag it then has.
struct HelpTags : ::testing::Test, MainWindowFixture {
  WMain& OpenOn(std::int32_t id) {
    WMain& w = Open();
    w.ChangeCalculation(id);
    return w;
  }
  static std::string Enter(platform::Control& control) {
    // The tag is built by this call, so reading it without entering would give whatever was left
    // from before.
    control.MouseEnter();
    return control.HelpTag();
  }
};

}  // namespace

TEST_F(HelpTags, TheBankHolidaysYearFieldNamesTheHolidayYearsWithoutSeparators) {
  for (const char* thousands : {",", "."}) {
    G::gThouSep = thousands;
    // The decimal separator takes the other sign, so the two never coincide.
    G::gDecSep = std::string(thousands) == "," ? "." : ",";
    WMain& w = OpenOn(Calc::BankHolidays);
    // The field's limits are set to 1 and 100000 on purpose: the tag must name the holiday years
    // instead, and as 2000, not 2,000 or 2.000.
    w.FieldInput(0).Properties(true, true, 1, 100000, 1);
    EXPECT_EQ(Enter(w.FieldInput(0)), "Enter a value from 2000 to 2050") << "thousands " << thousands;
    window.reset();
  }
}

TEST_F(HelpTags, ANumberFieldNamesTheLimitsInForceWhenThePointerEnters) {
  WMain& w = OpenOn(Calc::Amortization);
  OTEditNumberField& field = w.FieldInput(3);
  field.Properties(true, false, 0, 10000, 1);
  EXPECT_EQ(Enter(field), "Enter a value from " + field.MinimumString() + " to " + field.MaximumString());
  // The expected text above comes from the field's own strings, so this looks for the grouped
  // number independently.
  EXPECT_NE(field.HelpTag().find("10,000"), std::string::npos) << field.HelpTag();
  field.Properties(true, false, 5, 250, 1);
  // A leftover text is planted, so the check fails unless entering rebuilds the tag with the new
  // limits of 5 and 250.
  field.SetHelpTag("left by a limit step");
  EXPECT_EQ(Enter(field), "Enter a value from " + field.MinimumString() + " to " + field.MaximumString());
  EXPECT_NE(field.HelpTag().find("250"), std::string::npos) << field.HelpTag();
}

TEST_F(HelpTags, ADateFieldsTagHasTwoLines) {
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = "/";
  // The global format has to be read again after the fake changes, before any window is opened.
  G::gSystemFormat = MDates::SystemDateFormat();
  for (std::int32_t id : {Calc::Time, Calc::Amortization, Calc::BondPrice}) {
    WMain& w = OpenOn(id);
    for (int k = 0; k < 2; ++k) {
      // The days are the limits in the tag: 366 is 1 January 1905 and 108477 is 31 December 2200,
      // written day first.
      w.FieldDate(k).PropertiesDaynumber(true, 366, 108477);
      EXPECT_EQ(Enter(w.FieldDate(k)), "Enter a date from 01/01/1905\r to 31/12/2200 (year must have 4 digits)")
          << "calculation " << id << ", date field " << k;
    }
    window.reset();
  }
}

TEST_F(HelpTags, ThePeriodsPopupsNameWhatTheyOffer) {
  const std::string compounding = "Select the frequency of interest compounding";
  const std::string perYear = "Select the number of periods per year";
  const std::string payments = "Select the payment frequency";
  struct Case {
    std::int32_t id;
    std::string first, second;
  };
  // The same two pop-ups serve different questions, so the wording goes by calculation: in 2 both
  // ask for compounding, while in 46 the first asks for periods per year and the second for
  // payments.
  for (const Case& c : {Case{2, compounding, compounding}, Case{3, compounding, perYear},
                        Case{29, compounding, perYear}, Case{7, compounding, payments}, Case{46, perYear, payments}}) {
    WMain& w = OpenOn(c.id);
    EXPECT_EQ(Enter(w.PopupPeriods(0)), c.first) << "calculation " << c.id;
    EXPECT_EQ(Enter(w.PopupPeriods(1)), c.second) << "calculation " << c.id;
    window.reset();
  }
}

TEST_F(HelpTags, ResultButtonsNameTheFactorInCalculation32Only) {
  WMain& w = OpenOn(Calc::Factors);
  // The payment type picks the family of factors and the button the factor within it: type 1 is
  // the uniform series, where button 0 is capital recovery and button 3 future value.
  w.values->FactorPaymentTypeValue = 1;
  EXPECT_EQ(Enter(w.BevelButtonResult(0)), "Uniform series capital recovery factor\rClick to copy this result");
  EXPECT_EQ(Enter(w.BevelButtonResult(3)), "Uniform series future value factor\rClick to copy this result");
  w.values->FactorPaymentTypeValue = 0;
  EXPECT_EQ(Enter(w.BevelButtonResult(0)), "Single payment present value factor\rClick to copy this result");
  w.values->FactorPaymentTypeValue = 2;
  EXPECT_EQ(Enter(w.BevelButtonResult(1)), "Arithmetic gradient present value factor\rClick to copy this result");
  // The payment type is still 2 here, so the missing factor names show that the calculation
  // decides.
  w.ChangeCalculation(Calc::Amortization);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Enter(w.BevelButtonResult(k)), "Click to copy this result") << k;
}

TEST_F(HelpTags, HeaderButtonsOnlyWhileTheWindowIsInFront) {
  WMain& w = OpenOn(Calc::Amortization);
  // A marker text: if it is still there after the pointer enters, no tag was built.
  w.OTButtonHelp.SetHelpTag("form");
  w.OTButtonHelp.HandleMouseEnter();
  EXPECT_EQ(w.OTButtonHelp.HelpTag(), "form") << "the window is not in front";
  w.Show();
  w.OTButtonHelp.HandleMouseEnter();
  EXPECT_EQ(w.OTButtonHelp.HelpTag(), "Open the Corvex Help page for Installment Loan");
  // The tag is asked for again after the change, since it names the calculation current at that
  // moment.
  w.ChangeCalculation(Calc::BondPrice);
  w.OTButtonHelp.HandleMouseEnter();
  EXPECT_EQ(w.OTButtonHelp.HelpTag(), "Open the Corvex Help page for Bond Price");
  w.OTButtonLeft.HandleMouseEnter();
  EXPECT_EQ(w.OTButtonLeft.HelpTag(), "Switch to the previous calculation");
  w.OTButtonRight.HandleMouseEnter();
  EXPECT_EQ(w.OTButtonRight.HelpTag(), "Switch to the next calculation");
  w.OTButtonClear.HandleMouseEnter();
  EXPECT_EQ(w.OTButtonClear.HelpTag(), "Reset input values");
  w.Hide();
}

TEST_F(HelpTags, OptionPopupsAndTheMACRSStart) {
  WMain& w = OpenOn(Calc::DepreciationMACRS);
  EXPECT_EQ(Enter(w.PopupAnnuity), "Select annuity input type");
  EXPECT_EQ(Enter(w.PopupBondYieldQuote), "Select the required yield or the market quote");
  EXPECT_EQ(Enter(w.PopupCreditCardPayment), "Select the payment type");
  EXPECT_EQ(Enter(w.PopupLoanExtraPmtPPY), "Select the extra payment frequency");
  // Method 12 comes back after 13 to show that the tag follows the stored method each time and
  // does not stay with the month.
  for (const auto& [method, text] : std::vector<std::pair<std::int32_t, std::string>>{
           {12, "Select the quarter in which the asset was first placed in use"},
           {13, "Select the month in which the asset was first placed in use"},
           {12, "Select the quarter in which the asset was first placed in use"}}) {
    w.values->DepreciationTypeMACRS = method;
    EXPECT_EQ(Enter(w.PopupMACRSStart), text) << "method " << method;
  }
  // The label is emptied first: entering it builds no tag but asks once for the focus data, which
  // is logged here without filling in a text.
  w.LabelFocus.SetHelpTag("");
  log.Clear();
  EXPECT_EQ(Enter(w.LabelFocus), "");
  EXPECT_EQ(log.Count("DisplayFocusData"), 1);
}
