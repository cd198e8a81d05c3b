// The unit suffixes against the field-property step: a number field that a calculation hides
// carries no unit beside it, for every calculation and every option code the two steps read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currencies/mcurrencies.h"
#include "mainwindow/fields/fieldssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/notationsteps.h"

namespace {

// Walks the known calculation ids with the codes of seven options, runs the field-property step
// and then the unit step on one window, and checks that a number field left invisible has an empty
// label beside it. The field step comes first so that the unit step works on settled visibility.
// Giving every currency in the table the symbol "$" makes an amount's unit a text that can be seen
// to be missing.
struct SuffixesAndFields : ::testing::Test, MainWindowFixture {
  SuffixesAndFields() { application.currencies.symbol.assign(20, "$"); }
};

TEST_F(SuffixesAndFields, AHiddenNumberFieldHasNoUnit) {
  WMain& w = Open([](WMainSteps& s) {
    BindFieldsSteps(s);
    BindNotationSteps(s);
  });
  MCurrencies::gCurrency = 2;
  struct Choice {
    std::int32_t CXDocValues::*choice;
    std::vector<std::int32_t> codes;
  };
  const Choice choices[] = {
      {&CXDocValues::GradientType, {0, 1, 2}},       {&CXDocValues::CreditCardPaymentType, {0, 1}},
      {&CXDocValues::BondYieldQuote, {0, 1}},        {&CXDocValues::DepreciationTypeClassic, {0, 1, 2, 3, 4, 5}},
      {&CXDocValues::FindRatePaymentType, {0, 1}},   {&CXDocValues::AnnuityType, {0, 1, 2}},
      {&CXDocValues::FixedVariableInterest, {0, 1}},
  };
  for (std::int32_t id = 1; id <= 57; ++id) {
    if (WMain::UnknownCalculation(id)) continue;
    for (const Choice& c : choices)
      for (std::int32_t code : c.codes) {
        w.values->Calculation = id;
        // The record is not reset between choices, so GradientType stays at 2, its last code,
        // while the later options of the same id vary.
        w.values.get()->*c.choice = code;
        w.ChangeFieldProperties();
        w.ChangeISOCodes();
        for (int i = 0; i < 6; ++i)
          if (!w.FieldInput(i).Visible()) {
            EXPECT_EQ(w.inputISO(i).Text(), "") << "id " << id << " field " << i << " option code " << code;
          }
      }
  }
}

}  // namespace
