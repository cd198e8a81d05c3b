/*
 * Checks the texts that are put together at run time from several named texts: the about text, the
 * version line and the name of a calculation for its id. A test installs wordings with
 * SetTranslations, makes their language current with SetCurrentLanguage and compares the result
 * with a string assembled by hand, carriage returns included. Tests that choose no language expect
 * English, so they rely on the fixture starting them there.
 */
#include <string>

#include "texts/loclanguage.h"
#include "texts/locmenucalculation.h"
#include "texts/locwindowabout.h"
#include "texts/programrelease.h"
#include "textstest.h"

namespace {

using CompositesTest = TextsTest;

// Spelled out instead of fetched from the catalogue, so a change to the English wording makes the
// tests below fail.
const std::string kProgramInfo =
    "Corvex is a multi-function financial calculator that lets you perform all kinds of calculations involving "
    "the time value of money.";

// The two carriage returns leave an empty line before the site address, and nothing follows the
// support address, not even a carriage return.
TEST_F(CompositesTest, EnglishAboutTextEndsWithTheSupportLine) {
  EXPECT_EQ(LocWindowAbout::AboutText(),
            kProgramInfo + "\r\r" + LocWindowAbout::SiteURL() + "\r" + LocWindowAbout::SupportURL());
}

TEST_F(CompositesTest, TranslatorCreditFollowsInItalianFrenchAndDutchOnly) {
  struct Case {
    const char* code;
    bool credited;
  };
  // German and English are given a credit too, which shows that the language code decides whether
  // it appears, not the presence of a wording.
  for (const Case c : {Case{"it", true}, Case{"fr", true}, Case{"nl", true}, Case{"de", false}, Case{"en", false}}) {
    // Only the credit is translated, so the program info falls back to its English default and
    // kProgramInfo fits all five languages.
    texts::SetTranslations(c.code, {{"LocWindowAbout.TranslatedBy", "Credit"}});
    texts::SetCurrentLanguage(c.code);
    const std::string base = kProgramInfo + "\r\r" + LocWindowAbout::SiteURL() + "\r" + LocWindowAbout::SupportURL();
    EXPECT_EQ(LocWindowAbout::AboutText(), c.credited ? base + "\r\rCredit" : base) << c.code;
  }
}

// With no credit installed for Dutch, the empty default is used, but the "\r\r" that separates it
// is still appended.
TEST_F(CompositesTest, EmptyTranslatorCreditLeavesAnEmptyLine) {
  texts::SetTranslations("nl", {{"LocWindowAbout.ProgramInfo", "Info"}});
  texts::SetCurrentLanguage("nl");
  EXPECT_TRUE(LocWindowAbout::AboutText().starts_with("Info\r\r"));
  EXPECT_TRUE(LocWindowAbout::AboutText().ends_with(LocWindowAbout::SupportURL() + "\r\r"));
}

// The default "Version %1\r%2" has no carriage return at its end; VersionInfo adds the last one
// itself.
TEST_F(CompositesTest, VersionLineFillsVersionAndReleaseMonth) {
  EXPECT_EQ(LocWindowAbout::VersionInfo(), "Version 3.3.5\r" + MacPADConstants::LocalizedReleaseMonthYear() + "\r");
  EXPECT_TRUE(MacPADConstants::LocalizedReleaseMonthYear().ends_with(" 2014"));
}

// Each placeholder is replaced once; a translation without "%2" shows no release month.
TEST_F(CompositesTest, VersionLineReplacesEachPlaceholderOnce) {
  // In "%1 und %1" the first placeholder becomes 3.3.5 and the second stays as typed. The closing
  // carriage return is added even though this wording has none.
  texts::SetTranslations("de", {{"LocWindowAbout.Version", "%1 und %1"}});
  texts::SetTranslations("fr", {{"LocWindowAbout.Version", "v%1 %2 %2"}});
  texts::SetCurrentLanguage("de");
  EXPECT_EQ(LocWindowAbout::VersionInfo(), "3.3.5 und %1\r");
  texts::SetCurrentLanguage("fr");
  EXPECT_EQ(LocWindowAbout::VersionInfo(), "v3.3.5 " + MacPADConstants::LocalizedReleaseMonthYear() + " %2\r");
}

// Ids 1 to 53, 56 and 57 have names. The gap at 54 and 55, the neighbours 0, -1 and 58, and the
// extremes of int32_t must give an empty string.
TEST_F(CompositesTest, CalculationNamesOfAllIds) {
  struct Case {
    int32_t id;
    const char* name;
  };
  // The calculation ids and their English names.
  const Case cases[] = {
      {1, "Effective Rates"},
      {2, "Equivalent Rates"},
      {3, "Single Payment"},
      {4, "Periodic Payments"},
      {5, "Annuity"},
      {6, "Perpetuity"},
      {7, "Installment Loan"},
      {8, "Sinking Fund"},
      {9, "Time between Dates"},
      {10, "Compound Interest between Dates"},
      {11, "Actuarial Interest between Dates"},
      {12, "Simple Interest between Dates"},
      {13, "Credit Cards"},
      {14, "Find Rate"},
      {15, "Periodic to Annual Rates"},
      {16, "Balloon Payment Loan"},
      {17, "Savings Goal"},
      {18, "Periodic Withdrawals"},
      {19, "Inflation and Taxes"},
      {20, "Bond Price"},
      {21, "Equipment Lease"},
      {22, "Capitalized Cost"},
      {23, "Bond Yield"},
      {24, "Term Date"},
      {25, "Bond Book Value"},
      {26, "Zero-Coupon Bond Price"},
      {27, "Zero-Coupon Bond Yield"},
      {28, "Classic Depreciation"},
      {29, "Date Series"},
      {30, "Year Fraction"},
      {31, "Rule of 78 Loan"},
      {32, "Compound Interest Factors"},
      {33, "MACRS Depreciation"},
      {34, "Probability"},
      {35, "Pure Endowment Premium"},
      {36, "Whole Life Annuity Premium"},
      {37, "Temporary Life Annuity Premium"},
      {38, "Pure Endowment Payment"},
      {39, "Whole Life Annuity Payments"},
      {40, "Temporary Life Annuity Payments"},
      {41, "Prepaid Interest Loan"},
      {42, "Interest Only Loan"},
      {43, "Fixed Principal Loan"},
      {44, "Sinking Fund Loan"},
      {45, "Investments"},
      {46, "Periods and Days"},
      {47, "Bank Holidays"},
      {48, "Black-Scholes Option Pricing"},
      {49, "Extra Principal Payments Loan"},
      {50, "Whole Life Insurance"},
      {51, "Temporary Life Insurance"},
      {52, "Temporary Endowment Insurance"},
      {53, "Bond Duration"},
      {56, "Black-Scholes Implied Volatility"},
      {57, "Fractional Withdrawals"},
      {0, ""},
      {-1, ""},
      {54, ""},
      {55, ""},
      {58, ""},
      {INT32_MIN, ""},
      {INT32_MAX, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LocMenuCalculation::LocCalculationName(c.id), c.name) << "id " << c.id;
}

TEST_F(CompositesTest, CalculationNameFollowsTheCurrentLanguage) {
  // Only id 5 gets an Italian wording, so id 6 shows the fallback to English for a single missing
  // text.
  texts::SetTranslations("it", {{"LocMenuCalculation.Annuity", "Rendita"}});
  texts::SetCurrentLanguage("it");
  EXPECT_EQ(LocMenuCalculation::LocCalculationName(5), "Rendita");
  EXPECT_EQ(LocMenuCalculation::LocCalculationName(6), "Perpetuity");
}

}  // namespace
